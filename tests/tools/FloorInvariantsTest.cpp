#include "tools/soak/FloorInvariants.h"

#include "floor/KeyPos.h"
#include "floor/LookPos.h"
#include "tests/floor/SaleFloorFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr double kStayLimit = 1.0;

void Drop(FactoryItem& floor, const GuestController& guest) {
    std::erase_if(floor.guestList, [&](const auto& entry) { return entry.Get() == &guest; });
}

} // namespace

// A guest's stay is counted from the first check that saw it on a floor; one missing from a check starts afresh
// when it is back (a pooled guest comes back as a new one). Each check it is over the limit is one violation.
TEST(FloorInvariants, CountsAGuestsStayFromTheCheckThatFirstSawIt) {
    struct Case {
        const char* name;
        std::vector<double> checks; // game time of each check
        int goneAt;                 // index of the check the guest misses, or -1
        int violations;
    };
    const Case cases[] = {
        {"within the limit", {0, 0.5, 1.0}, -1, 0},
        {"over it at each later check", {0, 0.5, 1.5, 2.0}, -1, 2},
        {"gone for one check, then back", {0, 0.5, 0.9, 1.5, 1.9}, 2, 0},
        {"back, then over again", {0, 0.5, 0.9, 1.5, 2.6}, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaleFloorFixture sale;
        sale.StopSpawning();
        GuestController& guest = *sale.floor->BuildNewGuest();
        FloorInvariants invariants(kStayLimit);
        for (int i = 0; i < static_cast<int>(c.checks.size()); ++i) {
            if (i == c.goneAt) Drop(*sale.floor, guest);
            if (i == c.goneAt + 1 && c.goneAt >= 0) sale.floor->guestList.emplace_back(&guest);
            invariants.Check({sale.floor}, c.checks[static_cast<std::size_t>(i)]);
        }
        EXPECT_EQ(invariants.Violations(), c.violations);
        if (c.violations > 0) {
            ASSERT_FALSE(invariants.Faults().empty());
            EXPECT_NE(invariants.Faults().front().find("factory 1: a guest stayed over 1 s"), std::string::npos)
                << invariants.Faults().front();
        }
    }
}

// The report keeps the first few fault lines with their game time, while every violation is counted.
TEST(FloorInvariants, KeepsTheFirstFaultLinesAndCountsThemAll) {
    SaleFloorFixture sale;
    sale.StopSpawning();
    sale.floor->BuildNewGuest();
    FloorInvariants invariants(kStayLimit);
    const int checks = static_cast<int>(FloorInvariants::KeptFaults) + 5;
    for (int i = 0; i <= checks; ++i)
        invariants.Check({sale.floor}, 2.0 * i);
    EXPECT_EQ(invariants.Violations(), checks);
    ASSERT_EQ(invariants.Faults().size(), FloorInvariants::KeptFaults);
    EXPECT_EQ(invariants.Faults().front().rfind("2.00 s: ", 0), 0u) << invariants.Faults().front();
}

// The floors' lists change between checks (guests reordered, leaving, listed twice): each guest keeps the time
// it was first seen whatever its place, and each listing over the limit counts.
TEST(FloorInvariants, FollowsEachGuestThroughChangingLists) {
    struct Step {
        double at;
        std::vector<int> listed; // guests on the floor, in list order
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int violations;
    };
    const Case cases[] = {
        {"reordered", {{0, {0}}, {0.5, {0, 1}}, {0.9, {1, 0}}, {1.2, {1, 0}}}, 1},
        {"the first leaves, then is back", {{0, {0, 1}}, {0.5, {1}}, {0.6, {1, 0}}, {1.5, {1, 0}}}, 1},
        {"listed twice", {{0, {0, 0}}, {0.5, {0}}, {1.2, {0, 0}}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaleFloorFixture sale;
        sale.StopSpawning();
        GuestController* guests[] = {sale.floor->BuildNewGuest(), sale.floor->BuildNewGuest()};
        ASSERT_TRUE(guests[0] && guests[1] && guests[0] != guests[1]);
        FloorInvariants invariants(kStayLimit);
        for (const Step& step : c.steps) {
            sale.floor->guestList.clear();
            for (int i : step.listed)
                sale.floor->guestList.emplace_back(guests[i]);
            invariants.Check({sale.floor}, step.at);
        }
        EXPECT_EQ(invariants.Violations(), c.violations);
    }
}

// A look spot or key place marked reserved has exactly one waiter aiming at it; one not marked has none.
TEST(FloorInvariants, ChecksThatEachReservationIsOneWaiters) {
    struct Case {
        const char* name;
        bool keyPlace;
        int holders;
        bool marked;
        int violations;
    };
    const Case cases[] = {
        {"free look spot", false, 0, false, 0},          {"held look spot", false, 1, true, 0},
        {"look spot held unmarked", false, 1, false, 1}, {"look spot marked, nobody", false, 0, true, 1},
        {"look spot held twice", false, 2, true, 1},     {"held key place", true, 1, true, 0},
        {"key place held unmarked", true, 1, false, 1},  {"key place held twice", true, 2, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaleFloorFixture sale(2);
        sale.StopSpawning();
        ASSERT_FALSE(sale.floor->lookPosList.empty());
        ASSERT_FALSE(sale.floor->unitItemList.front()->keyPosList.empty());
        LookPos& spot = *sale.floor->lookPosList.front();
        KeyPos& key = *sale.floor->unitItemList.front()->keyPosList.front();
        (c.keyPlace ? key.IsHaveWaiter : spot.IsHaveWaiter) = c.marked;
        for (int i = 0; i < c.holders; ++i) {
            WaiterController& waiter = *sale.floor->waiterList[static_cast<std::size_t>(i)];
            if (c.keyPlace)
                waiter.TargetKeyPos = &key;
            else
                waiter.TargetLookPos = &spot;
        }
        FloorInvariants invariants(kStayLimit);
        invariants.Check({sale.floor}, 0);
        EXPECT_EQ(invariants.Violations(), c.violations);
    }
}
