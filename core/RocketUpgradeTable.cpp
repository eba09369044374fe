/*
 * Supplies the row reader and the id lookup for the rocket upgrade table; id is the one field read
 * from a row.
 */
#include "core/RocketUpgradeTable.h"

void RocketUpgradeInfo::Read(JsonRow& in, RocketUpgradeInfo& row) {
    in.Read("id", row.id);
}

RocketUpgradeTable::RocketUpgradeTable() : JsonTable("rocketUpgrade") {}

const RocketUpgradeInfo* RocketUpgradeTable::GetRocketUpgradeInfo(int id) {
    return FindFirst(&RocketUpgradeInfo::id, id, "RocketUpgradeTable error with ID: ");
}
