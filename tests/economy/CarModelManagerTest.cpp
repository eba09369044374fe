/*
 * These tests run CarModelManager inside a started game: granting copies, raising stars and
 * levels, activating groups, dispatching managers to units and showing what was obtained. A test
 * usually builds a fresh ManagerFixture, acts through its managers or by a broadcast on the bus,
 * then compares the stored data, the recorded events and messages, and the factories' coin speed.
 * A manager needs a copy before it can be dispatched. Recorded lists are often cleared after the
 * set-up, so that a comparison covers only the action under test.
 */
#include "economy/CarModelManager.h"

#include "core/GlobalData.h"
#include "core/LocalSave.h"
#include "engine/platform/Log.h"
#include "engine/store/MemoryPrefsStore.h"
#include "engine/ui/Text.h"
#include "tests/economy/Amounts.h"
#include "tests/economy/ManagerFixture.h"
#include "ui/effects/FullScreenEffect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fmt/format.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Factory 1 at its opening levels sells only unit 11, at 11 coins; its staff factor is 6.10213.
constexpr double kOpeningFactor = 6.10213;

// A store over saves that outlive one game, as the disk's do.
class SharedStore : public engine::PrefsStore {
public:
    // Keeps a reference, not a copy, so the saves must outlive each game that uses them. The game
    // owns and destroys this wrapper, while the data stays with the caller for the next game.
    explicit SharedStore(engine::MemoryPrefsStore& saves) : saves(saves) {}
    bool HasKey(const std::string& key) const override { return saves.HasKey(key); }
    int GetInt(const std::string& key, int fallback) const override { return saves.GetInt(key, fallback); }
    float GetFloat(const std::string& key, float fallback) const override { return saves.GetFloat(key, fallback); }
    std::string GetString(const std::string& key, const std::string& fallback) const override {
        return saves.GetString(key, fallback);
    }
    void SetInt(const std::string& key, int value) override { saves.SetInt(key, value); }
    void SetFloat(const std::string& key, float value) override { saves.SetFloat(key, value); }
    void SetString(const std::string& key, const std::string& value) override { saves.SetString(key, value); }
    void DeleteKey(const std::string& key) override { saves.DeleteKey(key); }
    void DeleteAll() override { saves.DeleteAll(); }
    void Save() override { saves.Save(); }

private:
    engine::MemoryPrefsStore& saves;
};

int Count(const std::vector<std::string>& events, const std::string& event) {
    return static_cast<int>(std::ranges::count(events, event));
}

// Stars come from the running total of copies: the first copy gives star 1 and two more, 3 in
// total, give star 2. The fourth copy leaves the star unchanged. Event 34:24 comes before 34:23,
// and 34:23 is raised only when the count leaves zero.
TEST(CarModelManager, GrantedCopiesAreStoredAndRaiseTheStars) {
    ManagerFixture game;
    game.game.events.Clear();

    game.managers->AddModel(1);
    EXPECT_EQ(game.Manager(1).CollectNum(), 1);
    EXPECT_EQ(game.managers->GetModelStar(1), 1);
    EXPECT_EQ(game.game.events.Events(), (std::vector<std::string>{"34:24", "34:23"}));

    game.managers->AddModel(1, 2); // 1 + 2 copies reach the second star
    game.managers->AddModel(1);
    EXPECT_EQ(game.Manager(1).CollectNum(), 4);
    EXPECT_EQ(game.managers->GetModelStar(1), 2);
    EXPECT_EQ(Count(game.game.events.Events(), "34:23"), 1) << "only the first copy unlocks a manager";
    EXPECT_EQ(game.managers->GetUnlockModelNum(), 1);
    EXPECT_EQ(game.managers->GetStarModelNum(2), 1);
    EXPECT_EQ(game.managers->GetManagerTotleNum(), 4);
}

TEST(CarModelManager, FirstGrantOfSeveralCopiesUnlocksOnce) {
    ManagerFixture game;
    // Drops what the fixture's start recorded, so the exact comparison below sees this grant
    // alone.
    game.game.events.Clear();

    game.managers->AddModel(2, 3);

    EXPECT_EQ(game.game.events.Events(), (std::vector<std::string>{"34:24", "34:23"}));
    EXPECT_EQ(game.managers->GetModelStar(2), 2);
}

