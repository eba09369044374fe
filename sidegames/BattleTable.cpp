/*
 * Maps each row of the table onto BattleInfo field by field, and hands the id lookup the message
 * that goes with a missing project.
 */
#include "sidegames/BattleTable.h"

void BattleInfo::Read(JsonRow& in, BattleInfo& row) {
    in.Read("id", row.id);
    in.Read("name", row.name);
    in.Read("desc", row.desc);
    in.Read("option", row.option);
    in.Read("icon", row.icon);
    in.Read("process", row.process);
}

BattleTable::BattleTable() : JsonTable("battle") {}

const BattleInfo* BattleTable::GetBattleInfo(int id) {
    return FindFirst(&BattleInfo::id, id, "Can't get battle meta info with ID: ");
}
