#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/console/screen.h"

namespace torvanek {

/// What a clerk sees and then types.
struct Step {
    /// Must be somewhere on the screen when the program asks for the step's first key.
    std::string sees;
    /// Characters, "\r" for Enter, "\t", "\b", and {up} {down} {left} {right} {pgup} {pgdn} {home} {end}
    /// {ins} {del} {esc} {f2} to {f9} and {f12}.
    std::string types;
    /// Runs before the keys are typed: further checks, or what another station does meanwhile.
    std::function<void()> meanwhile;
    /// The keys are typed during long work, as soon as the program looks for one with `sees` on the screen.
    bool while_busy = false;
};

using Script = std::vector<Step>;

Script operator+(Script first, const Script& second);

/// Enter, `count` times.
std::string enter(int count = 1);

/// Plays a script. A screen that a step does not expect, or a script that runs out, throws with the screen.
class ScriptedTerminal final : public Terminal {
public:
    void play(const Script& script);

    /// Fails the test when keys or steps are left over.
    void expect_finished(const Screen& screen);

    void show(const Screen&) override {}
    void changed(const Screen&) override {}
    void bell() override { ++bells; }
    Key wait_for_key(const Screen& screen) override;
    std::optional<Key> typed_key(const Screen& screen) override;
    void release() override {}
    void reclaim() override {}
    bool has_color() const override { return color; }

    int bells = 0;
    bool color = true;
    /// Where keys come from once the script has run out, when it is set.
    std::function<Key()> then_keys;

private:
    void begin_step(const Screen& screen);

    std::deque<Step> steps_;
    std::deque<Key> keys_;
};

bool shows(const Screen& screen, std::string_view text);

/// The screen with its row numbers, for a failure message.
std::string picture_of(const Screen& screen);

}  // namespace torvanek
