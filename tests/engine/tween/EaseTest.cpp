/*
 * Pins the ease curves by calling EaseValue directly, with no tween or clock involved. One check
 * runs over the whole list built from kEaseCount, so it covers a new ease as soon as the count
 * grows; the others name chosen curves and compare sample points.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

using engine::Ease;
using engine::EaseValue;

namespace {

std::vector<Ease> AllEases() {
    std::vector<Ease> eases;
    // The cast needs the enumerators to run without gaps from 0 to kEaseCount - 1.
    for (int i = 0; i < engine::kEaseCount; ++i)
        eases.push_back(static_cast<Ease>(i));
    return eases;
}

} // namespace

TEST(Ease, EveryEaseStartsAtZeroAndLandsExactlyOnOne) {
    for (Ease ease : AllEases()) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f);
        // Times outside 0..1 are held at the ends, and this includes the overshooting curves.
        EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f);
        EXPECT_EQ(EaseValue(ease, 1.5f), 1.0f);
    }
}

TEST(Ease, InOutEasesPassHalfwayAtHalfTime) {
    for (Ease ease : {Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint, Ease::InOutSine,
                      Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutBounce}) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_NEAR(EaseValue(ease, 0.5f), 0.5f, 1e-4f);
    }
}

TEST(Ease, CurvesHaveTheirKnownShapes) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Expected values follow the formulas: InCirc at 0.5 is 1 - sqrt(1 - 0.25) = 0.1339746,
    // OutCubic is 1 - 0.5^3 = 0.875.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InCubic, 0.5f, 0.125f},    {Ease::OutCubic, 0.5f, 0.875f},     {Ease::OutSine, 0.5f, 0.70710677f},
        {Ease::InCirc, 0.5f, 0.1339746f}, {Ease::OutBounce, 0.5f, 0.765625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(Ease, BackAndElasticOvershootBetweenTheEnds) {
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1.0f);
    EXPECT_GT(EaseValue(Ease::OutElastic, 0.1f), 1.0f);
}