// A grant of no copies stores and announces the count it leaves; one that would take copies, or names an unknown
// manager, changes nothing.
TEST(CarModelManager, GrantsOfNoCopiesAnnounceTheCountAndNoneTakesCopiesAway) {
    ManagerFixture game;
    game.managers->AddModel(1, 2);
    game.game.events.Clear();

    game.managers->AddModel(1, 0);
    EXPECT_EQ(game.game.events.Events(), std::vector<std::string>{"34:24"});
    game.game.events.Clear();
    game.managers->AddModel(1, -2);
    game.managers->AddModel(99);

    EXPECT_EQ(game.Manager(1).CollectNum(), 2);
    EXPECT_TRUE(game.game.events.Events().empty());
}

// The coin steps out of levels 1, 2 and 3 cost 100, 200 and 400, the one out of level 4 costs
// diamonds, and those out of 5, 6 and 7 cost 100, 500 and 200. An offer adds up steps until one is
// unaffordable or costs diamonds. With 350 coins at level 1, 100 + 200 = 300 fits and adding 400
// does not, so the offer is two levels for 300.
TEST(CarModelManager, OneKeyOfferIsTheRunOfStepsTheCoinsBuyInOrder) {
    struct Case {
        const char* name;
        int level;
        double coins;
        int levels;
        double price;
    };
    const Case cases[] = {
        {"two of 100, 200, 400", 1, 350, 2, 300},
        {"all three", 1, 700, 3, 700},
        {"not even the first", 1, 99, 0, 0},
        {"the next step costs diamonds", 4, 10000, 0, 0},
        {"stops at the step it cannot pay, not buying the cheaper one after it", 5, 350, 1, 100},
        {"past the diamond step, all of 100, 500, 200", 5, 800, 3, 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManagerFixture game;
        game.managers->AddModel(1);
        // The second argument is a number of levels to add, not a target. A manager starts at
        // level 1, so level 5 needs 4.
        game.managers->UpgradeManager(1, c.level - 1);
        game.Scene().SetCoin(BigNumber(c.coins)); // a coin change recomputes every offer

        EXPECT_EQ(game.Manager(1).CanUpgradeLevelNum, c.levels);
        EXPECT_TRUE(AmountNear(game.Manager(1).CanUpgradeCoin, c.price));
    }
}

TEST(CarModelManager, NoOfferWithoutCopiesOrAtTheTopLevel) {
    ManagerFixture game;
    // Enough coins for all the steps, so the missing offer can only come from having no copy.
    game.Scene().SetCoin(BigNumber(100000.0));
    EXPECT_EQ(game.Manager(2).CanUpgradeLevelNum, 0);

    game.managers->AddModel(2);
    // Asking for 100 levels stops at the top level, 8.
    game.managers->UpgradeManager(2, 100);
    // Capturing starts after the upgrade, so the message found below comes from this one
    // recomputation. At level 8 it looks for row 9, finds none, logs that and leaves the offer at
    // zero.
    engine::LogCapture capture;
    game.managers->UpdateManagerCanUpgradeCoin(2);

    EXPECT_EQ(game.Manager(2).ModelLevel(), 8);
    EXPECT_EQ(game.Manager(2).CanUpgradeLevelNum, 0);
    EXPECT_TRUE(capture.Contains("Can't get carModelUpgrade meta info with ID: 9"));
}

// The purchase follows the coins held at the tap, not those held when the offer was first shown.
// In the second case 700 coins offered three levels, but the 350 left buy only two: 100 + 200 =
// 300, leaving 50.
TEST(CarModelManager, OneKeyLevelUpPaysTheOfferOfTheCoinsAtTheTap) {
    struct Case {
        const char* name;
        double coinsSeen;  // the coins when the offer was shown
        double coinsAtTap; // the coins when it is bought
        int levelAfter;
        double coinsAfter;
    };
    const Case cases[] = {
        {"coins enough for two steps", 350, 350, 3, 50},
        {"coins spent since the offer of three: two are bought", 700, 350, 3, 50},
        {"coins short of the first step", 99, 99, 1, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManagerFixture game;
        game.managers->AddModel(1);
        game.Scene().SetCoin(BigNumber(c.coinsSeen));
        game.Scene().SetCoin(BigNumber(c.coinsAtTap));

        const int bought = game.managers->BuyOneKeyUpgrade(1);

        // The return value is the number of levels bought, 0 when the first step is too dear; in
        // that case the coins stay untouched.
        EXPECT_EQ(bought, c.levelAfter - 1);
        EXPECT_EQ(game.Manager(1).ModelLevel(), c.levelAfter);
        EXPECT_TRUE(AmountNear(game.Scene().Coin(), c.coinsAfter));
    }
}

TEST(CarModelManager, WholeOwnedGroupMayBeActivatedAndActiveGroupsRaiseTheProfit) {
    ManagerFixture game;
    // The first step costs 100, so 50 coins rule out a level-up offer and the red dot can only be
    // raised by a group.
    game.Scene().SetCoin(BigNumber(50.0)); // no level-up offer
    game.managers->AddModel(1);
    EXPECT_FALSE(game.managers->ModelGroupCanActive(1));
    EXPECT_EQ(game.sent.back(), "28:false");

    game.managers->AddModel(2);
    EXPECT_TRUE(game.managers->ModelGroupCanActive(1));
    EXPECT_EQ(game.sent.back(), "28:true") << "a group ready to activate raises the red dot";

    // Setting the flag marks the group as active; the broadcast then tells the listeners, and the
    // speed is read after both.
    game.managers->GetModelGroupData(1)->SetIsActive(true);
    game.game.bus.Broadcast(ObserverConfig::model_group_active, 1);

    // The group profit is a percentage: 10 turns the opening speed of 11 × kOpeningFactor into 1.1
    // times that. The red dot goes down because an active group no longer waits for activation.
    EXPECT_FLOAT_EQ(game.managers->GetModelGroupProfit(), 10.0f);
    EXPECT_TRUE(AmountNear(game.factories->CoinSpeed(), 11 * kOpeningFactor * 1.1));
    EXPECT_FALSE(game.managers->ChechRedDot());
}

// With manager 2 missing the group cannot raise the dot, so it follows the offer alone: 150 coins
// cover the first step of 100, 50 do not.
TEST(CarModelManager, CollectedManagerWithAnOfferKeepsTheRedDotUp) {
    ManagerFixture game;
    game.managers->AddModel(1); // its group also needs manager 2
    game.Scene().SetCoin(BigNumber(150.0));
    EXPECT_EQ(game.sent.back(), "28:true");

    game.Scene().SetCoin(BigNumber(50.0));
    EXPECT_EQ(game.sent.back(), "28:false");

    game.sent.clear();
    game.game.bus.Broadcast(ObserverConfig::manager_upgrade, 1);
    EXPECT_EQ(game.sent, (std::vector<std::string>{"28:false"})) << "a level announced checks the dot again";
}

// Both sides of the link must agree after a dispatch: the unit stores its manager's id and the
// manager stores its unit's id. In the first case A leaves 11 for 12 and B takes the place A left,
// so unit 11 ends with manager 2 and unit 12 with manager 1.
TEST(CarModelManager, DispatchWritesTheUnitAndTheManagerAndSwapsWithTheTargetsManager) {
    struct Case {
        const char* name;
        int aAt, bAt; // units 11 and 12 hold A (manager 1) and B (manager 2) before; 0: none
        int unit11, unit12;
        int aUnit, bUnit;
    };
    const Case cases[] = {
        {"A from unit 11 to B's unit 12: they swap", 11, 12, 2, 1, 12, 11},
        {"A from no unit to B's unit 12: B works nowhere", 0, 12, 0, 1, 12, 0},
        {"A from unit 11 to the empty unit 12: unit 11 empties", 11, 0, 0, 1, 12, 0},
        {"A to the unit it works at: nothing changes", 0, 0, 0, 1, 12, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManagerFixture game;
        game.managers->AddModel(1);
        game.managers->AddModel(2);
        game.Unit(12).SetIsUnlock(true);
        if (c.aAt) game.managers->SendCarModelToUnit(1, c.aAt);
        if (c.bAt) game.managers->SendCarModelToUnit(2, c.bAt);
        // Zero for both starting places marks the last case, where A is put on unit 12 first so
        // that the dispatch below targets the unit it already has.
        if (!c.aAt && !c.bAt) game.managers->SendCarModelToUnit(1, 12);
        // The dispatches of the set-up send messages too; clearing them leaves only those of the
        // broadcast.
        game.sent.clear();

        game.game.bus.Broadcast(ObserverConfig::manager_pai_qian, 1, 12);

        EXPECT_EQ(game.Unit(11).CarModelID(), c.unit11);
        EXPECT_EQ(game.Unit(12).CarModelID(), c.unit12);
        EXPECT_EQ(game.Manager(1).UnitID, c.aUnit);
        EXPECT_EQ(game.Manager(2).UnitID, c.bUnit);
        // The same three messages are expected in every case, even when the manager already works
        // at the target unit.
        EXPECT_EQ(game.sent, (std::vector<std::string>{"36_1:170", "41:1,12", "42:1,12"}));
    }
}

// A dispatch reports the old speed next to the refreshed one. Before it, unit 11 sells at 11;
// afterwards the level-1 bonus of 100 is added first and the two-star 20 % applies to the sum,
// giving 111 × 1.2 = 133.2, times kOpeningFactor.
TEST(CarModelManager, DispatchResultCarriesTheSpeedOfBeforeTheRefresh) {
    ManagerFixture game;
    game.managers->AddModel(1, 3); // two stars: +20 %
    const BigNumber before = game.factories->CoinSpeed();

    game.game.bus.Broadcast(ObserverConfig::manager_pai_qian, 1, 11);

    // Unit 11 sells (11 + 100) × 1.2 with the level-1 manager.
    const double after = 111 * 1.2 * kOpeningFactor;
    EXPECT_TRUE(AmountNear(before, 11 * kOpeningFactor));
    ASSERT_EQ(game.oldSpeeds.size(), 1u);
    // Compared exactly, since the old speed has to be the very value read before the dispatch. The
    // computed speeds are only compared as near.
    EXPECT_EQ(game.oldSpeeds[0], before);
    ASSERT_EQ(game.speedsSeen.size(), 2u);
    EXPECT_TRUE(AmountNear(game.speedsSeen[0], after)) << "the profit is recomputed on the refresh";
    EXPECT_TRUE(AmountNear(game.speedsSeen[1], after));
}

// The level bonus is added to the unit's own price before the star percentage multiplies the sum.
// In the last case 6 copies make three stars and 2 added levels make level 3, so the price is (11
// + 300) × 1.3 = 404.3. The columns copies and levels are amounts to grant, not the resulting
// stars and level.
TEST(CarModelManager, DispatchedManagersLevelAndStarsPriceItsUnit) {
    struct Case {
        const char* name;
        int copies, levels;
        double unitPrice;
    };
    const Case cases[] = {
        {"level 1, one star (+10 %)", 1, 0, (11 + 100) * 1.1},
        {"level 1, two stars (+20 %)", 3, 0, (11 + 100) * 1.2},
        {"level 3, three stars (+30 %)", 6, 2, (11 + 300) * 1.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManagerFixture game;
        game.managers->AddModel(1, c.copies);
        game.managers->UpgradeManager(1, c.levels);
        game.managers->SendCarModelToUnit(1, 11);

        EXPECT_TRUE(AmountNear(game.factories->CoinSpeed(), c.unitPrice * kOpeningFactor));
    }
}

TEST(CarModelManager, ManagerWithoutCopiesOrUnknownIdsAreNotDispatched) {
    ManagerFixture game;
    engine::LogCapture capture;

    // The order matters: this call has to come before the grant, so that it fails for want of a
    // copy. The next dispatch then has a valid manager and fails on the unit, and the last one
    // fails on the manager.
    game.managers->SendCarModelToUnit(1, 11);
    game.managers->AddModel(1);
    game.managers->SendCarModelToUnit(1, 999);
    game.managers->SendCarModelToUnit(99, 11);

    EXPECT_EQ(game.Unit(11).CarModelID(), 0);
    EXPECT_EQ(game.Manager(1).UnitID, 0);
    // Message 41 goes with a dispatch, so its absence shows that none of the three refused calls
    // announced one.
    EXPECT_TRUE(std::ranges::none_of(game.sent, [](const std::string& e) { return e.starts_with("41"); }));
    EXPECT_TRUE(capture.Contains("Manager 1 has no copy"));
}

// The order is ascending, weakest first. Managers 3 and 2 are both at level 1, but 3 has one star
// and 2 has three (6 copies), so 3 leads. Manager 1 has a single star too, yet comes last because
// it is at level 2.
TEST(CarModelManager, DispatchOrderIsLevelThenStarsThenId) {
    ManagerFixture game;
    game.managers->AddModel(3, 1);
    game.managers->AddModel(2, 6);
    game.managers->AddModel(1, 1);
    game.managers->UpgradeManager(1);
    // Gives manager 3 a unit beforehand, so that its removal by the one-key dispatch can be seen
    // below.
    game.managers->SendCarModelToUnit(3, 11);

    std::vector<int> ids;
    for (const CarModelData* data : game.managers->HandleOneKeyPaiqian())
        ids.push_back(data->ID);

    EXPECT_EQ(ids, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(game.Manager(3).UnitID, 0) << "the one-key dispatch takes every manager off its unit first";
}

// Managers are taken in dispatch order and units from the highest eligible one down, so manager 1
// goes to unit 12 and manager 2 to unit 11. Manager 1 starts on unit 11, which shows that earlier
// placements do not hold.
TEST(CarModelManager, OneKeyDispatchFillsTheEligibleUnitsFromTheLastOne) {
    ManagerFixture game;
    game.managers->AddModel(1);    // level 1, one star: first in the order
    game.managers->AddModel(2, 3); // level 1, two stars
    game.Unit(11).SetLevel(1);
    game.Unit(12).SetLevel(1);
    game.Unit(12).SetIsUnlock(true);
    game.managers->SendCarModelToUnit(1, 11);
    game.sent.clear();

    // Units 13 (locked) and those of the locked factories 2 and 10 are passed over.
    const std::vector<std::string> lines = game.units->HandleOneKeyPaiqian();

    EXPECT_EQ(lines, (std::vector<std::string>{"<color=#B74123>m1</color>被派遣到f1的<color=#B74123>p12a</color>！",
                                               "<color=#B74123>m2</color>被派遣到f1的<color=#B74123>p11a</color>！"}));
    EXPECT_EQ(game.Unit(12).CarModelID(), 1);
    EXPECT_EQ(game.Unit(11).CarModelID(), 2);
    EXPECT_EQ(game.Manager(1).UnitID, 12);
    EXPECT_EQ(game.Manager(2).UnitID, 11);
    // The whole batch is announced by a single message with zeros in place of a manager and a
    // unit, not by one message per dispatch.
    EXPECT_EQ(game.sent, (std::vector<std::string>{"41:0,0"}));
    // A = ((11 + 100) × 1.2 + (12 + 100) × 1.1) / 2
    EXPECT_TRUE(AmountNear(game.factories->CoinSpeed(), (133.2 + 123.2) / 2 * kOpeningFactor));
}

TEST(CarModelManager, StateAndDispatchSurviveARestart) {
    engine::MemoryPrefsStore saves;
    {
        // The inner scope destroys the first game before the second is built. Only the saves carry
        // over, so what the second one knows was read back from them.
        ManagerFixture game(std::make_unique<SharedStore>(saves));
        game.managers->AddModel(1, 3);
        game.managers->UpgradeManager(1, 2);
        game.managers->GetModelGroupData(2)->SetIsActive(true);
        game.managers->SendCarModelToUnit(1, 11);
    }
    ManagerFixture game(std::make_unique<SharedStore>(saves));

    EXPECT_EQ(game.Manager(1).CollectNum(), 3);
    EXPECT_EQ(game.Manager(1).ModelLevel(), 3);
    EXPECT_TRUE(game.managers->GetModelGroupData(2)->IsActive());
    EXPECT_FALSE(game.managers->GetModelGroupData(1)->IsActive());
    EXPECT_EQ(game.Manager(1).UnitID, 11) << "the manager learns its unit from the unit's stored manager";
    // Unit 11 sells (11 + 300) × 1.2; group 2 adds 20 %.
    EXPECT_TRUE(AmountNear(game.factories->CoinSpeed(), 311 * 1.2 * kOpeningFactor * 1.2));
}

// Changing the scene id and calling Init again loads the other scene's data. Copies and level are
// back at 0 and 1 there, while the activation of group 2 is still found.
TEST(CarModelManager, CopiesAndLevelsAreKeptPerSceneWhileGroupsAreShared) {
    ManagerFixture game;
    game.managers->AddModel(1, 3);
    game.managers->UpgradeManager(1, 2);
    game.managers->GetModelGroupData(2)->SetIsActive(true);

    GlobalData::SetCurGameSceneID(2);
    game.managers->Init();

    EXPECT_EQ(game.Manager(1).CollectNum(), 0);
    EXPECT_EQ(game.Manager(1).ModelLevel(), 1);
    EXPECT_TRUE(game.managers->GetModelGroupData(2)->IsActive());
}

TEST(CarModelManager, StoredLevelAboveTheTopIsLowered) {
    ManagerFixture game;
    // The key joins the manager's id and the current scene's id. The value is written after the
    // fixture has loaded its data, so Init must run again to pick it up and lower 40 to the top
    // level, 8.
    LocalSave::SaveData_int(fmt::format("KELMAR2_modelLevel_1_{}", GlobalData::CurGameSceneID()), 40);

    game.managers->Init();

    EXPECT_EQ(game.Manager(1).ModelLevel(), 8);
}

// A single copy shows just the name, and several copies add the number, as in X3. A list of one
// reads like a single copy, while a longer list gives the number of managers instead of names,
// with one picture for each.
TEST(CarModelManager, ShowcasesNameTheObtainedManagersAndEndWithTheirCallback) {
    struct Case {
        const char* name;
        std::vector<int> ids;
        int num; // 0: the several-manager form
        std::vector<std::string> photos;
        std::string text;
    };
    const Case cases[] = {
        {"one copy", {1}, 1, {"manager_p_1"}, "获得经理<color=#ffaa00>m1</color>"},
        {"three copies", {2}, 3, {"manager_p_2"}, "获得经理<color=#ffaa00>m2</color>X3"},
        {"a list of one", {3}, 0, {"manager_p_3"}, "获得经理<color=#ffaa00>m3</color>"},
        {"a list of two", {1, 3}, 0, {"manager_p_1", "manager_p_3"}, "获得<color=#ffaa00>2</color>个经理"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManagerFixture game;
        bool ended = false;
        const auto end = [&ended] { ended = true; };
        if (c.num > 0)
            game.managers->PlayModelFlyEffect(c.ids.front(), c.num, end);
        else
            game.managers->PlayModelsFlyEffect(c.ids, end);

        const FullScreenEffect* showcase = ShownShowcase();
        // Stops the test here when nothing is shown, since the lines below dereference the
        // pointer.
        ASSERT_NE(showcase, nullptr);
        EXPECT_EQ(ShownPictures(*showcase), c.photos);
        EXPECT_EQ(showcase->text_title->GetText(), c.text);
        // The callback must not run when the showcase opens, only once it has finished; by then
        // the showcase is gone as well.
        EXPECT_FALSE(ended);
        game.game.world.Step(3);
        EXPECT_TRUE(ended);
        EXPECT_EQ(ShownShowcase(), nullptr);
    }
}

// A missing table row is logged by id, and no showcase is left standing without a picture or name.
TEST(CarModelManager, ShowcaseOfAManagerWithoutARowShowsNothing) {
    ManagerFixture game;
    engine::LogCapture capture;

    game.managers->PlayModelFlyEffect(99, 1, [] {});

    EXPECT_EQ(ShownShowcase(), nullptr);
    EXPECT_TRUE(capture.Contains("Can't get carModel meta info with ID: 99"));
}

} // namespace
