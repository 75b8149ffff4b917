#pragma once

#include "platform/console/screen.h"
#include "platform/console/terminal.h"

namespace torvanek {

class Keyboard {
public:
    Keyboard(Terminal& terminal, const Screen& screen) : terminal_(terminal), screen_(screen) {}

    /// Waits for a key, with the screen up to date.
    Key read() { return terminal_.wait_for_key(screen_); }

    /// Takes one waiting key, if there is one, and tells whether it was Esc. For halting long work.
    bool escape_pressed() { return terminal_.typed_key(screen_) == key_escape; }

private:
    Terminal& terminal_;
    const Screen& screen_;
};

}  // namespace torvanek
