// A stored value of the wrong type, empty, or out of its range is damage: the game names the key in the log and
// plays with the value's default, never with the damage itself.
#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "economy/FactoryManager.h"
#include "economy/FactoryUnitManager.h"
#include "engine/platform/Log.h"
#include "tests/support/GameSession.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace {

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

int UnitLevel(int unit) {
    const UnitData* data = FactoryUnitManager::Instance() ? FactoryUnitManager::Instance()->GetUnitData(unit) : nullptr;
    return data ? data->Level() : -1;
}

const FactoryData* Factory(int id) {
    return FactoryManager::Instance() ? FactoryManager::Instance()->GetFactoryData(id) : nullptr;
}

} // namespace

TEST(DamagedSave, AValueOfTheWrongTypeEmptyOrOutOfRangeIsLoggedAndPlaysAsItsDefault) {
    using Options = GameSession::Options;
    const struct {
        const char* what;
        const char* key;
        std::function<void(Options&)> store;
        std::function<bool()> playsTheDefault;
    } cases[] = {
        {"coins as an int", "KELMAR2_Coin_0", [](Options& o) { o.Stored("KELMAR2_Coin_0", 5); },
         [] { return GlobalData::GameSceneData_main.Coin() == BigNumber(3000); }},
        {"coins empty", "KELMAR2_Coin_0", [](Options& o) { o.Stored("KELMAR2_Coin_0", std::string()); },
         [] { return GlobalData::GameSceneData_main.Coin() == BigNumber(3000); }},
        {"coins past the largest amount", "KELMAR2_Coin_0",
         [](Options& o) { o.Stored("KELMAR2_Coin_0", std::string("1e308|2147483647")); },
         [] { return GlobalData::GameSceneData_main.Coin() == BigNumber(3000); }},
        {"coins at a level past every unit", "KELMAR2_Coin_0",
         [](Options& o) { o.Stored("KELMAR2_Coin_0", std::string("9.99|2147483647")); },
         [] { return GlobalData::GameSceneData_main.Coin() == BigNumber(3000); }},
        {"lifetime coins as an int", "KELMAR2_totalCoin_0", [](Options& o) { o.Stored("KELMAR2_totalCoin_0", 7); },
         [] { return GlobalData::GameSceneData_main.TotalCoin() == BigNumber(); }},
        {"tutorial stage -1", "KELMAR2_guideStep", [](Options& o) { o.Stored("KELMAR2_guideStep", -1); },
         [] { return GlobalData::GuideStage() == 0; }},
        {"tutorial stage as text", "KELMAR2_guideStep",
         [](Options& o) { o.Stored("KELMAR2_guideStep", std::string("11")); },
         [] { return GlobalData::GuideStage() == 0; }},
        {"diamonds below zero", "KELMAR2_money", [](Options& o) { o.Stored("KELMAR2_money", kIntMin); },
         [] { return GlobalData::Diamond() == 0; }},
        {"offline cap of ten years", "KELMAR2_offlineProfitTime",
         [](Options& o) { o.Stored("KELMAR2_offlineProfitTime", 35791395); },
         [] { return GlobalData::OfflineProfitTime() == 180; }},
        {"sign-in day below zero", "KELMAR2_loginRewardDay", [](Options& o) { o.Stored("KELMAR2_loginRewardDay", -1); },
         [] { return GlobalData::LoginRewardDay() == 0; }},
        {"sound switch 7", "KELMAR2_ISSOUND", [](Options& o) { o.Stored("KELMAR2_ISSOUND", 7); },
         [] { return GlobalData::IsSound(); }},
        {"reputation past 9999", "KELMAR2_happy_0", [](Options& o) { o.Stored("KELMAR2_happy_0", kIntMax); },
         [] { return GlobalData::GameSceneData_main.Happy() == 100; }},
        {"double profit below zero", "KELMAR2_doubleTime_0", [](Options& o) { o.Stored("KELMAR2_doubleTime_0", -9); },
         [] { return GlobalData::GameSceneData_main.DoubleTime() == 0; }},
        {"unit level below zero", "KELMAR2_UnitData_level_2_0",
         [](Options& o) { o.Stored("KELMAR2_UnitData_level_2_0", -1); }, [] { return UnitLevel(2) == 0; }},
        {"unit level past the top", "KELMAR2_UnitData_level_2_0",
         [](Options& o) { o.Stored("KELMAR2_UnitData_level_2_0", 25); }, [] { return UnitLevel(2) == 0; }},
        {"star count at the lowest int", "KELMAR2_curStarNum_0",
         [](Options& o) { o.Stored("KELMAR2_curStarNum_0", kIntMin); },
         [] { return GlobalData::GameSceneData_main.CurStarNum() == 0; }},
        {"waiter level -1", "KELMAR2_curWaiterLevel_1_0",
         [](Options& o) { o.Stored("KELMAR2_curWaiterLevel_1_0", -1); },
         [] { return Factory(1) && Factory(1)->CurWaiterLevel() == 1; }},
        {"chef level 0", "KELMAR2_curChefLevel_1_0", [](Options& o) { o.Stored("KELMAR2_curChefLevel_1_0", 0); },
         [] { return Factory(1) && Factory(1)->CurChefLevel() == 1; }},
        {"first floor's unlock flag -1", "KELMAR2_FactoryData_isUnlock_1_0",
         [](Options& o) { o.Stored("KELMAR2_FactoryData_isUnlock_1_0", -1); },
         [] { return Factory(1) && Factory(1)->IsUnlock(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture log;
        Options options;
        options.Stored("KELMAR2_guideStep", 11);
        c.store(options);
        GameSession game(options);
        game.PlayToMainScene();
        ASSERT_EQ(game.ActiveScene(), "MainScene");
        EXPECT_TRUE(c.playsTheDefault());
        EXPECT_TRUE(log.Contains(std::string("stored value of \"") + c.key + "\"")) << c.key;
    }
}
