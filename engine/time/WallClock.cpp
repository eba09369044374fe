/*
 * Gives the local time either from the system clock or from a count of seconds moved by hand,
 * which never reads the system clock.
 */
#include "engine/time/WallClock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace engine {

LocalDateTime LocalTimeOfUnixSeconds(std::int64_t seconds) {
    const auto at = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&at, &local);
    // tm counts years from 1900 and months from 0. A leap second, 60, is folded into 59.
    return LocalDateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                         local.tm_hour,        local.tm_min,     std::min(local.tm_sec, 59)};
}

LocalDateTime SystemWallClock::Now() const {
    return LocalTimeOfUnixSeconds(std::time(nullptr));
}

ManualWallClock::ManualWallClock(const LocalDateTime& start) : epochSeconds(start.ToEpochSeconds()) {}

LocalDateTime ManualWallClock::Now() const {
    return LocalDateTime::FromEpochSeconds(epochSeconds);
}

void ManualWallClock::Set(const LocalDateTime& now) {
    epochSeconds = now.ToEpochSeconds();
    nanos = 0;
}

void ManualWallClock::Advance(double seconds) {
    constexpr std::int64_t nanosPerSecond = 1'000'000'000;
    nanos += std::llround(seconds * 1e9);
    std::int64_t whole = nanos / nanosPerSecond;
    nanos %= nanosPerSecond;
    // Keeps the fraction within 0..999,999,999 when moving back: -0.25 s from a whole second
    // leaves 750,000,000 ns and a step of -1 s.
    if (nanos < 0) {
        nanos += nanosPerSecond;
        --whole;
    }
    epochSeconds = LocalDateTime::FromEpochSeconds(epochSeconds).AddSeconds(whole).ToEpochSeconds();
}

} // namespace engine
