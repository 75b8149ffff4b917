#pragma once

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

}  // namespace torvanek
