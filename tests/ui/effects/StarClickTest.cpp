/*
 * Covers the ways a dropped star ends: a tap collects it, ten seconds without a tap lose it, and
 * AutoPickup collects it without a tap. Drop hands EffectManager a callback that records the star
 * in forgotten, so the tests can tell the endings that notify the dropper from those that do not.
 * The star count is read from the current game scene's data.
 */
#include "ui/effects/StarClick.h"

#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "tests/support/GameFixture.h"
#include "ui/effects/DropPropEffect.h"
#include "ui/effects/EffectManager.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"

#include <gtest/gtest.h>

namespace {

class StarClickTest : public testing::Test {
protected:
    void SetUp() override {
        game.StartGame();
        GlobalData::SetGuideStage(11);
        floor = &game.world.GetWorld().CreateGameObject("Floor");
        // The guest is a child of the floor, and Drop passes both: the guest the star falls from
        // and the floor's transform.
        guest = &game.world.GetWorld().CreateGameObject("Guest", &floor->GetTransform());
    }

    engine::GameObject* Drop() {
        return EffectManager::Instance()->PlayDropStar(
            *guest, floor->GetTransform(), [this](engine::GameObject& star) { forgotten.push_back(&star); });
    }

    GameFixture game;
    engine::GameObject* floor = nullptr;
    engine::GameObject* guest = nullptr;
    // Stars reported through the callback, in order; a star reported twice would appear twice.
    std::vector<engine::GameObject*> forgotten;
};

TEST_F(StarClickTest, ATapCollectsTheStarUnlessAPageIsOpen) {
    engine::GameObject* star = Drop();
    ASSERT_NE(star, nullptr);
    PageManager::Instance()->ShowPage(PageConfig::PageShop);
    star->GetComponent<StarClick>()->OnClick();
    // The tap under an open page is refused without using up the star, which the second tap still
    // collects.
    EXPECT_EQ(GameManager::CurGameSceneData->CurStarNum(), 0);

    // This call alone stands between the refused tap and the accepted one, so it has to end the
    // state that ShowPage brought about.
    ForgetPageRequests();
    int meterChanges = 0;
    Subscription meter = game.bus.AddListener(ObserverConfig::star_change, [&meterChanges] { ++meterChanges; });
    star->GetComponent<StarClick>()->OnClick();

    EXPECT_EQ(GameManager::CurGameSceneData->CurStarNum(), 1);
    EXPECT_EQ(meterChanges, 1);
    EXPECT_EQ(forgotten, std::vector<engine::GameObject*>{star});
    EXPECT_FALSE(star->ActiveSelf());
    EXPECT_EQ(ActiveEffects("icon_star"), 1);
}

TEST_F(StarClickTest, AnUntappedStarIsLostAfterTenSecondsExceptAtTheTutorialsStarStep) {
    for (const int stage : {11, DropPropEffect::TapDroppedStarStep}) {
        SCOPED_TRACE(stage);
        GlobalData::SetGuideStage(stage);
        // Both stages share one fixture, so the star lost in the first round must not count in the
        // second.
        forgotten.clear();
        engine::GameObject* star = Drop();
        // 9.9 seconds and then 0.2 more put the ten-second limit between the two checks.
        game.world.Step(9.9);
        EXPECT_TRUE(star->ActiveSelf());

        game.world.Step(0.2);

        // At stage 11 the star is deactivated and reported once; at TapDroppedStarStep it stays
        // active and nothing is reported.
        const bool lost = stage != DropPropEffect::TapDroppedStarStep;
        EXPECT_EQ(star->ActiveSelf(), !lost);
        EXPECT_EQ(forgotten.size(), lost ? 1u : 0u);
    }
}

TEST_F(StarClickTest, APickupWithoutATapCollectsWithoutTheCallback) {
    engine::GameObject* star = Drop();
    star->GetComponent<StarClick>()->AutoPickup();
    EXPECT_EQ(GameManager::CurGameSceneData->CurStarNum(), 1);
    // Unlike a tap, which reports its star, this path adds to the count and deactivates the star
    // silently.
    EXPECT_TRUE(forgotten.empty());
    EXPECT_FALSE(star->ActiveSelf());
}

} // namespace
