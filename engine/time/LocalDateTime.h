#pragma once
// LocalDateTime: a local calendar date and time to the second.
// - Text form is exactly "yyyy/MM/dd HH:mm:ss", whatever the machine's locale.
// - Parse reports a bad text by an empty result; it never throws and never guesses.
// - Arithmetic counts seconds on a plain proleptic Gregorian calendar (no time zone, no daylight saving).
// - Values stay within Min()..Max(); arithmetic past either end clamps.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct LocalDateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    static std::optional<LocalDateTime> Parse(std::string_view text);
    std::string Format() const;

    static LocalDateTime Min();
    static LocalDateTime Max();

    // Seconds since 1970/01/01 00:00:00 on the same clock.
    std::int64_t ToEpochSeconds() const;
    static LocalDateTime FromEpochSeconds(std::int64_t seconds);

    LocalDateTime AddSeconds(std::int64_t seconds) const;
    static std::int64_t SecondsBetween(const LocalDateTime& from, const LocalDateTime& to);
    bool SameDay(const LocalDateTime& other) const;
    // This date (year, month, day) comes after the other's.
    bool LaterDay(const LocalDateTime& other) const;

    auto operator<=>(const LocalDateTime&) const = default;
};

} // namespace engine
