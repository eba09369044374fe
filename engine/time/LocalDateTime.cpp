/*
 * Turns calendar fields into a signed count of seconds from 1970 and back, and does its arithmetic
 * on that count. ToEpochSeconds goes through DaysFromCivil; FromEpochSeconds clamps the count
 * first and then returns through CivilFromDays; AddSeconds chains the two. Parse checks the range
 * of each field, while Format and ToEpochSeconds take the fields as they stand.
 */
#include "engine/time/LocalDateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

namespace engine {

namespace {

constexpr std::int64_t secondsPerDay = 86400;

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month indexes the table, so it must already be 1..12.
int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// Days since 1970-01-01 of a civil date (H. Hinnant's days_from_civil).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years run from March here, so that a leap day is the last day of its year; January and
    // February count to the year before.
    y -= m <= 2;
    // Division truncates toward zero, so a negative year is shifted to round down: -1 gives era -1
    // and year 399 of that era, never a negative remainder.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Days since March 1: April 1 gives (153 * 1 + 2) / 5 + 0 = 31.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days. For 1970-01-01, era 4 gives 584388 and doe is 135080;
    // their sum is 719468, so the result is 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil.
void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Leap days are taken out before dividing, or the last day of an era would open a 401st year:
    // 146096 - 100 + 4 - 1 = 145999, and 145999 / 365 = 399.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
    month = static_cast<int>(m);
    day = static_cast<int>(d);
}

// Reads exactly `width` ASCII digits at `pos`.
std::optional<int> ReadDigits(std::string_view text, std::size_t pos, std::size_t width) {
    int value = 0;
    for (std::size_t i = pos; i < pos + width; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

} // namespace

std::optional<LocalDateTime> LocalDateTime::Parse(std::string_view text) {
    // yyyy/MM/dd HH:mm:ss
    static constexpr std::string_view shape = "0000/00/00 00:00:00";
    // Checked first, because the loop below and ReadDigits index the text without a bounds check.
    if (text.size() != shape.size()) return std::nullopt;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        if (shape[i] != '0' && text[i] != shape[i]) return std::nullopt;
    }
    const auto year = ReadDigits(text, 0, 4);
    const auto month = ReadDigits(text, 5, 2);
    const auto day = ReadDigits(text, 8, 2);
    const auto hour = ReadDigits(text, 11, 2);
    const auto minute = ReadDigits(text, 14, 2);
    const auto second = ReadDigits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    // The month is tested before DaysInMonth uses it. 2024/02/29 passes, 2023/02/29 does not.
    if (*year < 1 || *month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(*year, *month)) return std::nullopt;
    if (*hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    return LocalDateTime{*year, *month, *day, *hour, *minute, *second};
}

std::string LocalDateTime::Format() const {
    return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

LocalDateTime LocalDateTime::Min() {
    return LocalDateTime{};
}

LocalDateTime LocalDateTime::Max() {
    return LocalDateTime{9999, 12, 31, 23, 59, 59};
}

std::int64_t LocalDateTime::ToEpochSeconds() const {
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return days * secondsPerDay + hour * 3600 + minute * 60 + second;
}

LocalDateTime LocalDateTime::FromEpochSeconds(std::int64_t seconds) {
    seconds = std::clamp(seconds, Min().ToEpochSeconds(), Max().ToEpochSeconds());
    std::int64_t days = seconds / secondsPerDay;
    std::int64_t rest = seconds % secondsPerDay;
    // Rounds down before 1970: -1 gives day 0 and rest -1, which become day -1 and 86399, that is
    // 1969/12/31 23:59:59.
    if (rest < 0) {
        rest += secondsPerDay;
        --days;
    }
    LocalDateTime result;
    CivilFromDays(days, result.year, result.month, result.day);
    result.hour = static_cast<int>(rest / 3600);
    result.minute = static_cast<int>(rest % 3600 / 60);
    result.second = static_cast<int>(rest % 60);
    return result;
}

LocalDateTime LocalDateTime::AddSeconds(std::int64_t seconds) const {
    // Bounded first, so a huge step cannot overflow before the result clamps.
    const std::int64_t span = Max().ToEpochSeconds() - Min().ToEpochSeconds();
    // One whole span reaches either end from any value in range, so bounding the step does not
    // change the clamped result.
    return FromEpochSeconds(ToEpochSeconds() + std::clamp(seconds, -span, span));
}

std::int64_t LocalDateTime::SecondsBetween(const LocalDateTime& from, const LocalDateTime& to) {
    return to.ToEpochSeconds() - from.ToEpochSeconds();
}

bool LocalDateTime::SameDay(const LocalDateTime& other) const {
    return year == other.year && month == other.month && day == other.day;
}

bool LocalDateTime::LaterDay(const LocalDateTime& other) const {
    return std::tie(year, month, day) > std::tie(other.year, other.month, other.day);
}

} // namespace engine
