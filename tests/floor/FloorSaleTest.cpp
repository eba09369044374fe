/*
 * Runs guests, chefs and stars on a real sale floor and checks what each leaves behind in coins,
 * reputation, the star meter and the guest lists. The first test lets the floor play by itself
 * from queue to vehicle. Most of the others place a guest at unit 11's first spot with its tree
 * stopped, call the guest's methods directly and read the scene afterwards. Table-driven tests
 * build a new fixture for each case, but the tutorial stage, the frenzy flag and the random
 * generator are global, so a test has to set those it depends on.
 */
#include "core/BigNumber.h"
#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "economy/FactoryData.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "floor/FloorMoves.h"
#include "floor/GuestTasks.h"
#include "floor/LookPos.h"
#include "tests/floor/SaleFloorFixture.h"
#include "ui/effects/PiaoZi.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// Members are built before the constructor body runs, so the floor already exists when the seed is
// set. The seed therefore fixes the random draws made from the first step on, not those made while
// the floor was built.
class FloorSaleTest : public testing::Test {
protected:
    FloorSaleTest() { engine::Random::Global().Seed(7); }

    GameSceneData& Scene() { return sale.floors.economy.Scene(); }
    FactoryData& Data() { return *sale.floor->FData(); }
    // Returned by value, so a result stored before a sale stays a fixed baseline while the scene's
    // coins change.
    BigNumber Coins() { return Scene().Coin(); }

    SaleFloorFixture sale;
};

TEST_F(FloorSaleTest, AGuestQueuesBuysPaysTheSellPriceAndLeavesWithTheVehicle) {
    const BigNumber coins = Coins();
    const BigNumber total = Data().TotalFactoryCoin();
    const BigNumber price = sale.floors.economy.Unit(11).GetSellPrice();
    std::vector<GuestController*> paid;
    int sales = 0;
    // The listener writes to paid and sales by reference. Both are declared before the connection,
    // so they are destroyed after it.
    engine::Connection counting = sale.floors.economy.game.bus.AddListener(
        ObserverConfig::shangChe, [&](const int&, const int& unit, GuestController* const& guest) {
            EXPECT_EQ(unit, 11);
            paid.push_back(guest);
            ++sales;
        });
    // Guests come every few seconds; some look and leave. The first buyer's road ends with its vehicle.
    ASSERT_TRUE(sale.Until([&] { return sales > 0; }, 180));
    GuestController* buyer = paid.front();
    EXPECT_EQ(buyer->curGuestMood, EnGuestMood::finish);
    // The gain is measured against the number of broadcasts, not against one price, so the check
    // still holds if two guests pay before the wait ends: two sales must bring exactly twice the
    // price.
    EXPECT_EQ(Coins(), coins + price * static_cast<double>(sales));
    EXPECT_EQ(Data().TotalFactoryCoin(), total + price * static_cast<double>(sales));
    auto* cars = dynamic_cast<CarController_canting*>(sale.floor->carController.Get());
    ASSERT_TRUE(sale.Until([&] { return !cars->carList.empty(); }, 1));
    // The vehicle fetches the guest, both leave, and the guest goes back to its pool.
    ASSERT_TRUE(sale.Until([&] { return !buyer->GetGameObject().ActiveSelf(); }, 10));
    // The buyer pointer is still usable here because a guest that leaves is deactivated, not
    // destroyed. It is compared by address with the guests still listed.
    EXPECT_TRUE(std::ranges::none_of(sale.floor->guestList, [&](const auto& g) { return g.Get() == buyer; }));
    // Being rid of the guest is not enough: the controller must also drop the vehicle from its
    // list and clear its current one, or the next paid guest would meet leftover state.
    EXPECT_TRUE(sale.Until([&] { return cars->carList.empty() && !cars->curCar; }, 2));
}

} // namespace

