/*
 * Reads the local time of day from the system clock, sleeps in poll, and writes a count of seconds
 * as clock digits.
 */
#include "platform/clock.h"

#include <poll.h>

#include <ctime>

#include "platform/signals.h"
#include "platform/text.h"

namespace torvanek {

double SystemClock::seconds_since_midnight() const {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    return (local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec + now.tv_nsec / 1e9;
}

void SystemClock::sleep(std::chrono::milliseconds duration) {
    poll(nullptr, 0, static_cast<int>(duration.count()));
    // A signal cuts poll short, so the check follows straight after it.
    stop_if_interrupted();
}

std::string hhmmss(int seconds_since_midnight) {
    // The remainder wraps past midnight: 90000 becomes 3600, written 010000.
    const int seconds = seconds_since_midnight % seconds_per_day;
    return two_digits(seconds / 3600) + two_digits(seconds / 60 % 60) + two_digits(seconds % 60);
}

}  // namespace torvanek
