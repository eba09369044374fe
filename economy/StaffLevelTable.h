#pragma once
// StaffLevelTable: the shared design of the three staff tables (guest flow, waiters, chefs), one row per factory.
// - Each row gives a record per level 0..levelLimit: the cost and kind of the next level-up, the bonus percents,
//   the stage code and, for waiters and chefs, the staff at work by stage.
// - A cost entry with an "n" is a count step (type 2); the letter is removed before the amount is read.
// - The bonus of a level is its own record's curAttribute after a bonus step (type 1), else the level below's:
//   the bonus lags one entry at a count step and at the top.
// - A row is refused (logged, left out) when its factory has a row already, its levelLimit is below 1, its cost or
//   bonus list is shorter than levelLimit, a bonus or count entry is not an integer, or a stage code is neither
//   "0" nor three digits.
#include "core/BigNumber.h"
#include "core/Singleton.h"
#include "economy/EconomyTable.h"

#include <map>
#include <string>
#include <vector>

struct StaffInfo {
    int sceneId = 0;
    float difficulty = 1.0f;
    std::string levelToUpgradeCostCoinList_id1;
    std::string levelToAttributeList_id1;
    std::string levelToUpgradeCostCoinList_id2;
    std::string levelToAttributeList_id2; // staff at work by stage (waiters and chefs)
    int levelLimit = 0;
    std::string order; // stage codes by level, ";"-separated

    static void Read(JsonRow& in, StaffInfo& row);
};
using GuestInfo = StaffInfo;
using WaiterInfo = StaffInfo;
using ChefInfo = StaffInfo;

struct StaffLevelData {
    int level = 0;
    int stage = 0;
    int type = 0; // next level-up: 1 bonus step, 2 count step, 0 none (top level)
    BigNumber upgradeNeedCoin;
    int attribute = 0;    // bonus percent after the next level-up
    int curAttribute = 0; // bonus percent at this level
    int subStage_cur = 0;
    int subStage_limit = 0;
};
using GuestLevelData = StaffLevelData;
using WaiterLevelData = StaffLevelData;
using ChefLevelData = StaffLevelData;

class StaffLevelTable : public EconomyTable<StaffInfo> {
public:
    // The records of a factory's line by level (0..levelLimit); nullptr when the factory has no row.
    const std::vector<StaffLevelData>* GetLevels(int fid) const;
    const StaffLevelData* GetLevelData(int fid, int level) const;

protected:
    struct Kind {
        const char* fileName;
        const char* failureText;
        int stageAfterOrder; // stage of a level past the end of `order`
    };
    explicit StaffLevelTable(const Kind& kind);

    const StaffInfo* FindInfo(int sceneId);
    float BonusAt(int fid, int level) const;
    int StaffAt(int fid, int level) const;
    int MaxStaff(int fid) const;

private:
    std::string Refuse(const StaffInfo& row, const std::vector<StaffInfo>& accepted) const override;
    void BuildIndexes() override;
    std::vector<StaffLevelData> BuildLevels(const StaffInfo& row) const;

    Kind kind;
    std::map<int, std::vector<StaffLevelData>> levelDic;
    std::map<int, std::vector<int>> staffCounts;
};

class GuestTable : public StaffLevelTable, public Singleton<GuestTable> {
public:
    GuestTable();

    const GuestInfo* GetGuestInfo(int id);
    float GetGuestTimeSpanAddition(int fid, int level) const;
};

class WaiterTable : public StaffLevelTable, public Singleton<WaiterTable> {
public:
    WaiterTable();

    const WaiterInfo* GetWaiterInfo(int id);
    float GetWaiterSpeedAddition(int fid, int level) const;
    int GetActivateWaiterNum(int fid, int level) const;
    int GetMaxWaiterNum(int fid) const;
};

class ChefTable : public StaffLevelTable, public Singleton<ChefTable> {
public:
    ChefTable();

    const ChefInfo* GetChefInfo(int sceneId);
    float GetMakeSpeedAddition(int fid, int level) const;
    int GetActivateChefNum(int fid, int level) const;
    int GetMaxChefNum(int fid) const;
};
