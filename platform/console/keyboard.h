#pragma once

#include <deque>

#include "platform/console/screen.h"
#include "platform/console/terminal.h"

namespace torvanek {

class Keyboard {
public:
    Keyboard(Terminal& terminal, const Screen& screen) : terminal_(terminal), screen_(screen) {}

    /// Waits for a key, with the screen up to date.
    Key read() {
        if (held_.empty()) return terminal_.wait_for_key(screen_);
        const Key key = held_.front();
        held_.pop_front();
        return key;
    }

    /// Takes one waiting key, if there is one, and tells whether it was Esc. For halting long work: any
    /// other key was typed ahead, and is kept for what follows.
    bool escape_pressed() {
        const auto key = terminal_.typed_key(screen_);
        if (key && key != key_escape) held_.push_back(*key);
        return key == key_escape;
    }

    /// `key` is the next to be read: a key that ended one thing and belongs to the next.
    void put_back(Key key) { held_.push_front(key); }

    /// Shows the screen and drops every key typed before it, for a question whose answer cannot be undone.
    void forget_typed_ahead() {
        held_.clear();
        terminal_.show(screen_);
        while (terminal_.typed_key(screen_)) {
        }
    }

    /// Drops the next key when it has been typed already and is Enter. An entry that ends by itself, on its
    /// last character, owns the Enter typed with it: that was typed before anything else was on the screen.
    void drop_typed_enter() {
        if (held_.empty()) {
            if (const auto key = terminal_.typed_key(screen_)) held_.push_back(*key);
        }
        if (!held_.empty() && held_.front() == key_enter) held_.pop_front();
    }

private:
    Terminal& terminal_;
    const Screen& screen_;
    /// Keys typed already, that are read before any other.
    std::deque<Key> held_;
};

}  // namespace torvanek
