/*
 * Checks the selling price of a unit and how its level, unlock flag and manager are stored and
 * loaded. Setters write through to the fixture's key store, Load reads the fields back from it,
 * and Clear removes the keys. Prices combine the fixture's price table with manager terms that
 * FakeManagers supplies.
 */
#include "economy/UnitData.h"

#include "economy/ManagerTerms.h"
#include "tests/economy/Amounts.h"
#include "tests/economy/EconomyFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Supplies manager prices from a map the test fills; an id outside the map gives nullopt, the
// "without a record" case. Members are built in declaration order and destroyed in reverse, so
// inUse comes last: the map exists before the registration and outlives it.
struct FakeManagers : ManagerTerms {
    FakeManagers() : inUse(ManagerTerms::Use(*this)) {}
    float GetModelGroupProfit() const override { return 0.0f; }
    std::optional<ManagerPrice> GetManagerPrice(int id) const override {
        const auto found = managers.find(id);
        if (found == managers.end()) return std::nullopt;
        return found->second;
    }
    std::map<int, ManagerPrice> managers;
    engine::Connection inUse;
};

TEST(UnitData, SellPriceCountsLevelZeroAsOneAndAddsTheManager) {
    struct Case {
        const char* name;
        int unit, level, manager;
        double price;
    };
    // The star percentage applies to the whole sum, not only to the manager's part: (12 * 5 + 100)
    // * 1.25 = 200. A unit without a price adds 0, which leaves 100 * 1.25 = 125.
    const Case cases[] = {
        {"level 0 sells at the level-1 price", 12, 0, 0, 12},
        {"level 5", 12, 5, 0, 60},
        {"manager without stars", 12, 5, 1, 60 + 100},
        {"manager with 25 % stars", 12, 5, 2, (60 + 100) * 1.25},
        {"manager without a record", 12, 5, 3, 60},
        {"unit missing from the price table, no manager", 99, 5, 0, 0},
        {"unit missing from the price table, with a manager", 99, 5, 2, 100 * 1.25},
    };
    EconomyFixture economy;
    FakeManagers managers; // in the fixture's game context
    managers.managers = {{1, {BigNumber(100), 0}}, {2, {BigNumber(100), 25}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnitData unit(c.unit);
        unit.SetLevel(c.level);
        unit.SetCarModelID(c.manager);
        EXPECT_TRUE(AmountNear(unit.GetSellPrice(), c.price));
    }
}

TEST(UnitData, LoadUnlocksTheFirstUnitOfEachFactoryAndAnnouncesIt) {
    EconomyFixture economy;
    economy.Unit(21).Clear(); // as a new profile has it
    economy.game.events.Clear();
    UnitData first(21);
    UnitData second(22);

    // Both objects load from the same store. Only unit 21, the first of its factory, is unlocked,
    // still at level 0, and the unlock is written back to the store. Unit 22 stays locked and
    // sends no event.
    first.Load();
    second.Load();

    EXPECT_TRUE(first.IsUnlock());
    EXPECT_EQ(first.Level(), 0);
    EXPECT_EQ(first.CarModelID(), 0);
    EXPECT_FALSE(second.IsUnlock());
    EXPECT_EQ(economy.game.events.Events(), std::vector<std::string>{"34:13"});
    EXPECT_EQ(economy.game.Store().GetInt("KELMAR2_UnitData_isUnlock_21_0"), 1);
}

TEST(UnitData, ClearDeletesTheStoredStateAndKeepsTheFields) {
    EconomyFixture economy;
    UnitData& unit = economy.Unit(12);
    unit.SetLevel(7);
    unit.SetIsUnlock(true);
    unit.SetCarModelID(1101);
    EXPECT_EQ(economy.game.Store().GetInt("KELMAR2_UnitData_carModelID_12_0"), 1101);

    unit.Clear();

    EXPECT_EQ(unit.Level(), 7);
    for (const char* key :
         {"KELMAR2_UnitData_level_12_0", "KELMAR2_UnitData_isUnlock_12_0", "KELMAR2_UnitData_carModelID_12_0"})
        EXPECT_FALSE(economy.game.Store().HasKey(key)) << key;
    // Only a new Load makes the fields follow the emptied store. Unit 12 is not the first of its
    // factory, so it comes back locked.
    unit.Load();
    EXPECT_EQ(unit.Level(), 0);
    EXPECT_FALSE(unit.IsUnlock());
}

} // namespace
