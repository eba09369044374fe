/*
 * Drives the hand-moved clock by fractions of a second and reads it in whole seconds, checking
 * that leftovers carry over between calls.
 */
#include "engine/time/WallClock.h"

#include <gtest/gtest.h>

using engine::LocalDateTime;
using engine::ManualWallClock;

TEST(ManualWallClock, AdvancesAcrossMidnightAndTheYear) {
    ManualWallClock clock(*LocalDateTime::Parse("2023/12/31 23:59:58"));
    clock.Advance(1.0);
    EXPECT_EQ(clock.Now().Format(), "2023/12/31 23:59:59");
    // Reaches half a second past midnight. Now still shows 00:00:00, and the next half second
    // completes the first.
    clock.Advance(1.5);
    EXPECT_EQ(clock.Now().Format(), "2024/01/01 00:00:00");
    clock.Advance(0.5);
    EXPECT_EQ(clock.Now().Format(), "2024/01/01 00:00:01");
}

TEST(ManualWallClock, SixtyFramesOfASixtiethMakeASecond) {
    ManualWallClock clock(*LocalDateTime::Parse("2024/03/15 09:30:00"));
    // After 59 frames the second is incomplete; the sixtieth must finish it despite rounding in
    // the sum.
    for (int i = 0; i < 59; ++i)
        clock.Advance(1.0 / 60.0);
    EXPECT_EQ(clock.Now().Format(), "2024/03/15 09:30:00");
    clock.Advance(1.0 / 60.0);
    EXPECT_EQ(clock.Now().Format(), "2024/03/15 09:30:01");
}

TEST(ManualWallClock, CanBeSetAndMovedBack) {
    ManualWallClock clock(*LocalDateTime::Parse("2024/03/15 00:00:00"));
    // A quarter second before midnight shows as 23:59:59, because fractions round down.
    clock.Advance(-0.25);
    EXPECT_EQ(clock.Now().Format(), "2024/03/14 23:59:59");
    clock.Set(*LocalDateTime::Parse("2030/01/01 12:00:00"));
    EXPECT_EQ(clock.Now().Format(), "2030/01/01 12:00:00");
    clock.Advance(-2 * 3600);
    EXPECT_EQ(clock.Now().Format(), "2030/01/01 10:00:00");
}
