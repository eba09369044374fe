#include "economy/FactoryUnlockConditionTable.h"

#include "core/BigNumber.h"
#include "economy/TableText.h"

void FactoryUnlockConditionInfo::Read(JsonRow& in, FactoryUnlockConditionInfo& row) {
    in.Read("id", row.id);
    in.Read("description", row.description);
    in.Read("key", row.key);
    in.Read("number", row.number);
    in.Read("level", row.level);
    in.Read("value", row.value);
    in.Read("totalProgress", row.totalProgress);
}

FactoryUnlockConditionTable::FactoryUnlockConditionTable() : EconomyTable("sceneUnlockCondition") {}

const FactoryUnlockConditionInfo* FactoryUnlockConditionTable::GetSceneUnlockConditionInfo(int id) {
    return FindFirst(&FactoryUnlockConditionInfo::id, id, "FactoryUnlockConditionTable error with ID: ");
}

const std::vector<FactoryUnlockConditionInfo>& FactoryUnlockConditionTable::GetFactoryConditions(int fid) {
    static const std::vector<FactoryUnlockConditionInfo> none;
    EnsureLoaded();
    const auto found = itemDic.find(fid);
    return found == itemDic.end() ? none : found->second;
}

std::string FactoryUnlockConditionTable::Refuse(const FactoryUnlockConditionInfo& row,
                                                const std::vector<FactoryUnlockConditionInfo>&) const {
    if (row.Key() == EnFactoryUnlockConditionKey::unitTopLevel && !tabletext::ParseInt(row.totalProgress))
        return "totalProgress is not a whole number of units";
    // A zero target would open the factory at once.
    if (row.Key() == EnFactoryUnlockConditionKey::incomeSpeed && BigNumber(row.value) == BigNumber::Zero)
        return "value holds no amount above zero";
    return {};
}

void FactoryUnlockConditionTable::BuildIndexes() {
    itemDic.clear();
    for (const FactoryUnlockConditionInfo& row : Rows())
        itemDic[row.id].push_back(row);
}
