/*
 * Reads the achievement rows and groups them into chains that point at the rows instead of copying
 * them. BuildIndexes makes the groups from the loaded rows, and GetAchiInfoList_group loads the
 * table first if needed, whereas Groups does not.
 */
#include "progression/AchievementTable.h"

#include <algorithm>

void AchiInfo::Read(JsonRow& in, AchiInfo& row) {
    in.Read("ID", row.ID);
    in.Read("condition", row.condition);
    in.Read("c_type", row.c_type);
    in.Read("c_num", row.c_num);
    in.Read("icon", row.icon);
    in.Read("name", row.name);
    in.Read("income", row.income);
    in.Read("i_type", row.i_type);
    in.Read("tab", row.tab);
    in.Read("group_name", row.group_name);
    in.Read("group_income", row.group_income);
    in.Read("group_itype", row.group_itype);
    in.Read("group_id", row.group_id);
}

AchievementTable::AchievementTable() : JsonTable("achievement") {}

void AchievementTable::BuildIndexes() {
    // Without the clear, a second build would append every row to its chain again.
    achiGroupDic.clear();
    for (const AchiInfo& row : Rows()) {
        auto group = std::find_if(achiGroupDic.begin(), achiGroupDic.end(),
                                  [&](const AchiGroup& g) { return g.groupId == row.group_id; });
        // Rows with group ids 5, 2, 5 give two chains: 5 with the first and third row, then 2 with
        // the second.
        if (group == achiGroupDic.end()) group = achiGroupDic.insert(achiGroupDic.end(), {row.group_id, {}});
        // Stores the row's address, so the groups hold only as long as the rows stay where they
        // are.
        group->rows.push_back(&row);
    }
}

const AchiInfo* AchievementTable::GetAchiInfo(int id) {
    return FindFirst(&AchiInfo::ID, id, "Can't get achievement meta info with ID: ");
}

const std::vector<const AchiInfo*>* AchievementTable::GetAchiInfoList_group(int groupID) {
    if (!IsLoaded()) Load();
    auto group = std::ranges::find(achiGroupDic, groupID, &AchiGroup::groupId);
    return group == achiGroupDic.end() ? nullptr : &group->rows;
}
