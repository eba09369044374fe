/*
 * Groups the table's rows by kind and factory when the indexes are built, so that a later request
 * needs two map lookups and one random draw.
 */
#include "floor/GuestTalkTable.h"

#include "engine/platform/Random.h"

void GuestTalkInfo::Read(JsonRow& in, GuestTalkInfo& row) {
    in.Read("type", row.type);
    in.Read("id", row.id);
    in.Read("sceneID", row.sceneID);
    in.Read("content", row.content);
}

GuestTalkTable::GuestTalkTable() : JsonTable("guestTalk") {}

void GuestTalkTable::BuildIndexes() {
    // Rows are appended below, so without the clear a second build would double the lines.
    itemDic.clear();
    for (const GuestTalkInfo& row : Rows())
        itemDic[row.type][row.sceneID].push_back(row.content);
}

std::string GuestTalkTable::GetGuestTalk(int sceneID, int type) const {
    const char* key = type == 0 ? "buyTalkContentList" : type == 1 ? "angryLeaveContentList" : "noBuyLeaveContentList";
    const auto kind = itemDic.find(key);
    if (kind == itemDic.end()) return {};
    const auto lines = kind->second.find(sceneID);
    if (lines == kind->second.end() || lines->second.empty()) return {};
    // The upper bound is left out: three lines give 0, 1 or 2.
    const int pick = engine::Random::Global().Range(0, static_cast<int>(lines->second.size()));
    return lines->second[static_cast<std::size_t>(pick)];
}
