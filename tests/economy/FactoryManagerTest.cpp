/*
 * Checks how unit levels, staff levels and scene multipliers become a coin speed per minute, and
 * how that speed turns into income, offline profit and a credit each second for a factory nobody
 * is playing. The tests build a fresh EconomyFixture, once per case in the loops, set levels or
 * flags through it, then start the work by a direct call, a bus event or a world step. Results are
 * read from the speed, the coin totals, the page requests or the prefs store. Many expectations
 * are multiples of kOpeningProfit, so changing the opening prices or levels shifts them together.
 */
#include "economy/FactoryManager.h"

#include "core/ObserverConfig.h"
#include "economy/FactoryItem.h"
#include "economy/IFactoryFloor.h"
#include "economy/ManagerTerms.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "tests/economy/Amounts.h"
#include "tests/economy/EconomyFixture.h"
#include "tests/economy/FloorFixture.h"
#include "ui/pages/GameUI.h"
#include "ui/pages/PageConfig.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Factory 1 at its opening levels sells only unit 11 (11 coins at level 0):
// T = 11 × (4.87013 + (0 + 2 − 1) + 2 × (0.10 + 1 − 1) + 0.4 × 0.08) = 11 × 6.10213.
constexpr double kOpeningProfit = 11 * 6.10213;

// Replaces the manager terms with a fixed group percentage and no manager price. Members are
// initialised in declaration order, so groupPercent already holds its value when Use receives this
// object; inUse must stay declared after it.
struct ScopedManagerTerms : ManagerTerms {
    explicit ScopedManagerTerms(float groupPercent) : groupPercent(groupPercent), inUse(ManagerTerms::Use(*this)) {}
    float GetModelGroupProfit() const override { return groupPercent; }
    std::optional<ManagerPrice> GetManagerPrice(int) const override { return std::nullopt; }
    float groupPercent;
    engine::Connection inUse;
};

// Stands in for a factory's floor and reports whatever id and pause state the test has put in its
// fields, so the credit rules can be tried without a real floor.
class FakeFloor : public IFactoryFloor {
public:
    int FactoryID() const override { return factoryID; }
    bool IsPause() const override { return paused; }
    void UpgradeUnitItem_top(int unitID) override { calls.push_back("top " + std::to_string(unitID)); }
    void UpgradeUnitItem_bottom(int unitID) override { calls.push_back("bottom " + std::to_string(unitID)); }

    int factoryID = 0;
    bool paused = false;
    std::vector<std::string> calls;
};

