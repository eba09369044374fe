/*
 * Loads the unlock conditions and groups them by factory. BuildIndexes copies each row into
 * itemDic and logs odd targets on the way; GetFactoryConditions then serves the groups. Row order
 * matters, because the card's lines pick their rows by position.
 */
#include "economy/FactoryUnlockConditionTable.h"

#include "core/BigNumber.h"
#include "economy/TableText.h"
#include "engine/platform/Log.h"

void FactoryUnlockConditionInfo::Read(JsonRow& in, FactoryUnlockConditionInfo& row) {
    in.Read("id", row.id);
    in.Read("description", row.description);
    in.Read("key", row.key);
    in.Read("number", row.number);
    in.Read("level", row.level);
    in.Read("value", row.value);
    in.Read("totalProgress", row.totalProgress);
}

FactoryUnlockConditionTable::FactoryUnlockConditionTable() : JsonTable("sceneUnlockCondition") {}

// A factory may have several rows with the same id; use GetFactoryConditions to get them all.
const FactoryUnlockConditionInfo* FactoryUnlockConditionTable::GetSceneUnlockConditionInfo(int id) {
    return FindFirst(&FactoryUnlockConditionInfo::id, id, "FactoryUnlockConditionTable error with ID: ");
}

const std::vector<FactoryUnlockConditionInfo>& FactoryUnlockConditionTable::GetFactoryConditions(int fid) {
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call.
    static const std::vector<FactoryUnlockConditionInfo> none;
    // Must come before the lookup, since itemDic is filled from the loaded rows.
    EnsureLoaded();
    const auto found = itemDic.find(fid);
    return found == itemDic.end() ? none : found->second;
}

namespace {

// Only warns: the row is neither changed nor dropped.
void WarnOfOddTarget(const FactoryUnlockConditionInfo& row) {
    if (row.Key() == EnFactoryUnlockConditionKey::unitTopLevel && !tabletext::ParseInt(row.totalProgress))
        engine::Log::Warn("sceneUnlockCondition: factory {} needs \"{}\" units, not a whole number; never met", row.id,
                          row.totalProgress);
    if (row.Key() == EnFactoryUnlockConditionKey::incomeSpeed && BigNumber(row.value) == BigNumber::Zero)
        engine::Log::Warn("sceneUnlockCondition: factory {} income target \"{}\" reads as zero; met at once", row.id,
                          row.value);
}

} // namespace

void FactoryUnlockConditionTable::BuildIndexes() {
    // Without this, a second build would append every row again and double each factory's list.
    itemDic.clear();
    for (const FactoryUnlockConditionInfo& row : Rows()) {
        WarnOfOddTarget(row);
        itemDic[row.id].push_back(row);
    }
}
