#pragma once
// AchievementTable: the table "achievement", looked up by ID and grouped into chains by group_id.
// - Chains come in the order of their first row; each holds its rows in file order.
#include "core/JsonTable.h"
#include "core/Singleton.h"

#include <string>
#include <vector>

struct AchiInfo {
    int ID = 0;
    std::string condition;
    int c_type = 0;    // the EAchievementType value
    std::string c_num; // big-number text, or a factory, star or rival id, by kind
    std::string icon;
    std::string name;
    int income = 0;
    int i_type = 0;
    int tab = 0;
    std::string group_name;
    std::string group_income;
    int group_itype = 0;
    int group_id = 0;

    static void Read(JsonRow& in, AchiInfo& row);
};

struct AchiGroup {
    int groupId = 0;
    std::vector<const AchiInfo*> rows;
};

class AchievementTable : public JsonTable<AchiInfo>, public Singleton<AchievementTable> {
public:
    AchievementTable();

    const AchiInfo* GetAchiInfo(int id);
    // The chain's rows, or null for a chain the table does not hold.
    const std::vector<const AchiInfo*>* GetAchiInfoList_group(int groupID);
    // The chains of the rows loaded (empty before loading).
    const std::vector<AchiGroup>& Groups() const { return achiGroupDic; }

private:
    void BuildIndexes() override;

    std::vector<AchiGroup> achiGroupDic;
};
