/*
 * Reads the rows of the "rank" table and finds them by id through an index of pointers. A lookup
 * loads the table when needed, while the row count never does.
 */
#include "progression/RankTable.h"

void RankInfo::Read(JsonRow& in, RankInfo& row) {
    in.Read("id", row.id);
    in.Read("name", row.name);
    in.Read("num", row.num);
    in.Read("photo", row.photo);
    in.Read("head", row.head);
    in.Read("desc1", row.desc1);
    in.Read("desc2", row.desc2);
    in.Read("asset", row.asset);
    in.Read("price", row.price);
    in.Read("icon", row.icon);
    in.Read("achievement", row.achievement);
    in.Read("speak1", row.speak1);
    in.Read("speak2", row.speak2);
    in.Read("speak3", row.speak3);
}

RankTable::RankTable() : JsonTable("rank") {}

// The index points into Rows(), so it must be rebuilt whenever the rows are replaced.
void RankTable::BuildIndexes() {
    DicRank.clear();
    for (const RankInfo& row : Rows())
        DicRank.emplace(row.id, &row);
}

// An unknown id is logged on every call and gives null, which callers must test.
const RankInfo* RankTable::GetRankInfo(int id) {
    EnsureLoaded();
    auto row = DicRank.find(id);
    if (row != DicRank.end()) return row->second;
    engine::Log::Error("Can't get rank meta info with ID: {}", id);
    return nullptr;
}

int RankTable::GetRankConfigCount() const {
    return IsLoaded() ? static_cast<int>(Rows().size()) : ShippedRivals;
}
