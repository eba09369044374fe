/*
 * Buys unit levels through UnitUpgrade and checks coins, level, callback, bus events, floor looks,
 * sounds and page requests around that one call. RecordingFloor and UnitEvents write down what
 * reaches them in order, so tests can compare whole sequences. Where set-up would add its own
 * traffic, the fixture's event record is cleared just before the upgrade. The remaining tests
 * cover the read side: names, icons, counts and the income derived from the levels.
 */
#include "economy/FactoryUnitManager.h"

#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "core/SoundController.h"
#include "economy/IFactoryFloor.h"
#include "engine/audio/ClipLengths.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/components/AudioSystem.h"
#include "engine/platform/Log.h"
#include "tests/economy/Amounts.h"
#include "tests/economy/EconomyFixture.h"
#include "ui/pages/PageConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Stands in for a factory floor and notes each look change as text, such as "top 12", so the order
// and the unit are both checked.
class RecordingFloor : public IFactoryFloor {
public:
    int FactoryID() const override { return factoryID; }
    bool IsPause() const override { return false; }
    void UpgradeUnitItem_top(int unitID) override { calls.push_back("top " + std::to_string(unitID)); }
    void UpgradeUnitItem_bottom(int unitID) override { calls.push_back("bottom " + std::to_string(unitID)); }

    int factoryID = 0;
    std::vector<std::string> calls;
};

// A sound controller whose level-up clip exists.
engine::RecordingAudioBackend& AddSoundController(engine::World& world) {
    engine::ClipLengths lengths;
    lengths.Set("sound/level_up", 0.5);
    auto backend = std::make_unique<engine::RecordingAudioBackend>(lengths);
    // The reference is taken before the move. Afterwards the world's audio system owns the
    // backend, so the returned reference is good only as long as that system lives.
    engine::RecordingAudioBackend& recording = *backend;
    engine::AudioSystem::Install(world, std::move(backend));
    world.CreateGameObject("Sound").AddComponent<SoundController>();
    return recording;
}

// unit_change and unit_topLevel_change, in order, as "15:fid:uid" and "16:fid".
struct UnitEvents {
    // The handlers capture this and append to events, so the recorder must not be copied or moved.
    // Tests create it after the economy, which makes it go away first, while the bus still exists.
    explicit UnitEvents(ObserverManager& bus) {
        subscriptions.push_back(bus.AddListener(ObserverConfig::unit_change, [this](const int& fid, const int& uid) {
            events.push_back("15:" + std::to_string(fid) + ":" + std::to_string(uid));
        }));
        subscriptions.push_back(bus.AddListener(ObserverConfig::unit_topLevel_change, [this](const int& fid) {
            events.push_back("16:" + std::to_string(fid));
        }));
    }
    std::vector<Subscription> subscriptions;
    std::vector<std::string> events;
};

TEST(FactoryUnitManager, LevelUpWithEnoughCoinsPaysFirstThenRaisesAndAnnounces) {
    EconomyFixture economy;
    economy.SetUnit(12, 3);
    economy.Scene().SetCoin(BigNumber(480.0)); // exactly the cost of 12's step out of level 3
    economy.Scene().SetCurShowFactoryID(2);    // another factory on screen
    UnitEvents unitEvents(economy.game.bus);
    economy.game.events.Clear();
    bool called = false;

    economy.units->UnitUpgrade(12, false, [&] { called = true; });

    // Zero left over shows that coins equal to the cost are enough; the check is not a strict
    // "more than".
    EXPECT_EQ(economy.Scene().Coin(), BigNumber::Zero);
    EXPECT_EQ(economy.Unit(12).Level(), 4);
    EXPECT_TRUE(called);
    // Compared in order: event 6 has to come before achi_check 13.
    EXPECT_EQ(economy.game.events.Events(), (std::vector<std::string>{"6", "34:13"}));
    // Names factory 1 although factory 2 is on screen, so the id comes from the unit and not from
    // the view.
    EXPECT_EQ(unitEvents.events, std::vector<std::string>{"15:1:12"});
    EXPECT_TRUE(PageRequests().empty());
}