namespace {

// A guest of the sale floor standing at unit 11's first spot, its tree stopped, ready to pay.
GuestController& GuestAtSpot(SaleFloorFixture& sale) {
    // Stopping the tree and pausing the guest keep it from acting by itself, so its mood changes
    // only through what the test calls.
    GuestController& guest = *sale.floor->BuildNewGuest();
    guest.StopBehaviorTree();
    guest.Pause();
    LookPos& spot = *sale.floor->unitItemList.front()->lookPosList.front();
    // The link between guest and spot has to be set on both sides. Each call uses the same first
    // spot, so a test that pays several guests in a row must clear the spot's Guest before asking
    // for the next one.
    guest.lookPos = &spot;
    spot.Guest = &guest;
    guest.curGuestMood = EnGuestMood::wait;
    return guest;
}

// Builds a price table with a single row, for unit 11, in which the levels 0 to 24 all cost "0".
// The opening literal leaves the row's brace open and the return closes it, giving {"id": 11,
// "lv0": "0", ... "lv24": "0"}.
std::string FreeSellTable() {
    std::string row = R"({"id": 11)";
    for (int level = 0; level <= 24; ++level)
        row += ", \"lv" + std::to_string(level) + "\": \"0\"";
    return R"({"itemList": [)" + row + "}]}";
}

} // namespace

