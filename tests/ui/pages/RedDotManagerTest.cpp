/*
 * Checks when the red dots of the main page show. The manager works them out in ChechRedDot from
 * the game's state and from scene objects such as the business war and scratch card managers, and
 * also switches single dots on a redDot_change broadcast. The tests set up the state first, then
 * ask for the check or broadcast, and read the dots through Dot and Shown.
 */
#include "ui/pages/RedDotManager.h"

#include "core/BattleSaveNewData.h"
#include "core/GameManager.h"
#include "core/GameSceneData.h"
#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "sidegames/BattleManager.h"
#include "sidegames/GuagualeManager.h"
#include "tests/progression/ProgressionFixture.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Maps a type to the manager's own reference. The result is null for a value outside the seven
// types and also when the reference is empty.
engine::GameObject* Dot(ERedDotType type) {
    RedDotManager& dots = *RedDotManager::Instance();
    switch (type) {
    case ERedDotType::task_red:
        return dots.red_task.Get();
    case ERedDotType::manager_red:
        return dots.red_manager.Get();
    case ERedDotType::sieve_red:
        return dots.red_sieve.Get();
    case ERedDotType::mainLine_red:
        return dots.red_mainLine.Get();
    case ERedDotType::battle_red:
        return dots.red_businessWar.Get();
    case ERedDotType::rank_red:
        return dots.red_rank.Get();
    case ERedDotType::shop_red:
        return dots.red_shop.Get();
    }
    return nullptr;
}

// Needs a dot that exists, since the pointer from Dot is used without a test.
bool Shown(ERedDotType type) {
    return Dot(type)->ActiveSelf();
}

// The business-war and scratch-card dots ask their scene owners; with the owner absent its dot stays hidden,
// whatever the profile holds. (The task, achievement, quest and ladder owners' dots have tests of their own.)
TEST(RedDotManager, EveryDotIsWorkedOutAtStartFromItsOwnersTest) {
    // The cases with Owner::none repeat the profile of a case that shows its dot and leave out the
    // owner, so the owner's absence is the one thing that hides it. The shop dot needs no owner in
    // the scene.
    enum class Owner { none, battle, scratch };
    const struct {
        const char* name;
        Owner owner;
        ERedDotType dot;
        std::function<void()> make;
        bool shown;
    } cases[] = {
        {"contest to start", Owner::battle, ERedDotType::battle_red,
         [] { GameManager::CurGameSceneData->SetCoin(BattleManager::GetNeedCoin()); }, true},
        {"contest over", Owner::battle, ERedDotType::battle_red,
         [] {
             GlobalData::CurBattleSaveNewData().SetCurBattleIndex(1);
             GlobalData::CurBattleSaveNewData().SetBattleCountDown(0);
         },
         true},
        {"contest to start, no business war", Owner::none, ERedDotType::battle_red,
         [] { GameManager::CurGameSceneData->SetCoin(BattleManager::GetNeedCoin()); }, false},
        {"free scratch card", Owner::scratch, ERedDotType::sieve_red, [] {}, true},
        {"free scratch card, no scratch cards", Owner::none, ERedDotType::sieve_red, [] {}, false},
        {"five adverts for the shop", Owner::none, ERedDotType::shop_red,
         [] { GlobalData::SetShopDiamondNeedAdNum(5); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture game;
        game.StartGame();
        // With the seven dots hidden at the start, a dot seen later comes from the check below.
        for (const int each : {0, 1, 2, 3, 4, 5, 6})
            EXPECT_FALSE(Shown(static_cast<ERedDotType>(each))) << each;

        // Factory 4: both side games have their dots there.
        GameManager::CurGameSceneData->SetCurFactoryID(BattleManager::RedDotFactory);
        engine::GameObject& owner = game.world.GetWorld().CreateGameObject("owner");
        if (c.owner == Owner::battle) owner.AddComponent<BattleManager>();
        if (c.owner == Owner::scratch) owner.AddComponent<GuagualeManager>();
        c.make();
        // The check comes after both the owner and the profile are in place, as it reads them at
        // the moment it is called.
        RedDotManager::Instance()->ChechRedDot();

        for (const int each : {0, 1, 2, 3, 4, 5, 6}) {
            const auto dot = static_cast<ERedDotType>(each);
            // Compares the whole set: the expected dot must match c.shown and the other six must
            // stay hidden, so a state that lights a second dot fails too.
            EXPECT_EQ(Shown(dot), dot == c.dot && c.shown) << each;
        }
    }
}

TEST(RedDotManager, TheLadderDotFollowsARivalLeftToBuyOut) {
    ProgressionFixture f;
    f.ranks->Init();
    RedDotManager::Instance()->ChechRedDot();
    EXPECT_FALSE(Shown(ERedDotType::rank_red));

    f.SetTotal("150");
    // The dot is worked out anew after the total has changed from the state in which no rival
    // could be bought out.
    RedDotManager::Instance()->ChechRedDot();

    EXPECT_TRUE(Shown(ERedDotType::rank_red));
}

TEST(RedDotManager, AnnouncementsSwitchOneDotAndUnknownOrAbsentDotsChangeNothing) {
    GameFixture game;
    game.StartGame();
    RedDotManager& dots = *RedDotManager::Instance();
    for (const int each : {0, 1, 2, 3, 4, 5, 6}) {
        const auto dot = static_cast<ERedDotType>(each);
        game.bus.Broadcast(ObserverConfig::redDot_change, dot, true);
        EXPECT_TRUE(Shown(dot)) << each;
        game.bus.Broadcast(ObserverConfig::redDot_change, dot, false);
        EXPECT_FALSE(Shown(dot)) << each;
    }
    // 9 names none of the seven types, so the broadcast has to pass without effect.
    game.bus.Broadcast(ObserverConfig::redDot_change, static_cast<ERedDotType>(9), true);
    // The object is fetched before the reference is cleared, because Dot returns null afterwards
    // and Shown could not be used.
    engine::GameObject* shop = Dot(ERedDotType::shop_red);
    dots.red_shop = nullptr;
    game.bus.Broadcast(ObserverConfig::redDot_change, ERedDotType::shop_red, true);
    EXPECT_FALSE(shop->ActiveSelf());
}

TEST(RedDotManager, TheShopDotFollowsTheAdvertsCountedForTheGift) {
    GameFixture game;
    game.StartGame();
    // Five adverts are enough and more than five still count. Having 4 between 5 and 6 also shows
    // that the dot is hidden again and does not just stay on.
    for (const auto& [adverts, shown] : {std::pair{5, true}, std::pair{4, false}, std::pair{6, true}}) {
        GlobalData::SetShopDiamondNeedAdNum(adverts);
        RedDotManager::Instance()->CheckShopRedDot();
        EXPECT_EQ(Shown(ERedDotType::shop_red), shown) << adverts;
    }
}

} // namespace
