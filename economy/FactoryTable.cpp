/*
 * Fills FactoryInfo rows by column name, finds one by factory id and reports ids that have no row.
 */
#include "economy/FactoryTable.h"

#include <algorithm>

void FactoryInfo::Read(JsonRow& in, FactoryInfo& row) {
    in.Read("id", row.id);
    in.Read("name", row.name);
    in.Read("description", row.description);
    in.Read("unlockFunctionList", row.unlockFunctionList);
    in.Read("unlockRewardList", row.unlockRewardList);
    in.Read("otherUnlockRewardList", row.otherUnlockRewardList);
    in.Read("name_waiter", row.name_waiter);
    in.Read("name_unit", row.name_unit);
    in.Read("name_factory", row.name_factory);
}

FactoryTable::FactoryTable() : JsonTable("scene") {}

const FactoryInfo* FactoryTable::GetFactoryInfo(int id) {
    return FindFirst(&FactoryInfo::id, id, "FactoryTable error with ID: ");
}

void FactoryTable::BuildIndexes() {
    // A gap is only logged and loading goes on, so callers of GetFactoryInfo must handle null.
    // With rows 1 to 9 and a FactoryCount of 10, one error appears, for factory 10.
    for (int id = 1; id <= FactoryCount; ++id) {
        const bool present = std::ranges::any_of(Rows(), [id](const FactoryInfo& row) { return row.id == id; });
        if (!present) engine::Log::Error("Table file \"{}\" has no row for factory {}", Path(), id);
    }
}
