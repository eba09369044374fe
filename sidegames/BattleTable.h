#pragma once
// BattleTable: the table "battle", the projects of the business war, looked up by id.
// - `option` and `icon` hold two parts separated by ";"; `process` holds the report entries (read by the war).
#include "core/JsonTable.h"
#include "core/Singleton.h"

#include <string>

struct BattleInfo {
    int id = 0;
    std::string name;
    std::string desc;
    std::string option;
    std::string icon;
    std::string process;

    static void Read(JsonRow& in, BattleInfo& row);
};

class BattleTable : public JsonTable<BattleInfo>, public Singleton<BattleTable> {
public:
    BattleTable();

    const BattleInfo* GetBattleInfo(int id);
};
