#pragma once

#include <cmath>
#include <functional>

#include "platform/clock.h"

namespace torvanek {

/// A clock that moves only when it is set or slept on.
struct TestClock final : Clock {
    double seconds_since_midnight() const override { return std::fmod(seconds, seconds_per_day); }

    void sleep(std::chrono::milliseconds duration) override {
        seconds += std::chrono::duration<double>(duration).count();
        if (while_asleep) while_asleep();
    }

    double seconds = 10 * 60 * 60;
    /// What other stations do while this one waits.
    std::function<void()> while_asleep;
};

}  // namespace torvanek
