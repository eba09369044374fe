/*
 * Checks how one factory's progress is kept in memory and in the preference store. The tests
 * change a factory through its setters and then read the store by its literal key, whose ending is
 * built from the factory's id and the current scene's id. Others write the store first and load it
 * into the data, or clear it and load again, to show which values fall back to their defaults. The
 * event log shows which of these actions are announced.
 */
#include "economy/FactoryData.h"

#include "core/GlobalData.h"
#include "core/LocalSave.h"
#include "economy/FactoryTable.h"
#include "tests/economy/Amounts.h"
#include "tests/economy/EconomyFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Log entries have the form "34:kind", so kind 14 is counted as the text "34:14".
int AchievementChecks(const EventLog& log, int kind) {
    const std::string entry = "34:" + std::to_string(kind);
    return static_cast<int>(std::ranges::count(log.Events(), entry));
}

TEST(FactoryData, NewProfileOpensFactoryOneOnlyWithEveryLineAtLevelOne) {
    EconomyFixture economy;
    for (int fid = 1; fid <= FactoryTable::FactoryCount; ++fid) {
        SCOPED_TRACE(fid);
        const FactoryData& data = economy.Factory(fid);
        EXPECT_EQ(data.IsUnlock(), fid == 1);
        EXPECT_EQ(data.CurChefLevel(), 1);
        EXPECT_EQ(data.CurWaiterLevel(), 1);
        EXPECT_EQ(data.CurGuestLevel(), 1);
        EXPECT_EQ(data.TotalFactoryCoin(), BigNumber::Zero);
        EXPECT_FALSE(data.IsPlayPassProcess());
        EXPECT_FALSE(data.IsReceiveTimeProfit());
    }
}

TEST(FactoryData, KeysEndInTheFactoryAndTheCurrentScene) {
    EconomyFixture economy;
    struct Case {
        int scene;
        std::string key;
    };
    // The same factory object writes both keys: the scene's id is read at the time of the call,
    // not when the data is created.
    for (const Case& c : {Case{0, "KELMAR2_curChefLevel_10_0"}, Case{1, "KELMAR2_curChefLevel_10_1"}}) {
        GlobalData::SetCurGameSceneID(c.scene);
        economy.Factory(10).SetCurChefLevel(7);
        EXPECT_EQ(economy.game.Store().GetInt(c.key), 7) << c.key;
    }
    // The scene id is global, so it is put back; the keys checked below end in scene 0.
    GlobalData::SetCurGameSceneID(0);

    FactoryData& data = economy.Factory(3);
    data.SetCurWaiterLevel(4);
    data.SetCurGuestLevel(5);
    data.SetIsUnlock(true);
    data.SetIsPlayPassProcess(true);
    data.SetIsReceiveTimeProfit(true);
    data.SetTotalFactoryCoin(BigNumber(3.0, 3));
    const engine::PrefsStore& store = economy.game.Store();
    EXPECT_EQ(store.GetInt("KELMAR2_curWaiterLevel_3_0"), 4);
    EXPECT_EQ(store.GetInt("KELMAR2_curGuestLevel_3_0"), 5);
    EXPECT_EQ(store.GetInt("KELMAR2_FactoryData_isUnlock_3_0"), 1);
    EXPECT_EQ(store.GetInt("KELMAR2_isPlayPassProcess_3_0"), 1);
    EXPECT_EQ(store.GetInt("KELMAR2_isReceiveTimeProfit_3_0"), 1);
    EXPECT_EQ(store.GetString("KELMAR2_totalFactoryCoin_3_0"), "3|3");
}

TEST(FactoryData, TotalCoinSavesOnlyAChangedValue) {
    EconomyFixture economy;
    FactoryData& data = economy.Factory(2);

    // Zero equals the value already held, so nothing is written and the key stays absent.
    data.SetTotalFactoryCoin(BigNumber::Zero);
    EXPECT_FALSE(economy.game.Store().HasKey("KELMAR2_totalFactoryCoin_2_0"));
    data.SetTotalFactoryCoin(BigNumber(5));
    EXPECT_TRUE(economy.game.Store().HasKey("KELMAR2_totalFactoryCoin_2_0"));
    // The level lines differ from the coin total: level 1 is also unchanged here, yet its key is
    // written.
    data.SetCurChefLevel(1);
    EXPECT_TRUE(economy.game.Store().HasKey("KELMAR2_curChefLevel_2_0"));
}

TEST(FactoryData, EveryUnlockAnnouncesTheAchievement) {
    EconomyFixture economy;
    economy.game.events.Clear();

    economy.Factory(2).SetIsUnlock(true);
    // The second call changes nothing in the data but must still be announced, hence the count of
    // 2 below.
    economy.Factory(2).SetIsUnlock(true);

    EXPECT_EQ(AchievementChecks(economy.game.events, 14), 2);
}

TEST(FactoryData, ClearThenLoadKeepsOnlyTheUnlock) {
    EconomyFixture economy;
    FactoryData& data = economy.Factory(2);
    data.SetCurChefLevel(3);
    data.SetCurWaiterLevel(3);
    data.SetCurGuestLevel(3);
    data.SetTotalFactoryCoin(BigNumber(99));
    data.SetIsPlayPassProcess(true);
    data.SetIsReceiveTimeProfit(true);
    data.Unlock();

    // Clear() works on the store alone; the cleared values reach memory with the Load() that
    // follows. The unlock survives both.
    data.Clear();
    EXPECT_EQ(data.CurChefLevel(), 3); // memory keeps its values
    data.Load();

    EXPECT_EQ(data.CurChefLevel(), 1);
    EXPECT_EQ(data.CurWaiterLevel(), 1);
    EXPECT_EQ(data.CurGuestLevel(), 1);
    EXPECT_EQ(data.TotalFactoryCoin(), BigNumber::Zero);
    EXPECT_FALSE(data.IsPlayPassProcess());
    EXPECT_FALSE(data.IsReceiveTimeProfit());
    EXPECT_TRUE(data.IsUnlock());
}

TEST(FactoryData, LoadReadsTheStoredStateWithoutSavingOrAnnouncing) {
    EconomyFixture economy;
    LocalSave::SaveData_int("KELMAR2_curGuestLevel_5_0", 9);
    LocalSave::SaveData_bool("KELMAR2_FactoryData_isUnlock_5_0", true);
    LocalSave::SaveData_string("KELMAR2_totalFactoryCoin_5_0", "damaged");
    // Dropped here so that the log holds nothing but what Load() itself might send.
    economy.game.events.Clear();
    // A separate object, not the fixture's own factory 5, so it starts without the stored values.
    FactoryData data(5);

    data.Load();

    EXPECT_EQ(data.CurGuestLevel(), 9);
    EXPECT_TRUE(data.IsUnlock());
    // Text that cannot be read as an amount loads as zero and does not stop the rest of the load.
    EXPECT_EQ(data.TotalFactoryCoin(), BigNumber::Zero);
    EXPECT_TRUE(economy.game.events.Events().empty());
    // The level missing from the store takes its default in memory without being written back.
    EXPECT_FALSE(economy.game.Store().HasKey("KELMAR2_curChefLevel_5_0"));
}

} // namespace
