#include "tools/soak/FloorInvariants.h"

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
