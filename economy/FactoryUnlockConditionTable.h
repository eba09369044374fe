#pragma once
// FactoryUnlockConditionTable: the table "sceneUnlockCondition", the conditions that open each factory after the
// first, one row per condition, several rows per factory.
// - itemDic keeps each factory's rows in file order: the n-th line of a factory's card shows its n-th row. Every row
//   that reads is kept, so the lines never shift: a unit count that is not a whole number is never met, and an
//   income amount that reads as zero is met at once (both logged at load; the shipped data has neither).
// - A lookup by id that finds nothing logs "FactoryUnlockConditionTable error with ID: " and answers null.
#include "core/JsonTable.h"
#include "core/Singleton.h"

#include <map>
#include <string>
#include <vector>

enum class EnFactoryUnlockConditionKey {
    none = 0,
    userTitle = 1,
    unitTopLevel = 3,
    chefLevel = 4,
    waiterLevel = 6,
    guestLevel = 7,
    incomeSpeed = 8,
    rankBuy = 9,
};

struct FactoryUnlockConditionInfo {
    int id = 0; // the locked factory
    std::string description;
    int key = 0;
    int number = 0;
    int level = 0;             // userTitle: the title id; rankBuy: the rival id
    std::string value;         // incomeSpeed: coins per minute, as the tables write amounts
    std::string totalProgress; // the shown target; unitTopLevel: the number of units

    EnFactoryUnlockConditionKey Key() const { return static_cast<EnFactoryUnlockConditionKey>(key); }
    static void Read(JsonRow& in, FactoryUnlockConditionInfo& row);
};

class FactoryUnlockConditionTable : public JsonTable<FactoryUnlockConditionInfo>,
                                    public Singleton<FactoryUnlockConditionTable> {
public:
    FactoryUnlockConditionTable();

    const FactoryUnlockConditionInfo* GetSceneUnlockConditionInfo(int id);
    // The factory's rows in file order; empty when it has none.
    const std::vector<FactoryUnlockConditionInfo>& GetFactoryConditions(int fid);

private:
    void BuildIndexes() override;

    std::map<int, std::vector<FactoryUnlockConditionInfo>> itemDic;
};
