/*
 * Runs the floor's service from end to end: waiters take orders, soothe guests, fetch products and
 * hand them over, stations place finished products, and vehicles pick up guests who have paid. The
 * waiters act through their own behavior trees while the guest under test has its tree stopped, so
 * a change in its mood comes from the service or from the test itself. Reservations are the shared
 * state to watch: a look or key spot carries an IsHaveWaiter flag, the waiter holds the matching
 * target, and both sides must be released together.
 */
#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/platform/Random.h"
#include "floor/KeyPos.h"
#include "floor/LookPos.h"
#include "floor/WaiterTasks.h"
#include "tests/floor/SaleFloorFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// A wanting guest at unit 11's first spot, its own tree stopped so it only waits to be served.
GuestController& WantingGuest(SaleFloorFixture& sale) {
    GuestController& guest = *sale.floor->BuildNewGuest();
    guest.StopBehaviorTree();
    guest.Pause();
    LookPos& spot = *sale.floor->unitItemList.front()->lookPosList.front();
    // The guest and the spot must point at each other. The stopped tree won't walk the guest
    // there, so the links and the position are set by hand, and Want comes last, when the guest
    // can be found at its spot.
    guest.lookPos = &spot;
    spot.Guest = &guest;
    guest.GetTransform().SetPosition(spot.GetTransform().Position());
    guest.Want();
    return guest;
}

WaiterController& Waiter(SaleFloorFixture& sale, std::size_t i) {
    return *sale.floor->waiterList[i];
}

} // namespace

TEST(Waiters, OfTwoWaitersOnlyOneTakesAWantingGuest) {
    SaleFloorFixture sale(2);
    sale.StopSpawning();
    // The second waiter is switched on before the guest wants anything, so that two waiters can
    // compete for the same spot.
    Waiter(sale, 1).GetGameObject().SetActive(true);
    Waiter(sale, 1).Play(true);
    GuestController& guest = WantingGuest(sale);
    LookPos& spot = *guest.lookPos;
    int orders = 0;
    engine::Connection counting = sale.floors.economy.game.bus.AddListener(
        ObserverConfig::guest_order, [&](const int&, const int& index, const int&) {
            EXPECT_EQ(index, spot.index);
            ++orders;
        });
    const int served = GlobalData::TotalEntertainGuest();
    ASSERT_TRUE(sale.Until([&] { return spot.IsHaveWaiter; }, 1));
    // The spot's flag can't tell one holder from two, so the waiters' own targets are counted.
    const int holders =
        std::ranges::count_if(sale.floor->waiterList, [&](const auto& w) { return w->TargetLookPos.Get() == &spot; });
    EXPECT_EQ(holders, 1);
    ASSERT_TRUE(sale.Until([&] { return guest.curGuestMood == EnGuestMood::wait; }, 10));
    EXPECT_EQ(orders, 1);
    EXPECT_EQ(GlobalData::TotalEntertainGuest(), served + 1);
    EXPECT_FALSE(spot.IsHaveWaiter);
}

TEST(Waiters, TheWaiterDeliversTheProductMadeForItsGuestAndTheGuestPays) {
    SaleFloorFixture sale;
    sale.StopSpawning();
    GuestController& guest = WantingGuest(sale);
    ASSERT_TRUE(sale.Until([&] { return guest.curGuestMood == EnGuestMood::satisfied; }, 40));
    WaiterController& waiter = Waiter(sale, 0);
    EXPECT_FALSE(waiter.IsTakeProduct());
    EXPECT_FALSE(waiter.TargetKeyPos);
    EXPECT_FALSE(waiter.TargetLookPos);
    // A look index of -1 marks a key place without a product. One left set would keep the place
    // occupied after the hand-over.
    for (const auto& key : sale.floor->unitItemList.front()->keyPosList) {
        EXPECT_EQ(key->LookPosIndex(), -1);
        EXPECT_FALSE(key->IsHaveWaiter);
    }
}

TEST(Waiters, AWalkStoppedHalfWayGivesItsReservationBack) {
    SaleFloorFixture sale;
    sale.StopSpawning();
    GuestController& guest = WantingGuest(sale);
    ASSERT_TRUE(sale.Until([&] { return guest.lookPos->IsHaveWaiter; }, 1));
    // Stopping the tree in the middle of the walk must undo both halves of the reservation. A flag
    // left on the spot would keep it taken with nobody on the way.
    Waiter(sale, 0).Tree()->Stop();
    EXPECT_FALSE(guest.lookPos->IsHaveWaiter);
    EXPECT_FALSE(Waiter(sale, 0).TargetLookPos);
}

