#include "platform/console/system_terminal.h"

#include <unistd.h>

#include <cerrno>

#include "platform/process.h"

namespace torvanek {
namespace {

/// No more than 30 frames a second.
constexpr std::chrono::milliseconds frame_time{34};

}  // namespace

bool SystemTerminal::is_available() {
    return isatty(STDIN_FILENO) != 0 && isatty(STDOUT_FILENO) != 0;
}

SystemTerminal::SystemTerminal() : display_(display_for(environment_variable)), painter_(display_) {
    catch_stop_signals();
    usual_modes_ = tty_modes();
    reclaim();
}

SystemTerminal::~SystemTerminal() {
    // What was typed for the station must not be run by the user's shell.
    if (tty_ && tcgetpgrp(STDIN_FILENO) == getpgrp()) tcflush(STDIN_FILENO, TCIFLUSH);
}

void SystemTerminal::show(const Screen& screen) {
    if (!tty_) return;
    write_to_tty(painter_.paint(screen));
    next_frame_ = Time::now() + frame_time;
}

void SystemTerminal::changed(const Screen& screen) {
    if (Time::now() >= next_frame_) show(screen);
}

void SystemTerminal::bell() {
    write_to_tty("\a");
}

Key SystemTerminal::wait_for_key(const Screen& screen) {
    for (;;) {
        obey_signals();
        if (const auto key = decoder_.take()) {
            // The user could not see what the key would answer.
            if (!painter_.window_fits()) continue;
            changed(screen);
            return *key;
        }
        show(screen);
        receive(std::nullopt);
    }
}

std::optional<Key> SystemTerminal::typed_key(const Screen& screen) {
    obey_signals();
    changed(screen);
    if (const auto key = decoder_.take(); key && painter_.window_fits()) return key;
    receive(std::chrono::milliseconds{0});
    // One more wait tells a lone Esc from the beginning of another key.
    if (decoder_.patience()) receive(std::chrono::milliseconds{0});
    const auto key = decoder_.take();
    if (key && !painter_.window_fits()) return std::nullopt;
    return key;
}

void SystemTerminal::release() {
    tty_.reset();
}

void SystemTerminal::reclaim() {
    if (tty_) return;
    tty_.emplace(usual_modes_);
    painter_ = Painter(display_, tty_size());
}

void SystemTerminal::obey_signals() {
    stop_if_interrupted();
    if (tty_ && tty_->suspend_wanted()) {
        release();
        std::raise(SIGTSTP);
        stop_if_interrupted();
    }
    reclaim();
    if (tty_->recover_from_disturbance()) painter_ = Painter(display_, tty_size());
}

/// Feeds the decoder with what comes within `limit`, or within its own patience. A signal ends the wait.
void SystemTerminal::receive(std::optional<std::chrono::milliseconds> limit) {
    const HeldSignals signals;
    stop_if_interrupted();
    if (tty_->has_news()) return;

    const auto woken = signals.wait(STDIN_FILENO, decoder_.patience() ? decoder_.patience() : limit);
    if (woken == HeldSignals::Woken::by_time) decoder_.give_up();
    // The answer to a key is shown whole, unless it takes longer than a frame.
    if (!limit) next_frame_ = Time::now() + frame_time;
    if (woken != HeldSignals::Woken::by_input) return;

    char bytes[256];
    const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
    if (count > 0) {
        decoder_.feed({bytes, static_cast<std::size_t>(count)});
    } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
        throw Interrupted{SIGHUP};
    }
}

}  // namespace torvanek
