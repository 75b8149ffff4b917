#pragma once

#include <chrono>
#include <string>

namespace torvanek {

constexpr int seconds_per_day = 24 * 60 * 60;

class Clock {
public:
    virtual ~Clock() = default;

    /// Local time of day.
    virtual double seconds_since_midnight() const = 0;

    /// Waits without using the processor. Throws `Interrupted`.
    virtual void sleep(std::chrono::milliseconds duration) = 0;
};

class SystemClock final : public Clock {
public:
    double seconds_since_midnight() const override;
    void sleep(std::chrono::milliseconds duration) override;
};

/// A time of day as six digits. Seconds beyond midnight run on into the next day.
std::string hhmmss(int seconds_since_midnight);

}  // namespace torvanek
