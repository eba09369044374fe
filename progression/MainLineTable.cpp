/*
 * Copies each JSON row of the quest table into a MainLineInfo and finds a row by its id, passing
 * along the message text for a failed lookup.
 */
#include "progression/MainLineTable.h"

void MainLineInfo::Read(JsonRow& in, MainLineInfo& row) {
    in.Read("id", row.id);
    in.Read("title", row.title);
    in.Read("condition", row.condition);
    in.Read("value", row.value);
    in.Read("reward", row.reward);
}

MainLineTable::MainLineTable() : JsonTable("mainLine") {}

const MainLineInfo* MainLineTable::GetMainLineInfo(int id) {
    return FindFirst(&MainLineInfo::id, id, "Can't get MainLine meta info with ID: ");
}
