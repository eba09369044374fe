/*
 * Checks that a seed fixes the sequence and that the integer and real ranges keep their different
 * ends: the integer maximum is excluded, while the real one is allowed.
 */
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <set>

using engine::Random;

TEST(Random, SameSeedReplaysTheSameSequence) {
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(Random, IntRangeExcludesItsMaximumAndReachesEveryOtherValue) {
    Random random(7);
    std::set<int> seen;
    // With 2000 draws over the five values -2 to 2, a value never seen points to a fault in the
    // range and not to chance; the fixed seed keeps the outcome repeatable.
    for (int i = 0; i < 2000; ++i) {
        int v = random.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 5u);
}

TEST(Random, EmptyOrReversedIntRangeYieldsItsMinimum) {
    Random random(1);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(9, 3), 9);
}

TEST(Random, RealRangeStaysWithinBothEnds) {
    Random random(3);
    for (int i = 0; i < 1000; ++i) {
        float v = random.Range(0.5f, 1.5f);
        ASSERT_GE(v, 0.5f);
        ASSERT_LE(v, 1.5f);
    }
    EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
}
