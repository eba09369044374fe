#pragma once
// RocketUpgradeTable: the table "rocketUpgrade"; loaded at start-up, looked up by id.
#include "core/JsonTable.h"
#include "core/Singleton.h"

struct RocketUpgradeInfo {
    int id = 0;

    static void Read(JsonRow& in, RocketUpgradeInfo& row);
};

class RocketUpgradeTable : public JsonTable<RocketUpgradeInfo>, public Singleton<RocketUpgradeTable> {
public:
    RocketUpgradeTable();

    const RocketUpgradeInfo* GetRocketUpgradeInfo(int id);
};
