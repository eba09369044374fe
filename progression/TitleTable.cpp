/*
 * Reads title rows from JSON and looks them up by id.
 */
#include "progression/TitleTable.h"

void TitleInfo::Read(JsonRow& in, TitleInfo& row) {
    in.Read("id", row.id);
    in.Read("name", row.name);
    in.Read("exp", row.exp);
    in.Read("coin", row.coin);
}

TitleTable::TitleTable() : JsonTable("title") {}

const TitleInfo& TitleTable::GetTitleInfo(int id) {
    // Static, so the reference returned for a missing id stays valid after the call.
    static const TitleInfo empty;
    const TitleInfo* row = FindFirst(&TitleInfo::id, id, "Can't get title meta info with ID: ");
    return row ? *row : empty;
}
