/*
 * Checks the life of a coin burst: how many icons it makes, how they scatter, fly to a target and
 * report back, and how a reset trims them. Burst sets the icon range and calls ResetCurrencyObj,
 * which fills currencyObj; Play_UI then moves those icons while Step advances time. A started game
 * must exist first, because the burst is made from its templates and placed on the manager's
 * layer.
 */
#include "ui/effects/FlyEffect.h"

#include "core/ZarnObjectPool.h"
#include "engine/platform/Random.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/GameFixture.h"
#include "ui/effects/EffectManager.h"
#include "ui/effects/EffectPlacement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// A coin burst of exactly `count` icons on the interface's effect layer, at its centre.
FlyEffect& Burst(int count) {
    engine::GameObject* made =
        GameContext::GetTemplates()->Instantiate(engine::World::Current(), "Prefab/UI/Effect/FlyCoin",
                                                 &EffectManager::Instance()->panel_effect_ui->GetTransform());
    FlyEffect& burst = *made->GetComponent<FlyEffect>();
    // The upper bound is left out of the draw, so 5 and 6 give exactly 5 icons, and 0 and 1 give
    // none.
    burst.minIcon = count;
    burst.maxIcon = count + 1;
    burst.ResetCurrencyObj();
    return burst;
}

// Measures on the screen, because an icon and its target may have different parents and their
// local positions could not be compared.
float DistanceTo(const engine::Transform& icon, engine::Vector2 screen) {
    const engine::Vector2 at = *effect_place::ScreenPointOf(icon.GetGameObject());
    return std::hypot(at.x - screen.x, at.y - screen.y);
}

TEST(FlyEffect, ABurstOfNIconsLandsOnItsTargetAndCompletesOnce) {
    for (const int n : {0, 1, 5, 20}) {
        SCOPED_TRACE(n);
        // A fresh game for each count keeps icons and callbacks of one round out of the next.
        GameFixture game;
        game.StartGame();
        engine::Random::Global().Seed(7);
        FlyEffect& burst = Burst(n);
        ASSERT_EQ(burst.currencyObj.size(), static_cast<std::size_t>(n));
        int landed = 0, completed = 0;

        burst.Play_UI(
            *game.coinIcon, false, [&landed] { ++landed; }, [&completed] { ++completed; });
        // With no icons there is no landing to wait for, so completion is reported inside Play_UI;
        // otherwise it must wait.
        EXPECT_EQ(completed, n == 0 ? 1 : 0);
        game.world.Step(0.5);
        const engine::Vector2 target = *effect_place::ScreenPointOf(*game.coinIcon);
        std::vector<float> scattered;
        for (const auto& icon : burst.currencyObj)
            scattered.push_back(DistanceTo(*icon, target));
        // Compares the distances at 0.5 and 0.95 seconds: by then each icon must be on its way in
        // from where it had scattered.
        game.world.Step(0.45);
        for (std::size_t i = 0; i < burst.currencyObj.size(); ++i)
            EXPECT_LT(DistanceTo(*burst.currencyObj[i], target), scattered[i]);
        game.world.Step(1);

        EXPECT_EQ(landed, n);
        EXPECT_EQ(completed, 1);
        // The icons stay in the burst after landing, shrunk to nothing and back at local x 0.
        for (const auto& icon : burst.currencyObj) {
            EXPECT_EQ(icon->LocalScale().x, 0);
            EXPECT_EQ(icon->LocalPosition().x, 0);
        }
    }
}

TEST(FlyEffect, AResetReturnsTheSurplusFromTheFrontToTheirPool) {
    GameFixture game;
    game.StartGame();
    engine::Random::Global().Seed(3);
    FlyEffect& burst = Burst(12);
    // A copy, so the old order can still be read after the reset has shortened the list.
    const auto before = burst.currencyObj;

    burst.minIcon = 5;
    burst.maxIcon = 7;
    burst.ResetCurrencyObj();

    const std::size_t kept = burst.currencyObj.size();
    // The range 5 to 7 allows 5 or 6. If 5 are kept, they must be the old icons 7 to 11 in the
    // same order, and icons 0 to 6 must be inactive and moved out from under the burst's parent.
    ASSERT_TRUE(kept == 5 || kept == 6);
    EXPECT_TRUE(std::equal(burst.currencyObj.begin(), burst.currencyObj.end(), before.end() - kept));
    for (std::size_t i = 0; i < before.size() - kept; ++i) {
        EXPECT_FALSE(before[i]->GetGameObject().ActiveSelf());
        EXPECT_NE(before[i]->Parent(), burst.parentOfCurrency.Get());
    }
}

TEST(FlyEffect, AnEmptyIconRangeMakesTheLowerBound) {
    GameFixture game;
    game.StartGame();
    FlyEffect& burst = Burst(4);
    // The range is upside down, 4 to 2, and the lower bound decides: the four icons already there
    // stay.
    burst.minIcon = 4;
    burst.maxIcon = 2;
    burst.ResetCurrencyObj();
    EXPECT_EQ(burst.currencyObj.size(), 4u);
}

} // namespace
