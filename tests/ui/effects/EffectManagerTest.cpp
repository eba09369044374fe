/*
 * Plays effects through EffectManager in a started game and checks what they leave on the
 * interface's effect layer, in the scale of their targets and in the shared object pools. The
 * fixture starts the game and then fetches the manager; a test plays an effect, moves the world's
 * time on with Step and looks again. The random generator and the pools are shared state outside
 * the fixture, so the icon count is tested under chosen seeds and the pools are looked up by
 * template path.
 */
#include "ui/effects/EffectManager.h"

#include "core/ZarnObjectPool.h"
#include "engine/components/TransformTweens.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/GameFixture.h"
#include "ui/effects/EffectPlacement.h"
#include "ui/effects/FlyEffect.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace {

class EffectManagerTest : public testing::Test {
protected:
    void SetUp() override {
        // The game has to be started first, since the manager is expected to exist from then on;
        // the assertion stops a test before it uses a null pointer.
        game.StartGame();
        effects = EffectManager::Instance();
        ASSERT_NE(effects, nullptr);
    }

    // The burst just taken for a coin flight.
    FlyEffect* LastBurst() const {
        const engine::Transform& layer = effects->panel_effect_ui->GetTransform();
        // Walks from the last child to the first, so the newest burst is found before older ones.
        // The test `i-- > 0` compares before it decrements, which lets the unsigned index reach 0
        // and copes with an empty layer.
        for (std::size_t i = layer.ChildCount(); i-- > 0;) {
            if (auto* burst = layer.GetChild(i).GetGameObject().GetComponent<FlyEffect>()) return burst;
        }
        return nullptr;
    }

    GameFixture game;
    EffectManager* effects = nullptr;
};

TEST_F(EffectManagerTest, ACountedCoinFlightHoldsThatManyIconsOrOneMore) {
    for (const int count : {5, 20}) {
        std::set<std::size_t> seen;
        // One draw shows one count, so twelve seeds are tried and the sizes gathered in a set. For
        // 5 the set must be exactly {5, 6}: a missing 6 fails the test just as a stray 7 does.
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            engine::Random::Global().Seed(seed);
            effects->PlayFlyCoin_UI(count, game.coinIcon, nullptr, false);
            seen.insert(LastBurst()->currencyObj.size());
            // Two seconds let this flight finish before the next seed starts another.
            game.world.Step(2);
        }
        EXPECT_EQ(seen, (std::set<std::size_t>{static_cast<std::size_t>(count), static_cast<std::size_t>(count) + 1}))
            << count;
    }
}

