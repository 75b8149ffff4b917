/*
 * Turns stop signals into an exception thrown at chosen points. The handler merely stores the
 * signal's number, and `stop_if_interrupted` throws it later from ordinary code. `HeldSignals`
 * keeps signals blocked between such looks and lets them in while `wait` sleeps.
 */
#include "platform/signals.h"

#include <poll.h>

#include <initializer_list>

namespace torvanek {
namespace {

// A signal handler has nowhere else to leave its news.
volatile std::sig_atomic_t stop_signal = 0;

void note_stop(int signal) {
    stop_signal = signal;
}

}  // namespace

void catch_stop_signals() {
    struct sigaction action = {};
    action.sa_handler = note_stop;
    // Without SA_RESTART, a blocking call that a stop signal interrupts can fail with EINTR
    // instead of carrying on.
    for (int signal : {SIGINT, SIGTERM, SIGQUIT, SIGHUP}) sigaction(signal, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

void stop_if_interrupted() {
    // The note is not cleared, so later calls throw again.
    if (stop_signal != 0) throw Interrupted{stop_signal};
}

SignalHandler::SignalHandler(int signal, void (*handler)(int)) : signal_(signal) {
    struct sigaction action = {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, &previous_);
}

HeldSignals::HeldSignals() {
    sigset_t held;
    sigemptyset(&held);
    for (int signal : {SIGINT, SIGTERM, SIGQUIT, SIGHUP, SIGCHLD, SIGWINCH, SIGTSTP, SIGCONT}) {
        sigaddset(&held, signal);
    }
    sigprocmask(SIG_BLOCK, &held, &previous_);
}

HeldSignals::Woken HeldSignals::wait(int descriptor, std::optional<std::chrono::milliseconds> limit) const {
    pollfd watched{.fd = descriptor, .events = POLLIN};
    timespec time{};
    // A limit of 1500 ms becomes 1 s and 500,000,000 ns.
    if (limit) time = {.tv_sec = limit->count() / 1000, .tv_nsec = limit->count() % 1000 * 1'000'000};
    // `ppoll` puts the old mask in place and sleeps as one step. It passes over a negative
    // descriptor, which leaves a plain sleep.
    const int ready = ppoll(&watched, 1, limit ? &time : nullptr, &previous_);
    return ready > 0 ? Woken::by_input : ready == 0 ? Woken::by_time : Woken::by_signal;
}

}  // namespace torvanek