TEST(Waiters, ACarryingWaiterWhoseGuestSpotIsGoneDropsItsHoldsAndGoesOn) {
    SaleFloorFixture sale;
    sale.StopSpawning();
    KeyPos& key = *sale.floor->unitItemList.front()->keyPosList.front();
    key.SetLookPosIndex(99); // no look spot has this number
    ASSERT_TRUE(sale.Until([&] { return key.IsHaveWaiter; }, 1));
    // The index 99 makes the key place look filled, so the waiter reserves it. It learns that
    // there is nowhere to deliver later on, and must then give up the product and the key place
    // instead of holding them for good.
    ASSERT_TRUE(sale.Until([&] { return !Waiter(sale, 0).TargetKeyPos; }, 20));
    EXPECT_FALSE(Waiter(sale, 0).IsTakeProduct());
    EXPECT_FALSE(key.IsHaveWaiter);
    // Free again, it walks home.
    EXPECT_TRUE(sale.Until([&] { return !Waiter(sale, 0).TargetLookPos && !Waiter(sale, 0).IsTakeProduct(); }, 1));
}

TEST(Waiters, TheHandOverEndsInGameTimeWhenItsAnimationNeverPlays) {
    // Off screen (no figure here at all) the hand-over's animation never completes; the guest still pays.
    SaleFloorFixture sale;
    sale.StopSpawning();
    GuestController& guest = WantingGuest(sale);
    EXPECT_TRUE(sale.Until([&] { return guest.curGuestMood == EnGuestMood::satisfied; }, 40));
}

