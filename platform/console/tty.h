#pragma once

#include <termios.h>

#include <list>
#include <string_view>

#include "platform/console/painter.h"
#include "platform/signals.h"

// The terminal device on standard input and output.

namespace torvanek {

/// The modes that the terminal is in. A station started in the background stops here until it is in front.
termios tty_modes();

WindowSize tty_size();

/// Never fails: a terminal that is gone is noticed at the next read.
void write_to_tty(std::string_view bytes);

/// While this lives, the terminal sends single keys without echo and shows a page of the station's own.
/// Afterwards, and when a signal kills the process, it has the `usual` modes and its own page again. Only
/// one can live at a time. Throws `Interrupted`.
class TakenTty {
public:
    explicit TakenTty(const termios& usual);
    ~TakenTty();

    TakenTty(const TakenTty&) = delete;
    TakenTty& operator=(const TakenTty&) = delete;

    /// Whether Ctrl-Z has been pressed. It is only noted, so that no station sleeps in the middle of a write.
    bool suspend_wanted() const;

    /// When the window has changed its size, or the process has been stopped from outside, sets the modes
    /// again and returns true: what the terminal shows is then unknown.
    bool recover_from_disturbance();

    /// Whether either of those two awaits an answer.
    bool has_news() const;

private:
    std::list<SignalHandler> handlers_;
};

}  // namespace torvanek
