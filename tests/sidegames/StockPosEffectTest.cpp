/*
 * Checks the pulsing ring of the stock chart, first by itself and then as part of the star meter.
 * The first test builds a ring in the fixture's world and samples its scale and alpha at chosen
 * moments of a pulse. The second changes the star count, broadcasts the change and looks at
 * whether the meter's ring follows.
 */
#include "sidegames/StockPosEffect.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "tests/ui/boosts/BoostPagesFixture.h"
#include "ui/boosts/Panel_star.h"

#include <gtest/gtest.h>

namespace {

struct StockPosEffectTest : BoostPagesFixture {
    // The image is added before the effect, and the colour is set before the one frame that runs,
    // so the effect finds both when it starts. Callers get a ring that has started but is not yet
    // playing.
    StockPosEffect& MakeRing() {
        engine::GameObject& object = game.world.GetWorld().CreateGameObject("Ring");
        object.AddComponent<engine::Image>();
        auto& ring = object.AddComponent<StockPosEffect>();
        ring.color_effect = {0.2f, 0.8f, 0.5f, 1};
        game.world.RunFrames(1);
        return ring;
    }
    static float Scale(const StockPosEffect& ring) { return ring.img_effect->GetTransform().LocalScale().x; }
};

TEST_F(StockPosEffectTest, ThePulseGrowsAndFadesEachRealSecondAndStopsBackInItsColour) {
    StockPosEffect& ring = MakeRing();
    EXPECT_EQ(ring.img_effect->GetColor(), ring.color_effect) << "the template's colour from the first frame";
    // At time scale 2, half a real second is a whole second of game time. A pulse that ran on game
    // time would be at its end or its start after the first step, not between the bounds 1.5 and
    // 3.
    game.world.GetWorld().GetTime().SetTimeScale(2);
    ring.PlayEffect();
    game.world.Step(0.5);
    const float half = Scale(ring);
    EXPECT_GT(half, 1.5f);
    EXPECT_LT(half, 3);
    EXPECT_GT(ring.img_effect->Alpha(), 0);
    EXPECT_LT(ring.img_effect->Alpha(), 0.75f);
    game.world.Step(0.45);
    EXPECT_GT(Scale(ring), 2.7f) << "one second of real time, not of game time, makes the whole pulse";
    // The steps add up to 1.15 s, which is 0.15 s into the second pulse, so the ring must be
    // smaller than it was at half time.
    game.world.Step(0.2);
    EXPECT_LT(Scale(ring), half) << "and it starts again";
    EXPECT_TRUE(ring.IsPlaying());

    ring.StopEffect();
    EXPECT_FALSE(ring.IsPlaying());
    EXPECT_EQ(Scale(ring), 1);
    EXPECT_EQ(ring.img_effect->GetColor(), ring.color_effect);
    // Another half second shows that stopping holds: a pulse still running would have changed the
    // scale.
    game.world.Step(0.5);
    EXPECT_EQ(Scale(ring), 1);
}

TEST_F(StockPosEffectTest, TheStarMeterPulsesOnlyWhileFull) {
    auto* meter = game.world.GetWorld().FindObjectOfType<Panel_star>();
    ASSERT_TRUE(meter && meter->starEffect);
    auto* ring = meter->starEffect->GetComponent<StockPosEffect>();
    ASSERT_NE(ring, nullptr) << "the meter's ring is the pulse effect";
    // The new count is followed by a star_change broadcast, the signal on which the meter is
    // expected to look at the count again. The order matters, as a broadcast sent first would find
    // the old count.
    scene->SetCurStarNum(3);
    game.bus.Broadcast(ObserverConfig::star_change);
    EXPECT_FALSE(ring->IsPlaying());
    scene->SetCurStarNum(GlobalData::StarMaxNum);
    game.bus.Broadcast(ObserverConfig::star_change);
    EXPECT_TRUE(meter->starEffect->ActiveSelf());
    EXPECT_TRUE(ring->IsPlaying());
    game.world.Step(0.5);
    EXPECT_GT(Scale(*ring), 1.5f);
    // Falling from full to 1 has to undo both effects of being full: the pulse stops and the
    // ring's object is switched off.
    scene->SetCurStarNum(1);
    game.bus.Broadcast(ObserverConfig::star_change);
    EXPECT_FALSE(ring->IsPlaying());
    EXPECT_FALSE(meter->starEffect->ActiveSelf());
}

} // namespace