// A waiter sent to an angry guest soothes it and takes its order (soothed-guests task, nobody served yet); if the
// secretary soothed it on the way, the waiter takes a plain order instead and counts the guest served.
TEST(Waiters, AWaiterSoothesAnAngryGuestOrTakesTheOrderOfOneTheSecretarySoothedOnTheWay) {
    struct Case {
        const char* name;
        bool secretaryOnTheWay;
        int task, served;
    };
    // The last two columns are the number sent with check_task and the rise in
    // TotalEntertainGuest: 11 and 0 when the waiter soothes, 6 and 1 for a plain order.
    const Case cases[] = {
        {"still angry on arrival", false, 11, 0},
        {"soothed on the way", true, 6, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaleFloorFixture sale;
        sale.StopSpawning();
        GuestController& guest = WantingGuest(sale);
        guest.Angry();
        LookPos& spot = *guest.lookPos;
        int orders = 0;
        std::vector<int> tasks;
        auto& bus = sale.floors.economy.game.bus;
        engine::Connection ordering =
            bus.AddListener(ObserverConfig::guest_order, [&](const int&, const int&, const int&) { ++orders; });
        engine::Connection tasking =
            bus.AddListener(ObserverConfig::check_task, [&](const int& task, const int&) { tasks.push_back(task); });
        const int served = GlobalData::TotalEntertainGuest();
        ASSERT_TRUE(sale.Until([&] { return spot.IsHaveWaiter; }, 1));
        // Comes after the reservation and before the order, so the guest's mood changes while the
        // waiter is already walking towards it.
        if (c.secretaryOnTheWay) guest.DoAnwei();
        ASSERT_TRUE(sale.Until([&] { return orders > 0; }, 10));
        EXPECT_EQ(guest.curGuestMood, EnGuestMood::wait);
        EXPECT_EQ(tasks, std::vector<int>{c.task});
        EXPECT_EQ(GlobalData::TotalEntertainGuest(), served + c.served);
        EXPECT_FALSE(spot.IsHaveWaiter);
        EXPECT_FALSE(Waiter(sale, 0).TargetLookPos);
        // One more second would bring out a second order for the same guest.
        sale.floors.StepFloors(1);
        EXPECT_EQ(orders, 1);
    }
}

TEST(Waiters, WaitersTakeOrdersFromTheTutorialsThirdStageOn) {
    // The two stages on either side of the limit.
    for (const int stage : {2, 3}) {
        SCOPED_TRACE(stage);
        SaleFloorFixture sale;
        sale.StopSpawning();
        GlobalData::SetGuideStage(stage);
        int orders = 0;
        engine::Connection ordering = sale.floors.economy.game.bus.AddListener(
            ObserverConfig::guest_order, [&](const int&, const int&, const int&) { ++orders; });
        GuestController& guest = WantingGuest(sale);
        // Runs the full ten seconds in both cases, because at stage 2 the test has to show that
        // nothing happens in that time.
        sale.floors.StepFloors(10);
        EXPECT_EQ(orders, stage >= 3 ? 1 : 0);
        if (stage < 3) {
            EXPECT_EQ(guest.curGuestMood, EnGuestMood::want);
            EXPECT_FALSE(guest.lookPos->IsHaveWaiter);
        }
    }
}

// The waiter's speed is 1 + its bonus: with 0.5 its walk to the guest takes two thirds of the time.
TEST(Waiters, AWaiterWalksAtOnePlusItsSpeedBonus) {
    const auto walk = [](float bonus) {
        SaleFloorFixture sale;
        sale.StopSpawning();
        Waiter(sale, 0).UpdateMoveSpeed(bonus);
        EXPECT_FLOAT_EQ(Waiter(sale, 0).MoveSpeed, 1 + bonus);
        GuestController& guest = WantingGuest(sale);
        double seconds = 0;
        // The time limit ends the loop if no waiter ever comes, so a failure shows as a wrong
        // duration and not as a hang.
        while (guest.curGuestMood == EnGuestMood::want && seconds < 10) {
            sale.floors.StepFloors(1.0 / 60);
            seconds += 1.0 / 60;
        }
        return seconds;
    };
    const double plain = walk(0);
    // The plain walk has to be long enough for the gain to stand out from the tolerance of two
    // frames, about 0.033 s. A walk of 3 s, for example, must shrink to 2 s.
    EXPECT_GT(plain, 1);
    EXPECT_NEAR(walk(0.5f), plain / 1.5, 2.0 / 60);
}

TEST(UnitStations, AWaitingProductForLookSpotZeroIsPlacedWhenAKeyPlaceFrees) {
    SaleFloorFixture sale;
    sale.StopSpawning();
    UnitItem& station = *sale.floor->unitItemList.front();
    auto& bus = sale.floors.economy.game.bus;
    // Three products arrive for a station with two key places, so the last one, for look spot 0,
    // has to wait. Zero is a real spot number here; treating it as "none" would leave that product
    // waiting.
    for (const int spot : {1, 2, 0})
        bus.Broadcast(ObserverConfig::chef_make_complete, 1, spot, 11);
    ASSERT_EQ(station.keyList.size(), 3u);
    // Clearing the index empties the place, and out_key then tells the station to fill it from the
    // waiting products.
    station.keyPosList.front()->SetLookPosIndex(-1);
    bus.Broadcast(ObserverConfig::out_key, 1, 1, 11);
    EXPECT_EQ(station.keyPosList.front()->LookPosIndex(), 0);
}

TEST(Vehicles, TheVehicleThatLeftIsTheOneRecycled) {
    SaleFloorFixture sale;
    sale.StopSpawning();
    auto& cars = dynamic_cast<CarController_canting&>(*sale.floor->carController);
    GuestController& first = *sale.floor->BuildNewGuest();
    GuestController& second = *sale.floor->BuildNewGuest();
    for (GuestController* guest : {&first, &second})
        guest->StopBehaviorTree();
    cars.onHandleTiche(11, &first);
    sale.floors.StepFloors(1);
    // Kept apart from curCar, which names another vehicle as soon as the second guest calls.
    Car* leaving = cars.curCar.Get();
    ASSERT_NE(leaving, nullptr);
    cars.onHandleKaiChe(&first);
    // The next guest calls its vehicle before the first one has gone.
    cars.onHandleTiche(11, &second);
    Car* coming = cars.curCar.Get();
    ASSERT_NE(coming, leaving);
    sale.floors.StepFloors(1);
    // When the first departure ends, curCar already names the second vehicle. Recycling whatever
    // curCar holds at that moment would take away the wrong one.
    EXPECT_EQ(cars.curCar.Get(), coming);
    EXPECT_FALSE(leaving->GetGameObject().ActiveSelf());
    ASSERT_EQ(cars.carList.size(), 1u);
    cars.onHandleKaiChe(&second);
    sale.floors.StepFloors(1);
    EXPECT_TRUE(cars.carList.empty());
    EXPECT_FALSE(second.GetGameObject().ActiveSelf());
}

TEST(Vehicles, WithoutAVehicleAPaidGuestLeavesOnFoot) {
    struct Case {
        const char* name;
        bool controller;
    };
    for (const Case c : {Case{"no controller on the floor", false}, Case{"a template without its view", true}}) {
        SCOPED_TRACE(c.name);
        SaleFloorFixture sale;
        sale.StopSpawning();
        if (c.controller)
            dynamic_cast<CarController_canting&>(*sale.floor->carController).SetTemplates({"Test/Guest"});
        else
            sale.floor->carController.Reset();
        GuestController& guest = *sale.floor->BuildNewGuest();
        guest.StopBehaviorTree();
        // The guest's tree is stopped, so this broadcast is what must get it off the floor. It has
        // to end up both inactive and out of guestList.
        sale.floors.economy.game.bus.Broadcast(ObserverConfig::shangChe, 1, 11, &guest);
        EXPECT_TRUE(sale.Until([&] { return !guest.GetGameObject().ActiveSelf(); }, 5));
        EXPECT_TRUE(sale.floor->guestList.empty());
    }
}