TEST(FactoryUnitManager, LevelUpShortOfCoinsChangesNothingAndOffersTheSponsorWhileTheDailyCountAllows) {
    struct Case {
        int dailyCount;
        bool offersIncome;
    };
    // 4 is the last daily count that still brings an income offer and 5 the first that does not;
    // the page itself is requested in each case.
    for (const Case c : {Case{0, true}, Case{4, true}, Case{5, false}}) {
        SCOPED_TRACE(c.dailyCount);
        EconomyFixture economy;
        GlobalData::SetDailyCoinNotEnoughReceiveNum(c.dailyCount);
        economy.SetUnit(12, 3);
        // One coin less than the 480 that level 3 costs.
        economy.Scene().SetCoin(BigNumber(479.0));
        UnitEvents unitEvents(economy.game.bus);
        economy.game.events.Clear();
        bool called = false;

        economy.units->UnitUpgrade(12, true, [&] { called = true; });

        EXPECT_EQ(economy.Unit(12).Level(), 3);
        EXPECT_TRUE(AmountNear(economy.Scene().Coin(), 479));
        EXPECT_FALSE(called);
        EXPECT_TRUE(economy.game.events.Events().empty());
        EXPECT_TRUE(unitEvents.events.empty());
        const auto requests = PageRequests();
        ASSERT_EQ(requests.size(), 1u);
        const auto& request = requests.front();
        EXPECT_EQ(request.name, PageConfig::PageCoinNotEnough);
        if (!c.offersIncome) {
            EXPECT_TRUE(request.args.empty());
            // Without an offer the request has no argument to inspect.
            continue;
        }
        ASSERT_EQ(request.args.size(), 1u);
        // get_if gives null when the argument holds another type, so the assertion below stops the
        // case before the value is read.
        const BigNumber* income = std::get_if<BigNumber>(&request.args.front());
        ASSERT_NE(income, nullptr);
        // 300 s at the factory's profit: A = (11 + 36) / 2, K = 6.10213.
        EXPECT_TRUE(AmountNear(*income, 23.5 * 6.10213 * 5));
    }
}

TEST(FactoryUnitManager, TopLevelSendsTheUnitChangeThenTheTopLevelChangeOfItsOwnFactory) {
    EconomyFixture economy;
    // One level below the top, 24, so a single upgrade reaches it.
    economy.Unit(22).SetLevel(23);
    economy.Scene().SetCoin(BigNumber(1e6));
    UnitEvents unitEvents(economy.game.bus);

    economy.units->UnitUpgrade(22, false, nullptr);

    EXPECT_EQ(unitEvents.events, (std::vector<std::string>{"15:2:22", "16:2"}));
    EXPECT_EQ(economy.units->GetTopLevelUnitNum(2), 1);
    economy.game.events.Clear();
    // At 24 there is no next level, so this second call leaves the level alone and sends no
    // events.
    economy.units->UnitUpgrade(22, false, nullptr);
    EXPECT_EQ(economy.Unit(22).Level(), 24);
    EXPECT_TRUE(economy.game.events.Events().empty());
}

