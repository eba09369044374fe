#include "tools/gen-tables/EconomyModel.h"

#include "economy/FactoryProfit.h"
#include "tests/economy/EconomyFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The fixture's table files as the generator holds them.
gentables::TableSet TablesOf(const std::map<std::string, std::string>& files) {
    gentables::TableSet tables;
    for (const auto& [path, text] : files)
        tables[path.substr(std::string("json/").size())] = gentables::Json::parse(text);
    return tables;
}

// The game's factory state and the generator's priced by one formula: the same tables and levels give the same
// coins per minute to the last bit.
TEST(EconomyModel, PricesAFactoryExactlyAsTheGameDoes) {
    struct Case {
        const char* name;
        int fid;
        std::vector<int> unitLevels; // 0: not bought (the first unit is open at level 0 too)
        int guest, waiter, chef;
    };
    const Case cases[] = {
        {"a new factory", 1, {0, 0, 0}, 1, 1, 1},
        {"the first unit bought", 1, {1, 0, 0}, 1, 1, 1},
        {"every unit, mixed levels", 1, {24, 7, 3}, 1, 1, 1},
        {"a waiter count step", 1, {5, 5, 0}, 1, 2, 1},
        {"staff at the top", 1, {24, 24, 24}, 3, 3, 3},
        {"staff at level 0", 1, {2, 0, 0}, 0, 0, 0},
        {"two units of the second factory", 2, {9, 4}, 2, 3, 2},
        {"the tenth factory", 10, {12, 0, 6}, 2, 1, 3},
        {"a factory without units or staff rows", 5, {}, 1, 1, 1},
    };
    const auto files = EconomyFixture::DefaultTables();
    const gentables::EconomyModel model(TablesOf(files));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EconomyFixture economy(files);
        const gentables::FactoryModel& factory = model.Factories()[c.fid - 1];
        ASSERT_EQ(factory.units.size(), c.unitLevels.size());
        for (size_t i = 0; i < c.unitLevels.size(); ++i)
            economy.SetUnit(factory.units[i].id, c.unitLevels[i], i == 0 || c.unitLevels[i] > 0);
        FactoryData& data = economy.Factory(c.fid);
        data.SetCurGuestLevel(c.guest);
        data.SetCurWaiterLevel(c.waiter);
        data.SetCurChefLevel(c.chef);
        gentables::FactoryState state{c.unitLevels, c.guest, c.waiter, c.chef};

        const BigNumber game = FactoryProfit::CountMinuteProfit(*economy.units, data);
        const double generator = model.MinuteProfit(factory, state);

        EXPECT_EQ(gentables::AsDouble(game), generator);
        if (!c.unitLevels.empty()) {
            EXPECT_GT(generator, 0.0);
        }
    }
}

} // namespace
