#pragma once
// FactoryTable: the table "scene", the shown names of the factories, looked up by factory id.
// - FactoryCount is the one place the number of factories is written: the game, its tools and every list with
//   an entry per factory take it from here.
// - A factory id from 1 to FactoryCount without a row is logged once at load; its lookup logs again and gives
//   nothing.
#include "core/JsonTable.h"
#include "core/Singleton.h"

#include <string>

struct FactoryInfo {
    int id = 0;
    std::string name;
    std::string description;
    std::string unlockFunctionList;
    std::string unlockRewardList;
    std::string otherUnlockRewardList;
    std::string name_waiter;  // the factory's word for its waiters
    std::string name_unit;    // the factory's word for its chefs
    std::string name_factory; // the guest-flow line's title

    static void Read(JsonRow& in, FactoryInfo& row);
};

class FactoryTable : public JsonTable<FactoryInfo>, public Singleton<FactoryTable> {
public:
    static constexpr int FactoryCount = 10;

    FactoryTable();

    const FactoryInfo* GetFactoryInfo(int id);

private:
    void BuildIndexes() override;
};