TEST(FactoryUnitManager, NewStageShowsOnTheStationOnlyWithTheStageStepLook) {
    struct Case {
        const char* name;
        int from;
        // Passed on to UnitUpgrade. The last case takes a real stage step with the flag off, and
        // floor and sound then stay untouched.
        bool isUpgradeStage;
        std::vector<std::string> floorCalls;
        int productChecks; // achi_check 13: one from the unlock, one more for a new base
        std::vector<std::string> sounds;
    };
    const std::vector<std::string> levelUp{"sound/level_up"};
    // The bought level decides the stage: from 2 the unit reaches level 3 and stage 2, from 4 it
    // reaches level 5 and stage 3, while from 1 to 2 the stage stays. The first step changes the
    // bottom of the station, the second the top.
    const Case cases[] = {
        {"stage 1 to 2: a new base", 2, true, {"bottom 12"}, 2, levelUp},
        {"stage 2 to 3: a new product", 4, true, {"top 12"}, 1, levelUp},
        {"stage kept", 1, true, {}, 1, {}},
        {"stage 1 to 2 without the look", 2, false, {}, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EconomyFixture economy;
        engine::RecordingAudioBackend& audio = AddSoundController(economy.game.world.GetWorld());
        auto& floor = economy.game.world.GetWorld().CreateGameObject("Floor1").AddComponent<RecordingFloor>();
        // Set before the floor is registered, so that it already answers with factory 1 when
        // AddFactoryItem receives it.
        floor.factoryID = 1;
        economy.factories->AddFactoryItem(floor);
        economy.SetUnit(12, c.from);
        economy.Scene().SetCoin(BigNumber(1e6));
        // Unlocking and funding the unit above can send events too; clearing here leaves only
        // those of the upgrade to be counted.
        economy.game.events.Clear();

        economy.units->UnitUpgrade(12, c.isUpgradeStage, nullptr);

        EXPECT_EQ(floor.calls, c.floorCalls);
        EXPECT_EQ(std::ranges::count(economy.game.events.Events(), "34:13"), c.productChecks);
        EXPECT_EQ(audio.Played(), c.sounds);
    }
}

TEST(FactoryUnitManager, UnitWithoutANextLevelIsNotBought) {
    EconomyFixture economy;
    economy.Unit(13).SetLevel(24);
    economy.Scene().SetCoin(BigNumber(1e6));
    engine::LogCapture capture;

    economy.units->UnitUpgrade(13, false, nullptr);
    // An id that no table row has ends like a unit at its top level: a log line with the id and no
    // payment.
    economy.units->UnitUpgrade(99, false, nullptr);

    EXPECT_EQ(economy.Unit(13).Level(), 24);
    EXPECT_TRUE(AmountNear(economy.Scene().Coin(), 1e6));
    EXPECT_TRUE(capture.Contains("UnitUpgrade: unit 13 has no next level to buy"));
    EXPECT_TRUE(capture.Contains("UnitUpgrade: unit 99 has no next level to buy"));
}

TEST(FactoryUnitManager, NamesIconsAndCountsFollowTheStages) {
    EconomyFixture economy;
    economy.SetUnit(12, 5); // stage 3: product 2
    economy.SetUnit(21, 3); // stage 2, but factory 2 is locked
    economy.Unit(13).SetCarModelID(1101);

    EXPECT_EQ(economy.units->GetCurUnitStage(12), 3);
    EXPECT_EQ(economy.units->GetUnitCurName(12), "p12b");
    EXPECT_EQ(economy.units->GetUnitCurName(11), "p11a");
    // A name that does not exist gives an empty string instead of failing.
    EXPECT_EQ(economy.units->GetUnitName(12, 2), "");
    EXPECT_EQ(economy.units->GetUnitIcon_curStage(12), "icon_product_12_2");
    // The product number is held to 1 to 3, so 0 becomes 1 and 5 becomes 3.
    EXPECT_EQ(FactoryUnitManager::GetUnitIcon(7, 0), "icon_product_7_1");
    EXPECT_EQ(FactoryUnitManager::GetUnitIcon(7, 5), "icon_product_7_3");
    EXPECT_TRUE(economy.units->UnitIsUnlock(12));
    // Reaching a stage is not enough: the unit's factory has to be unlocked as well.
    EXPECT_FALSE(economy.units->UnitIsUnlock(21));
    EXPECT_FALSE(economy.units->UnitIsUnlock(13));
    // Units 11 (stage 0) and 12 (product 2) of the one unlocked factory.
    EXPECT_EQ(economy.units->GetUnlockUnitProtuct(), 2);
    // Unit 13 is the only one given a car model here, and it is counted although the unit itself
    // is not unlocked.
    EXPECT_EQ(economy.units->GetUsedManagerNum(), 1);
    EXPECT_EQ(economy.units->GetCurUnitStage(99), 0);
}

} // namespace

// No floor is shown here to report the change, yet the income asked for at once prices the new level.
TEST(FactoryUnitManager, LevelUpPricesTheCoinsPerMinuteAtOnce) {
    EconomyFixture economy;
    economy.SetUnit(12, 3);
    // Works out the rate at level 3 first, so a value kept from before the upgrade would show up
    // below as unchanged income.
    economy.factories->CountMinuteProfit();
    const BigNumber before = economy.factories->GetIncome(60);
    economy.Scene().SetCoin(BigNumber(480.0));

    economy.units->UnitUpgrade(12, false, nullptr);

    ASSERT_EQ(economy.Unit(12).Level(), 4);
    EXPECT_GT(economy.factories->GetIncome(60), before);
    const BigNumber after = economy.factories->GetIncome(60);
    // A full recount must not move the figure, which shows that the upgrade had already left the
    // rate complete and not just higher.
    economy.factories->CountMinuteProfit();
    EXPECT_EQ(economy.factories->GetIncome(60), after);
}
