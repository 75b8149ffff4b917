#pragma once

#include <chrono>
#include <csignal>
#include <optional>

namespace torvanek {

/// Thrown where a station waits, or begins an update, once it has been told to stop or has lost its
/// terminal. Unwinding abandons the update in hand, deletes work files and restores the terminal.
struct Interrupted {
    int signal;
};

/// From now on SIGINT, SIGTERM, SIGQUIT and SIGHUP only note that the station must stop, and a closed
/// pipe is an error, not a signal.
void catch_stop_signals();

/// Throws `Interrupted` when a stop has been noted.
void stop_if_interrupted();

/// Gives a signal another handler, or `SIG_IGN`, for as long as it lives.
class SignalHandler {
public:
    SignalHandler(int signal, void (*handler)(int));
    ~SignalHandler() { sigaction(signal_, &previous_, nullptr); }

    SignalHandler(const SignalHandler&) = delete;
    SignalHandler& operator=(const SignalHandler&) = delete;

private:
    int signal_;
    struct sigaction previous_ = {};
};

/// Lets signals in only during `wait`, so that none slips between a look at what the handlers have noted
/// and the wait that follows it.
class HeldSignals {
public:
    HeldSignals();
    ~HeldSignals() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }

    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;

    enum class Woken { by_input, by_signal, by_time };

    /// Sleeps until a signal is handled, `descriptor` can be read or `limit` has passed.
    Woken wait(int descriptor = -1, std::optional<std::chrono::milliseconds> limit = {}) const;

private:
    sigset_t previous_;
};

}  // namespace torvanek