TEST(GuestPayment, PaysByTheTutorialStagePriceScreenSecretaryAndFrenzy) {
    enum class Star { none, dropped, maybe, meter };
    // What becomes of the star: none means no star on the floor and an unchanged meter, dropped
    // exactly one on the floor, maybe some but not all of the payments, and meter one point
    // straight into the meter with nothing on the floor.
    struct Case {
        const char* name;
        int stage;
        bool freeUnit, shown, secretary, frenzy;
        // Both amounts are for one payment and are multiplied by the number of payments. They
        // differ in tutorial stages 2 and 3, where the player receives 50 coins but the factory's
        // own total does not move.
        int coins, factoryTotal;
        bool effects;
        Star star;
        // How far one payment moves the tutorial: stage 2 becomes 3 in the first case, but stays
        // at 2 when the secretary is there.
        int nextSteps;
    };
    // Unit 11 sells at 11 coins (level 0 pays its level 1 price).
    const Case cases[] = {
        {"tutorial 2: 50, effects off screen, star, next step", 2, false, false, false, false, 50, 0, true,
         Star::dropped, 1},
        {"tutorial 3: 50 and a star", 3, false, true, false, false, 50, 0, true, Star::dropped, 0},
        {"tutorial 2 with the secretary: a meter star", 2, false, false, true, false, 50, 0, true, Star::meter, 0},
        {"after the tutorial, shown", 11, false, true, false, false, 11, 11, true, Star::maybe, 0},
        {"after the tutorial, not shown: no effects", 11, false, false, false, false, 11, 11, false, Star::maybe, 0},
        {"a price of zero pays 50", 11, true, true, false, false, 50, 50, true, Star::maybe, 0},
        {"the secretary adds a meter star", 11, false, true, true, false, 11, 11, true, Star::meter, 0},
        {"no star during the frenzy", 11, false, true, false, true, 11, 11, true, Star::none, 0},
        {"no meter star during the frenzy", 11, false, true, true, true, 11, 11, true, Star::none, 0},
        {"tutorial 5 pays but drops none", 5, false, true, false, false, 11, 11, true, Star::none, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<std::string, std::string> tables;
        // Without this entry the map stays empty and the unit keeps its normal price of 11.
        if (c.freeUnit) tables["json/unitSellCoin"] = FreeSellTable();
        SaleFloorFixture sale(1, tables);
        GameSceneData& scene = sale.floors.economy.Scene();
        GlobalData::SetGuideStage(c.stage);
        // The paying guest belongs to factory 1, so showing factory 2 puts the payment off screen.
        scene.SetCurShowFactoryID(c.shown ? 1 : 2);
        scene.SetMishuTime(c.secretary ? 60 : 0);
        GameManager::IsCrizying = c.frenzy;
        sale.floors.economy.game.AddGuideManager();
        // A star may drop at 4 chances in 9: many payments show both outcomes.
        const int payments = c.star == Star::maybe ? 40 : 1;
        // Baselines are read after the case is set up and before the first payment, so only the
        // payments count towards the differences.
        const BigNumber coins = scene.Coin();
        const BigNumber total = sale.floor->FData()->TotalFactoryCoin();
        const int meter = scene.CurStarNum();
        for (int i = 0; i < payments; ++i) {
            GuestController& guest = GuestAtSpot(sale);
            guest.Jiezhang();
            // Frees the spot and sends the paid guest off, so the next round starts with an empty
            // spot and guests do not pile up on the floor.
            guest.lookPos->Guest.Reset();
            sale.floor->HandlGuestLeave(guest);
        }
        // The flag is static and outlives the fixture. Left set, it would carry the frenzy into
        // later tests that never touch it.
        GameManager::IsCrizying = false;

        // For a case with forty payments at 11 coins the gain must be 440, and for the zero price
        // 40 times 50, or 2000.
        EXPECT_EQ(scene.Coin().ToString(), (coins + BigNumber(c.coins * payments)).ToString());
        EXPECT_EQ(sale.floor->FData()->TotalFactoryCoin().ToString(),
                  (total + BigNumber(c.factoryTotal * payments)).ToString());
        const PiaoZi* price = sale.floors.economy.game.world.GetWorld().FindObjectOfType<PiaoZi>();
        EXPECT_EQ(price != nullptr, c.effects);
        if (price) {
            // The floating text shows a single payment, so it is compared with the amount for one
            // guest even after forty.
            EXPECT_EQ(price->text_piaoZi->GetText(), std::to_string(c.coins));
        }
        const int dropped = static_cast<int>(sale.floor->dropStarList.size());
        switch (c.star) {
        case Star::none:
            EXPECT_EQ(dropped, 0);
            EXPECT_EQ(scene.CurStarNum(), meter);
            break;
        case Star::dropped:
            EXPECT_EQ(dropped, 1);
            break;
        case Star::maybe:
            // About 18 of the forty payments should drop a star. With independent draws, forty
            // misses in a row have a chance of roughly 6 in 100 billion, so these loose bounds
            // hold without a fixed seed.
            EXPECT_GT(dropped, 0);
            EXPECT_LT(dropped, payments);
            break;
        case Star::meter:
            EXPECT_EQ(dropped, 0);
            EXPECT_EQ(scene.CurStarNum(), meter + 1);
            break;
        }
        EXPECT_EQ(GlobalData::GuideStage(), c.stage + c.nextSteps);
    }
}

TEST(GuestMoods, AnAngryLeaveCostsReputationOnlyOnceASecondFactoryIsUnlocked) {
    struct Case {
        const char* name;
        int curFactory, happy, expected;
    };
    const Case cases[] = {
        {"only factory 1: free", 1, 100, 100},
        {"factory 2 unlocked: one point", 2, 100, 99},
        {"never below zero", 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaleFloorFixture sale;
        GameSceneData& scene = sale.floors.economy.Scene();
        // This is the factory reached, not the one on screen, which the payment test sets with
        // SetCurShowFactoryID.
        scene.SetCurFactoryID(c.curFactory);
        scene.SetHappy(c.happy);
        GuestController& guest = GuestAtSpot(sale);
        guest.Angry();
        // The reputation is read only after both calls, so the test fixes the cost of the whole
        // angry leave and not which step takes the point.
        guest.Disappoint_angle();
        EXPECT_EQ(guest.curGuestMood, EnGuestMood::disappoint);
        EXPECT_EQ(scene.Happy(), c.expected);
    }
}

TEST(GuestMoods, AGuestPaidWithinTheTwoSecondsAfterSoothingStaysPaid) {
    SaleFloorFixture sale;
    GuestController& guest = GuestAtSpot(sale);
    guest.Angry();
    guest.OnClick(); // soothed: it waits at once and orders
    EXPECT_EQ(guest.curGuestMood, EnGuestMood::wait);
    sale.floors.StepFloors(0.5);
    guest.Jiezhang();
    // Soothing schedules a new order 2 s after the tap, and the guest pays at 0.5 s. Stepping on
    // to 3.5 s passes that moment, so a late order that put the guest back to waiting would show
    // here.
    sale.floors.StepFloors(3);
    EXPECT_EQ(guest.curGuestMood, EnGuestMood::satisfied);
}

// The angry guest's linger ends with a soothing tap: its wait, and the 15 to 30 s to anxious, start at the tap.
// (Some guests leave without wanting anything, 3 in 10; they are skipped.)
TEST(GuestMoods, ASoothingTapDuringTheAngryLingerStartsTheAnxiousWaitAtOnce) {
    int measured = 0;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        // Seeded before the fixture is built, so each round replays the same guest from the
        // floor's construction on.
        engine::Random::Global().Seed(seed);
        SaleFloorFixture sale(0);
        sale.StopSpawning();
        GlobalData::SetGuideStage(11);
        GuestController& guest = *sale.floor->BuildNewGuest();
        if (!sale.Until([&] { return guest.curGuestMood == EnGuestMood::angry; }, 60)) continue;
        ++measured;
        // A tenth of a second puts the tap well inside the 5 s linger, before the guest would
        // leave.
        sale.floors.StepFloors(0.1);
        guest.OnClick();
        ASSERT_EQ(guest.curGuestMood, EnGuestMood::wait);
        const double tapped = sale.floors.economy.game.world.GetWorld().GetTime().GameTime();
        ASSERT_TRUE(sale.Until([&] { return guest.curGuestMood == EnGuestMood::anxious; }, 40));
        const double waited = sale.floors.economy.game.world.GetWorld().GetTime().GameTime() - tapped;
        EXPECT_GE(waited, 15);
        // The mood is only seen between steps, so the upper bound allows a little more than the 30
        // s limit.
        EXPECT_LE(waited, 30 + 0.1);
    }
    // Skipped rounds check nothing, so at least half of the ten must have reached the tap. With 7
    // guests in 10 wanting something, about seven are expected.
    EXPECT_GE(measured, 5);
}

// The first line holds the placeholder twice, so filling in only one of them would fail. The
// second has none and must come back unchanged.
TEST(GuestTalk, EveryPlaceInALineNamesTheUnitTheGuestStandsAt) {
    SaleFloorFixture sale(1, {{"json/guestTalk", R"({"itemList": [
        {"type": "angryLeaveContentList", "id": 1, "sceneID": 1, "content": "要{0}，只要{0}！"},
        {"type": "noBuyLeaveContentList", "id": 2, "sceneID": 1, "content": "随便看看"}]})"}});
    GuestController& guest = GuestAtSpot(sale);
    EXPECT_EQ(guest.getTalk(1), "要p11a，只要p11a！");
    EXPECT_EQ(guest.getTalk(2), "随便看看");
    EXPECT_EQ(guest.getTalk(0), "") << "no line of the kind";
}

TEST(ChefMake, TheMakeTimeFollowsTheTutorialTheChefLevelAndTheSecretaryNotTheFrenzy) {
    struct Case {
        const char* name;
        int stage;
        float bonus;
        bool secretary;
        double timeScale;
        float seconds;
    };
    // Outside the tutorial the expected seconds fit 10 / (1 + bonus), times 0.67 with the
    // secretary: bonus 1 with the secretary gives 10 / 2 * 0.67 = 3.35.
    const Case cases[] = {
        {"no bonus", 11, 0, false, 1, 10},
        {"bonus 1", 11, 1, false, 1, 5},
        {"secretary", 11, 0, true, 1, 6.7f},
        {"bonus 1 and the secretary", 11, 1, true, 1, 3.35f},
        {"tutorial stage 2 whatever the level", 2, 1, true, 1, 2},
        {"the frenzy's double speed leaves it", 11, 0, false, 2, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaleFloorFixture sale;
        sale.StopSpawning();
        GlobalData::SetGuideStage(c.stage);
        sale.floors.economy.Scene().SetMishuTime(c.secretary ? 600 : 0);
        ChefController& chef = *sale.floor->unitItemList.front()->chefList.front();
        chef.UpdateMakeSpeed(c.bonus);
        EXPECT_NEAR(chef.MakeDuration(), c.seconds, 1e-4);
        int done = 0;
        engine::Connection counting = sale.floors.economy.game.bus.AddListener(
            ObserverConfig::chef_make_complete, [&](const int& fid, const int& spot, const int& unit) {
                EXPECT_EQ(fid, 1);
                EXPECT_EQ(spot, 5);
                EXPECT_EQ(unit, 11);
                ++done;
            });
        sale.floors.economy.game.world.GetWorld().GetTime().SetTimeScale(c.timeScale);
        chef.BeginMake(5);
        chef.UpdateMakeSpeed(3); // a level change counts from the next product
        // Stops just short of the expected end. In the first case the new bonus of 3 would give 10
        // / 4 = 2.5 s, so applying it to the running product would finish far too early. In the
        // frenzy case the product must still take 10 stepped seconds at time scale 2.
        sale.floors.StepFloors(c.seconds - 0.1);
        EXPECT_EQ(done, 0);
        EXPECT_TRUE(chef.IsMaking);
        sale.floors.StepFloors(0.2);
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(chef.IsMaking);
        sale.floors.StepFloors(c.seconds);
        EXPECT_EQ(done, 1); // once per make
    }
}

TEST(GuestPayment, TheSecretaryPicksUpEveryDroppedStarIntoTheMeterOnce) {
    engine::Random::Global().Seed(7);
    SaleFloorFixture sale(1, {});
    GameSceneData& scene = sale.floors.economy.Scene();
    GlobalData::SetGuideStage(11);
    scene.SetCurShowFactoryID(1);
    // A star drops at 4 chances in 9: forty payments leave several on the floor.
    for (int i = 0; i < 40; ++i) {
        GuestController& guest = GuestAtSpot(sale);
        guest.Jiezhang();
        guest.lookPos->Guest.Reset();
        sale.floor->HandlGuestLeave(guest);
    }
    // A copy, because picking up empties the floor's own list and the stars are still needed for
    // the checks below.
    const std::vector<engine::Ref<engine::GameObject>> stars = sale.floor->dropStarList;
    ASSERT_GT(stars.size(), 1u);
    const int meter = scene.CurStarNum();

    sale.floor->AutoPickupDropStar();
    // The second call follows with no step in between, so a star still listed or still on its way
    // would be counted twice.
    sale.floor->AutoPickupDropStar();

    EXPECT_EQ(scene.CurStarNum(), meter + static_cast<int>(stars.size()));
    EXPECT_TRUE(sale.floor->dropStarList.empty());
    // A star may be destroyed or only deactivated; both count as gone.
    for (const auto& star : stars)
        EXPECT_FALSE(star && star->ActiveSelf());
}

// A guest waiting in the entry line leaves the floor once it stands under anything but the floor's guest panel,
// however long it has waited there unchanged.
TEST(GuestLine, AWaitingGuestOffTheGuestPanelLeavesTheFloor) {
    struct Case {
        const char* name;
        // Applied once the guest stands still in line. The cases move either a guest or the panel,
        // since what matters is whether the guest's parent and the floor's panel_guest still
        // agree.
        std::function<void(SaleFloorFixture&, GuestController&, engine::Transform& elsewhere)> change;
        bool leaves;
    };
    const Case cases[] = {
        {"nothing changes", [](auto&, auto&, auto&) {}, false},
        {"another guest is moved",
         [](auto& sale, auto&, auto& elsewhere) { sale.floor->guestList.back()->GetTransform().SetParent(&elsewhere); },
         false},
        {"it is moved elsewhere",
         [](auto&, auto& guest, auto& elsewhere) { guest.GetTransform().SetParent(&elsewhere); }, true},
        {"the floor's guest panel is another",
         [](auto& sale, auto&, auto& elsewhere) { sale.floor->panel_guest = &elsewhere; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaleFloorFixture sale;
        sale.StopSpawning();
        // With the spots taken, the spawned guests have nowhere to go and stay in the entry line.
        sale.floors.OccupySpots(*sale.floor);
        engine::Transform& elsewhere =
            sale.floors.economy.game.world.GetWorld().CreateGameObject("elsewhere").GetTransform();
        std::vector<GuestController*> guests = sale.floors.Spawn(*sale.floor, 3);
        GuestController& guest = *guests[1];
        const auto placed = [&] {
            // The place is empty for a guest that is not in the line, so it is tested before it is
            // dereferenced.
            const auto place = sale.floor->EnterLinePlaceOf(guest);
            return place && floormoves::AtPoint(guest.GetTransform().Position(), *place);
        };
        ASSERT_TRUE(sale.Until(placed, 20));
        sale.floors.StepFloors(1);
        ASSERT_TRUE(guest.GetGameObject().ActiveSelf());
        c.change(sale, guest, elsewhere);
        sale.floors.StepFloors(0.1);
        EXPECT_EQ(!guest.GetGameObject().ActiveSelf(), c.leaves);
        // A guest that leaves must also give up its place, or the line would keep a gap for a
        // hidden guest.
        EXPECT_EQ(sale.floor->EnterLinePlaceOf(guest).has_value(), !c.leaves);
    }
}
