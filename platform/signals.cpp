#include "platform/signals.h"

#include <csignal>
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
    for (int signal : {SIGINT, SIGTERM, SIGQUIT, SIGHUP}) sigaction(signal, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

void stop_if_interrupted() {
    if (stop_signal != 0) throw Interrupted{stop_signal};
}

}  // namespace torvanek
