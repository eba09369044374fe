#pragma once
// WallClock: the local date and time of day, as the player's machine sees it.
// - Game code asks a WallClock for "now" and never reads the system clock itself.
// - ManualWallClock is set and advanced by hand (tests, --clock); it keeps fractions of a second in whole
//   nanoseconds, so sixty advances of 1/60 s add up to at least one second.
#include "engine/time/LocalDateTime.h"

#include <cstdint>

namespace engine {

// A moment given as seconds since 1970-01-01 00:00 UTC, in the machine's local time zone.
LocalDateTime LocalTimeOfUnixSeconds(std::int64_t seconds);

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual LocalDateTime Now() const = 0;
};

class SystemWallClock final : public WallClock {
public:
    LocalDateTime Now() const override;
};

class ManualWallClock final : public WallClock {
public:
    explicit ManualWallClock(const LocalDateTime& start);

    LocalDateTime Now() const override;
    void Set(const LocalDateTime& now);
    // Negative seconds move the clock back, as a player changing the system time would.
    void Advance(double seconds);

private:
    std::int64_t epochSeconds;
    std::int64_t nanos = 0; // within the current second
};

} // namespace engine