TEST_F(EffectManagerTest, EveryEffectGoesBackToItsPoolWhenItEnds) {
    engine::GameObject& origin = *game.coinIcon;
    // `pool` is the last part of the template path, while `shownAs` is the object name to count on
    // screen. They differ for FlySingleImage, which shows up as icon_star.
    const struct {
        const char* pool;
        const char* shownAs; // a single icon takes its picture's name
        std::function<void(EffectManager&)> play;
    } cases[] = {
        {"FlyCoin", "FlyCoin", [&](EffectManager& e) { e.PlayFlyCoin_UI(game.coinIcon, &origin, false); }},
        {"FlyDiamond", "FlyDiamond", [&](EffectManager& e) { e.PlayFlyDiamond_UI(game.diamondIcon, &origin, false); }},
        {"FlySingleImage", "icon_star",
         [&](EffectManager& e) { e.PlaySingleFlyPath("icon_star", game.coinIcon, &origin, false); }},
        {"FlyHappyDown", "FlyHappyDown",
         [&](EffectManager& e) { e.PlayFlyHappyDownEffect(game.coinIcon, &origin, false); }},
        {"PiaoZi", "PiaoZi", [&](EffectManager& e) { e.PlayPiaoZiEffect_ui("售价+5", &origin, true, 30); }},
        {"Caidai", "Caidai", [&](EffectManager& e) { e.PlayCaidai(origin, nullptr); }},
        {"Bomb", "Bomb", [&](EffectManager& e) { e.PlayBombEffect(*e.panel_effect_ui, nullptr); }},
        {"FullScreenEffect", "FullScreenEffect",
         [&](EffectManager& e) { e.PlayFullScreenEffect("icon_star", game.coinIcon, "", nullptr); }},
        {"SpendCoin", "SpendCoin", [](EffectManager& e) { e.PlaySpendCoinEffec(nullptr); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pool);
        c.play(*effects);
        EXPECT_EQ(ActiveEffects(c.shownAs), 1);
        game.world.Step(3);
        EXPECT_EQ(ActiveEffects(c.shownAs), 0);
        // Pools are keyed by the full path, for example "Prefab/UI/Effect/Bomb". One available
        // object after one play means that the effect was handed back and not destroyed.
        const auto pool = ZarnObjectPool::SharedPools.find(std::string("Prefab/UI/Effect/") + c.pool);
        ASSERT_NE(pool, ZarnObjectPool::SharedPools.end());
        EXPECT_EQ(pool->second->AvailableObjectCount(), 1);
    }
}

TEST_F(EffectManagerTest, ANewPulsePutsThePreviousTargetBackToItsSize) {
    engine::Transform& coin = game.coinIcon->GetTransform();
    engine::Transform& diamond = game.diamondIcon->GetTransform();
    effects->PlayJumpEffec(coin);
    game.world.Step(0.2);
    // Makes sure the coin is well enlarged when the second pulse starts; otherwise its size of 1
    // afterwards would prove nothing.
    ASSERT_GT(coin.LocalScale().x, 2.5f);

    effects->PlayJumpEffec(diamond);

    // No time has passed since the second call, so the coin must be put back within PlayJumpEffec
    // itself and not by a tween that runs on.
    EXPECT_EQ(coin.LocalScale().x, 1);
    game.world.Step(0.2);
    EXPECT_GT(diamond.LocalScale().x, 2.5f);
    game.world.Step(0.3);
    EXPECT_EQ(diamond.LocalScale().x, 1);
    EXPECT_EQ(coin.LocalScale().x, 1);
}

TEST_F(EffectManagerTest, ASpendBurstWithoutAnOriginShowsAtThePointer) {
    // The pointer is fixed at (100, 200) and a frame is run before the effect is played, so there
    // is a known position to use when the origin is null.
    engine::InstallUi(game.world.GetWorld(), [] { return engine::PointerState{{100, 200}}; });
    game.world.RunFrames(1);

    effects->PlaySpendCoinEffec(nullptr);

    const engine::Transform& layer = effects->panel_effect_ui->GetTransform();
    const engine::GameObject& burst = layer.GetChild(layer.ChildCount() - 1).GetGameObject();
    ASSERT_EQ(burst.Name(), "SpendCoin");
    const engine::Vector2 at = *effect_place::ScreenPointOf(burst);
    EXPECT_NEAR(at.x, 100, 0.01);
    EXPECT_NEAR(at.y, 200, 0.01);
}

TEST_F(EffectManagerTest, AnEffectWithoutItsComponentGoesBackToItsPool) {
    // The template holds a RectTransform but no PiaoZi, so an object can be made from it while the
    // component lookup fails. The log capture has to be in place before the effect is played.
    game.ui.Add("Prefab/UI/Effect/Broken", R"({"name": "Broken", "components": [{"type": "RectTransform"}]})");
    effects->PiaoZi_template = "Prefab/UI/Effect/Broken";
    engine::LogCapture log;

    effects->PlayPiaoZiEffect("x", game.coinIcon, false, 20);

    EXPECT_TRUE(log.Contains("Prefab/UI/Effect/Broken has no PiaoZi"));
    // Checked without a Step: the object must be gone from the screen as soon as the call returns.
    EXPECT_EQ(ActiveEffects("Broken"), 0);
}

} // namespace
