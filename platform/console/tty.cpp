#include "platform/console/tty.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

namespace torvanek {
namespace {

/// The second page, without wrapping at the right edge.
constexpr std::string_view own_page = "\x1b[?1049h\x1b[?7l";
/// The page is cleared first, for terminals that have only one.
constexpr std::string_view usual_page = "\x1b[0m\x1b[H\x1b[2J\x1b[?7h\x1b[?25h\x1b[?1049l";

constexpr int fatal_signals[] = {SIGSEGV, SIGBUS,  SIGABRT, SIGFPE,  SIGILL, SIGTRAP,
                                 SIGSYS,  SIGXCPU, SIGALRM, SIGUSR1, SIGUSR2};

// Signal handlers can reach nothing else.
termios usual_modes;
volatile std::sig_atomic_t suspend_noted = 0;
volatile std::sig_atomic_t disturbance_noted = 0;

/// Ctrl-C and Ctrl-Z still send their signals, but discard nothing. Ctrl-S does not freeze the station.
termios single_key_modes(termios modes) {
    modes.c_iflag &= ~(ICRNL | INLCR | IGNCR | ISTRIP | IXON);
    modes.c_lflag &= ~(ICANON | ECHO | ECHONL | IEXTEN);
    modes.c_lflag |= ISIG | NOFLSH;
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    return modes;
}

/// In the background this stops the process until it is in front again, or told to end.
void enter_single_key_mode() {
    const termios modes = single_key_modes(usual_modes);
    while (tcsetattr(STDIN_FILENO, TCSANOW, &modes) != 0 && errno == EINTR) stop_if_interrupted();
}

/// Safe in a signal handler, and works from the background too.
void give_back() {
    const SignalHandler never_stopped(SIGTTOU, SIG_IGN);
    write_to_tty(usual_page);
    tcsetattr(STDIN_FILENO, TCSANOW, &usual_modes);
}

void give_back_and_die(int signal) {
    give_back();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

termios tty_modes() {
    while (tcdrain(STDIN_FILENO) != 0 && errno == EINTR) stop_if_interrupted();
    termios modes{};
    tcgetattr(STDIN_FILENO, &modes);
    return modes;
}

WindowSize tty_size() {
    // A serial line does not know its size.
    constexpr WindowSize most_usual{.rows = 24, .columns = 80};
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0)
        return most_usual;
    return {.rows = size.ws_row, .columns = size.ws_col};
}

void write_to_tty(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (count > 0) {
            bytes.remove_prefix(count);
        } else if (count < 0 && errno == EAGAIN) {
            pollfd output{.fd = STDOUT_FILENO, .events = POLLOUT};
            poll(&output, 1, -1);
        } else if (count == 0 || errno != EINTR) {
            return;
        }
    }
}

TakenTty::TakenTty(const termios& usual) {
    usual_modes = usual;
    suspend_noted = 0;
    enter_single_key_mode();
    for (int signal : fatal_signals) handlers_.emplace_back(signal, give_back_and_die);
    handlers_.emplace_back(SIGTSTP, [](int) { suspend_noted = 1; });
    for (int signal : {SIGWINCH, SIGCONT}) handlers_.emplace_back(signal, [](int) { disturbance_noted = 1; });
    write_to_tty(own_page);
}

TakenTty::~TakenTty() {
    give_back();
}

bool TakenTty::suspend_wanted() const {
    return suspend_noted != 0;
}

bool TakenTty::recover_from_disturbance() {
    if (disturbance_noted == 0) return false;
    disturbance_noted = 0;
    enter_single_key_mode();
    return true;
}

bool TakenTty::has_news() const {
    return suspend_noted != 0 || disturbance_noted != 0;
}

}  // namespace torvanek