TEST(FactoryManager, MinuteProfitFollowsTheUnitsAndStaffLevels) {
    struct Case {
        const char* name;
        // The unit levels set the price, averaged over the units on sale; -1 leaves unit 12
        // untouched, so unit 11 sells alone. In the third case unit 11 at level 2 sells at 22
        // coins, which gives 22 × 9.38413 = 206.45 a minute.
        int unit11, unit12, waiter, chef, guest;
        double expected;
    };
    const Case cases[] = {
        {"opening levels", 0, -1, 1, 1, 1, kOpeningProfit},
        // A = (11 + 36) / 2; waiter 0.05 + 1, chef 2 × (0.20 + 2), guest 0.4 × 0.16.
        {"staff at their tops", 0, 3, 2, 3, 3, 23.5 * (4.87013 + 1.05 + 4.4 + 0.064)},
        // waiter level 3: the bonus lags (0.05), 3 waiters; chef level 2: 0.20 and 2 chefs.
        {"top waiter, second chef", 2, -1, 3, 2, 2, 22 * (4.87013 + 2.05 + 2.4 + 0.4 * 0.16)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EconomyFixture economy;
        economy.SetUnit(11, c.unit11);
        if (c.unit12 >= 0) economy.SetUnit(12, c.unit12);
        economy.Factory(1).SetCurWaiterLevel(c.waiter);
        economy.Factory(1).SetCurChefLevel(c.chef);
        economy.Factory(1).SetCurGuestLevel(c.guest);
        economy.factories->CountMinuteProfit();

        EXPECT_TRUE(AmountNear(economy.factories->CoinSpeed(), c.expected));
    }
}

// Reputation and group percentages are added before they scale the profit, while double time
// multiplies the result. Groups at 20 % with reputation at -30 % give 1 + 0.2 − 0.3 = 0.9, where
// chained factors would give 1.2 × 0.7 = 0.84; the last case is 1.1 × 2 = 2.2.
TEST(FactoryManager, ReputationGroupsAndDoubleTimeScaleTheProfit) {
    struct Case {
        const char* name;
        int happy;
        float groupPercent;
        int doubleTime;
        double factor;
    };
    const Case cases[] = {
        {"baseline", 100, 0, 0, 1.0},        {"reputation +10 %", 300, 0, 0, 1.1},
        {"reputation -30 %", 10, 0, 0, 0.7}, {"groups 20 % and reputation -30 % both on T", 10, 20, 0, 0.9},
        {"double time", 100, 0, 900, 2.0},   {"double time with its last second", 300, 0, 1, 2.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EconomyFixture economy;
        ScopedManagerTerms terms(c.groupPercent); // in the fixture's game context
        economy.Scene().SetHappy(c.happy);
        economy.Scene().SetDoubleTime(c.doubleTime);
        economy.factories->CountMinuteProfit();

        EXPECT_TRUE(AmountNear(economy.factories->CoinSpeed(), kOpeningProfit * c.factor));
        // Income uses the speed with its factors already in it: in plain double time 300 s bring
        // 134.25 / 60 × 300 = 671.23 coins.
        EXPECT_TRUE(AmountNear(economy.factories->GetIncome(300), kOpeningProfit * c.factor / 60 * 300));
    }
}

TEST(FactoryManager, SceneSpeedAddsOnlyUnlockedFactories) {
    EconomyFixture economy;
    economy.Factory(2).SetIsUnlock(true);
    economy.factories->CountMinuteProfit();
    // Factory 2 sells unit 21 at 21 coins.
    EXPECT_TRUE(AmountNear(economy.factories->CoinSpeed(), kOpeningProfit + 21 * 6.10213));

    // Locking factory 2 again must bring the speed from 195.27 back to 67.12, so a count has to
    // start afresh instead of adding to the previous one.
    economy.Factory(2).SetIsUnlock(false);
    economy.factories->CountMinuteProfit();
    EXPECT_TRUE(AmountNear(economy.factories->CoinSpeed(), kOpeningProfit));
}

TEST(FactoryManager, IncomeIsTheSpeedPerSecondTimesTheSeconds) {
    EconomyFixture economy;
    // No count is requested first, because the opening speed is available from a fresh fixture.
    // Zero seconds must give exactly zero, hence plain equality instead of AmountNear.
    EXPECT_EQ(economy.factories->GetIncome(0), BigNumber::Zero);
    EXPECT_TRUE(AmountNear(economy.factories->GetIncome(60), kOpeningProfit));
    EXPECT_TRUE(AmountNear(economy.factories->GetIncome(300), kOpeningProfit * 5));
}

TEST(FactoryManager, OfflineProfitIsPricedOnTheUndoubledSpeed) {
    struct Case {
        int doubleTimeLeft;
        double coinSpeedFactor;
    };
    // Doubled seconds count twice: 480 × 1 + 120 × 2 = 720 s, or 805.48 coins. The second case has
    // double time still running and must pay the same, since pricing on the doubled speed would
    // grant the bonus twice.
    for (const Case c : {Case{0, 1.0}, Case{3000, 2.0}}) {
        SCOPED_TRACE(c.doubleTimeLeft);
        EconomyFixture economy;
        economy.Scene().SetDoubleTime(c.doubleTimeLeft);

        // 600 s away, 120 s of them in double time: twelve minutes of the plain profit.
        EXPECT_TRUE(AmountNear(economy.factories->GetOfflineProfit(600, 120), kOpeningProfit * 12));
        // The running double time must still show in the live speed after the offline pricing,
        // which may not leave the plain speed behind.
        EXPECT_TRUE(AmountNear(economy.factories->CoinSpeed(), kOpeningProfit * c.coinSpeedFactor));
    }
}

TEST(FactoryManager, CoinSpeedAnnouncesOnlyAChange) {
    EconomyFixture economy;
    int changes = 0;
    Subscription listener = economy.game.bus.AddListener(ObserverConfig::coinSpeed_change, [&] { ++changes; });

    economy.factories->CountMinuteProfit();
    EXPECT_EQ(changes, 0);
    // Unit 12 joins the average price and moves the speed. SetUnit is enough to get it recounted,
    // and the change is announced once.
    economy.SetUnit(12, 1);
    EXPECT_EQ(changes, 1);
    // Writing the value already held is no change, so the counter stays at 1.
    economy.factories->SetCoinSpeed(economy.factories->CoinSpeed());
    EXPECT_EQ(changes, 1);
}

TEST(FactoryManager, RefreshEventsRecomputeTheSpeed) {
    EconomyFixture economy;
    const std::vector<std::function<void()>> refreshes{
        [&] { economy.game.bus.Broadcast(ObserverConfig::coinSpeed_refresh); },
        [&] { economy.game.bus.Broadcast(ObserverConfig::manager_pai_qian_refresh, 0, 0); },
        [&] { economy.game.bus.Broadcast(ObserverConfig::model_group_active, 1); },
        [&] { economy.game.bus.Broadcast(ObserverConfig::manager_upgrade, 1101); },
    };
    int level = 0;
    for (const auto& refresh : refreshes) {
        // The level rises before each event so that the expected speed moves on. When
        // manager_upgrade arrives, unit 11 is at level 4 and sells at 44 coins: the speed must
        // reach 268.49, and an ignored event would leave the 201.37 of level 3.
        economy.Unit(11).SetLevel(++level);
        refresh();
        EXPECT_TRUE(AmountNear(economy.factories->CoinSpeed(), 11 * level * 6.10213)) << level;
    }
}

TEST(FactoryManager, OffScreenFactoryCreditsItsMinuteProfitEachSecond) {
    EconomyFixture economy;
    economy.Factory(2).Unlock(); // factory 2 becomes the current factory
    economy.factories->CountMinuteProfit();
    economy.Scene().SetCurShowFactoryID(2);
    // Taken before the step because the purse is checked by its growth, while the factory and
    // scene totals start at zero and are compared directly.
    const BigNumber coins = economy.Scene().Coin();

    economy.game.world.Step(1.0);

    // Factory 1 credits 1/60 of its minute profit; the current factory 2 credits nothing.
    EXPECT_TRUE(AmountNear(economy.Scene().Coin() - coins, kOpeningProfit / 60));
    EXPECT_TRUE(AmountNear(economy.Factory(1).TotalFactoryCoin(), kOpeningProfit / 60));
    EXPECT_EQ(economy.Factory(2).TotalFactoryCoin(), BigNumber::Zero);
    EXPECT_TRUE(AmountNear(economy.Scene().TotalCoin(), kOpeningProfit / 60));

    // The total now covers 1 + 2 seconds, so three credits of 1.1187 coins.
    economy.game.world.Step(2.0);
    EXPECT_TRUE(AmountNear(economy.Factory(1).TotalFactoryCoin(), kOpeningProfit / 60 * 3));
}

TEST(FactoryManager, CreditWaitsForAPausedFloorTheTutorialAndThePausingSwitch) {
    struct Case {
        const char* name;
        // With a floor registered, its pause state decides: a paused one lets the factory earn, a
        // playing one does not, even off screen. Without a floor the factory earns while it is not
        // shown. Tutorial stage 4 blocks the credit that stage 5 allows.
        bool floor, paused, shown;
        int guideStage;
        bool earns;
    };
    const Case cases[] = {
        {"paused floor", true, true, false, 11, true},      {"floor playing", true, false, false, 11, false},
        {"no floor, shown", false, false, true, 11, false}, {"tutorial stage 4", false, false, false, 4, false},
        {"tutorial stage 5", false, false, false, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EconomyFixture economy;
        economy.Factory(2).Unlock();
        economy.Scene().SetCurShowFactoryID(c.shown ? 1 : 2);
        GlobalData::SetGuideStage(c.guideStage);
        if (c.floor) {
            auto& floor = economy.game.world.GetWorld().CreateGameObject("Floor1").AddComponent<FakeFloor>();
            // Set before registration, because the default id 0 matches neither unlocked factory.
            floor.factoryID = 1;
            floor.paused = c.paused;
            economy.factories->AddFactoryItem(floor);
        }

        economy.game.world.Step(1.0);
        EXPECT_EQ(economy.Factory(1).TotalFactoryCoin() != BigNumber::Zero, c.earns);
    }
}

TEST(FactoryManager, OffScreenCreditKeepsPaceWithGameTime) {
    const struct {
        const char* name;
        double timeScale, runSpeed;
    } cases[] = {
        {"plain", 1, 1},
        {"the frenzy's double speed", 2, 1},
        {"a run at --time-scale 10", 1, 10},
        {"the frenzy in a run at --time-scale 7", 2, 7}, // a game step of 0.1 s does not divide a second evenly
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EconomyFixture economy;
        economy.Factory(2).Unlock();
        engine::Time& time = economy.game.world.GetWorld().GetTime();
        time.SetTimeScale(c.timeScale);
        time.SetRunSpeed(c.runSpeed);

        economy.game.world.Step(3.0);

        // A credit for each whole second of game time, the last perhaps still to come.
        const BigNumber credit(kOpeningProfit / 60);
        const BigNumber& credited = economy.Factory(1).TotalFactoryCoin();
        // The bounds come from the game clock, not from the 3 s step, so they hold at any scale.
        // At a game time of 10.4 s the total must lie between 9.4 and 10.4 credits, which ten
        // credits meet; the 1e-6 absorbs rounding in the clock.
        EXPECT_GE(credited, credit * (time.GameTime() - 1.0));
        EXPECT_LE(credited, credit * (time.GameTime() + 1e-6));
    }
}

TEST(FactoryManager, OffScreenCreditFollowsAnUpgradeBoughtMeanwhile) {
    EconomyFixture economy;
    economy.Factory(2).Unlock();
    economy.game.world.Step(1.0);
    ASSERT_TRUE(AmountNear(economy.Factory(1).TotalFactoryCoin(), kOpeningProfit / 60));

    // The second credit must use the new speed: one opening credit plus one doubled credit make
    // three. A rate fixed when factory 1 left the screen would give two.
    economy.SetUnit(11, 2); // 22 coins: the profit doubles
    economy.game.world.Step(1.0);

    EXPECT_TRUE(AmountNear(economy.Factory(1).TotalFactoryCoin(), kOpeningProfit / 60 * 3));
}

TEST(FactoryManager, CurrentFactoryIsTheHighestUnlocked) {
    EconomyFixture economy;
    EXPECT_EQ(economy.Scene().CurFactoryID(), 1);
    for (const int fid : {2, 3, 4})
        economy.Factory(fid).Unlock();
    EXPECT_EQ(economy.Scene().CurFactoryID(), 4);
    EXPECT_EQ(economy.factories->GetUnlockFactory(), 4);
    // Leaves 1, 2 and 4 unlocked. The answer must stay 4, so neither the number of unlocked
    // factories, now 3, nor the first gap may decide it.
    economy.Factory(3).SetIsUnlock(false);
    economy.factories->UpdateCurFactoryID();
    EXPECT_EQ(economy.Scene().CurFactoryID(), 4);
}

TEST(FactoryManager, GameOverPageNeedsEveryLineAtItsTopAndThreeTopUnits) {
    struct Case {
        int topUnits, chefLevel;
        bool shown;
    };
    for (const Case c : {Case{2, 3, false}, Case{3, 3, true}, Case{3, 2, false}}) {
        SCOPED_TRACE(c.topUnits);
        EconomyFixture economy;
        FactoryData& last = economy.Factory(EconomyFixture::LastFactory);
        last.SetCurWaiterLevel(3);
        last.SetCurGuestLevel(3);
        last.SetCurChefLevel(c.chefLevel);
        // Units up to topUnits get level 24, the top; the others stop one level short at 23.
        for (int k = 1; k <= 3; ++k)
            economy.Unit(EconomyFixture::LastFactoryUnit(k)).SetLevel(k <= c.topUnits ? 24 : 23);

        // Sent twice because each passing check requests the page again: two requests are
        // expected, or none when a condition fails.
        economy.game.bus.Broadcast(ObserverConfig::check_game_is_over);
        economy.game.bus.Broadcast(ObserverConfig::check_game_is_over);

        const PageNameList shownTwice{PageConfig::PageGameOverTip, PageConfig::PageGameOverTip};
        EXPECT_EQ(PageRequestNames(), c.shown ? shownTwice : PageNameList{});
    }
}

TEST(FactoryManager, NoonClearsEveryFactorysTimedProfit) {
    EconomyFixture economy;
    economy.Factory(1).SetIsReceiveTimeProfit(true);
    // Factory 1 is the highest unlocked one in a fresh fixture, so 7 is still locked and the noon
    // reset must reach it too.
    economy.Factory(7).SetIsReceiveTimeProfit(true);

    GameManager::OnCrossDailyOr12.Emit();

    EXPECT_FALSE(economy.Factory(1).IsReceiveTimeProfit());
    EXPECT_FALSE(economy.Factory(7).IsReceiveTimeProfit());
}

TEST(FactoryManager, ClearingTheCurrentFactoryDeletesOnlyItsUnitsAndLevels) {
    EconomyFixture economy;
    economy.Factory(2).Unlock();
    economy.Factory(2).SetCurChefLevel(3);
    economy.Factory(1).SetCurChefLevel(3);
    economy.Unit(22).SetLevel(5);
    economy.Unit(12).SetLevel(5);

    economy.factories->ClearCurFactoryUnitData();

    // The store is read directly because the data must be deleted, not just reset. Factory 2 loses
    // its unit and chef levels but keeps its unlock flag, and the same kinds of keys for factory 1
    // show that the clearing stops at the current factory.
    const engine::PrefsStore& store = economy.game.Store();
    EXPECT_FALSE(store.HasKey("KELMAR2_UnitData_level_22_0"));
    EXPECT_FALSE(store.HasKey("KELMAR2_curChefLevel_2_0"));
    EXPECT_TRUE(store.HasKey("KELMAR2_FactoryData_isUnlock_2_0"));
    EXPECT_TRUE(store.HasKey("KELMAR2_UnitData_level_12_0"));
    EXPECT_TRUE(store.HasKey("KELMAR2_curChefLevel_1_0"));
}

} // namespace

// Once the interface is measured, every floor's lock panel takes its size; a floor without one is left alone.
TEST(FactoryManager, FixFactoryUISizesEveryFloorsLockPanelToTheInterface) {
    FloorFixture floors;
    FactoryItem& second = floors.AddFloor(2, {21, 22});
    FactoryItem& third = floors.AddFloor(3, {31});
    engine::GameObject& lock = floors.economy.game.world.GetWorld().CreateGameObject("lock", &second.GetTransform());
    engine::RectTransform& panel = lock.AddComponent<engine::RectTransform>();
    // Starts at a size unlike the interface's, so that the final check can only pass if the panel
    // was resized.
    panel.SetSize({100, 100});
    second.UIItem = &lock;
    third.UIItem = nullptr;
    floors.StepFloors(0.02);

    // FixFactoryUI takes no size as an argument, so these statics must hold the measured size
    // before the call.
    GameUI::GameUIWidth = 720;
    GameUI::GameUIHeight = 1384;
    floors.economy.factories->FixFactoryUI();

    EXPECT_EQ(panel.Size(), (engine::Vector2{720, 1384}));
}
