/*
 * Pins down the calendar type: one fixed text form, conversion to and from seconds since 1970, and
 * arithmetic that stops at the first and last representable moment. Most tests build their values
 * with Parse, so the format tests support the rest. Tables of cases run under SCOPED_TRACE, which
 * names the failing entry.
 */
#include "engine/time/LocalDateTime.h"

#include <gtest/gtest.h>

#include <limits>

using engine::LocalDateTime;

TEST(LocalDateTime, FormatsAndParsesTheOneTextForm) {
    // Covers both ends of the range and two leap days. 2000 is a leap year because it divides by
    // 400, while 1900, rejected in the next test, is not.
    const char* texts[] = {"2024/03/15 09:30:00", "0001/01/01 00:00:00", "9999/12/31 23:59:59", "2024/02/29 12:00:59",
                           "2000/02/29 23:59:59"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const auto parsed = LocalDateTime::Parse(text);
        // Stops the test before the dereference below when parsing fails.
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->Format(), text);
    }
    EXPECT_EQ((LocalDateTime{2024, 3, 5, 7, 8, 9}).Format(), "2024/03/05 07:08:09");
}

TEST(LocalDateTime, RejectsEveryOtherText) {
    const char* texts[] = {
        "",                        // empty
        "2024/3/15 09:30:00",      // unpadded month
        "2024-03-15 09:30:00",     // other separators
        "2024/03/15T09:30:00",     // no space
        "2024/03/15 09:30",        // no seconds
        "2024/03/15 09:30:00 ",    // trailing space
        "2024/13/01 00:00:00",     // month 13
        "2024/00/10 00:00:00",     // month 0
        "2023/02/29 00:00:00",     // not a leap year
        "1900/02/29 00:00:00",     // century, not a leap year
        "2024/04/31 00:00:00",     // April has 30 days
        "2024/03/15 24:00:00",     // hour 24
        "2024/03/15 09:60:00",     // minute 60
        "2024/03/15 09:30:60",     // leap second
        "0000/01/01 00:00:00",     // year 0
        "2024/03/1a 09:30:00",     // a letter
        "２０２４/03/15 09:30:00", // wide digits
        "-024/03/15 09:30:00",     // sign
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(LocalDateTime::Parse(text));
    }
}

// Checks each pair both ways: the difference must match, and adding it to `from` must give `to`
// exactly, also when it is negative.
TEST(LocalDateTime, CountsSecondsAcrossDaysMonthsAndLeapYears) {
    struct Case {
        const char* from;
        const char* to;
        std::int64_t seconds;
    };
    // From 28 February to 1 March is two days in 2024 but one in 2023, and the year starting on
    // 2024/01/01 has 366 days.
    const Case cases[] = {
        {"2024/03/15 23:59:59", "2024/03/16 00:00:00", 1},
        {"2024/02/28 12:00:00", "2024/03/01 12:00:00", 2 * 86400},
        {"2023/02/28 12:00:00", "2023/03/01 12:00:00", 86400},
        {"2023/12/31 22:00:00", "2024/01/01 02:00:00", 4 * 3600},
        {"2024/01/01 00:00:00", "2025/01/01 00:00:00", 366 * 86400},
        {"2024/03/16 10:00:00", "2024/03/16 08:00:00", -2 * 3600},
        {"1970/01/01 00:00:00", "1970/01/01 00:00:00", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " → " + c.to);
        const auto from = *LocalDateTime::Parse(c.from);
        const auto to = *LocalDateTime::Parse(c.to);
        EXPECT_EQ(LocalDateTime::SecondsBetween(from, to), c.seconds);
        EXPECT_EQ(from.AddSeconds(c.seconds), to);
    }
    EXPECT_EQ((LocalDateTime{1970, 1, 1, 0, 0, 0}).ToEpochSeconds(), 0);
    // One second before the epoch belongs to the previous day. Dividing -1 by 86400 with
    // truncation would give day 0, so the conversion has to round down.
    EXPECT_EQ(LocalDateTime::FromEpochSeconds(-1), (LocalDateTime{1969, 12, 31, 23, 59, 59}));
}

TEST(LocalDateTime, ArithmeticClampsAtTheEndsOfTheCalendar) {
    EXPECT_EQ(LocalDateTime::Min().Format(), "0001/01/01 00:00:00");
    EXPECT_EQ(LocalDateTime::Min().AddSeconds(-1), LocalDateTime::Min());
    EXPECT_EQ(LocalDateTime::Max().AddSeconds(1), LocalDateTime::Max());
    // The extreme offsets would overflow a plain 64-bit sum, so clamping has to happen without
    // first computing the full result.
    EXPECT_EQ(LocalDateTime::Min().AddSeconds(std::numeric_limits<std::int64_t>::max()), LocalDateTime::Max());
    EXPECT_EQ(LocalDateTime::Max().AddSeconds(std::numeric_limits<std::int64_t>::min()), LocalDateTime::Min());
}

TEST(LocalDateTime, OrdersByTimeAndTellsTheSameDay) {
    const auto morning = *LocalDateTime::Parse("2024/03/15 09:00:00");
    const auto night = *LocalDateTime::Parse("2024/03/15 23:59:59");
    const auto next = *LocalDateTime::Parse("2024/03/16 00:00:00");
    EXPECT_LT(morning, night);
    // The two moments are one second apart yet fall on different days; SameDay looks at the date,
    // not at the distance.
    EXPECT_LT(night, next);
    EXPECT_TRUE(morning.SameDay(night));
    EXPECT_FALSE(night.SameDay(next));
}
