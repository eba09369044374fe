/*
 * Reads the unit rows, refuses unusable ones and indexes the rest by factory and by unit level.
 * Refuse and BuildIndexes parse the stage list with the same helper, and the second relies on the
 * first having turned away whatever does not parse. The factory index stores pointers into Rows(),
 * so it has to be rebuilt whenever the rows change.
 */
#include "economy/FactoryUnitTable.h"

#include "economy/TableText.h"

#include <algorithm>
#include <fmt/format.h>
#include <optional>

namespace {

// An empty result means a malformed entry, which differs from the valid stage 0 of "0" and "-1".
// The entry "312" gives stage 3, step 1 of 2.
std::optional<RactoryUnitLeveldata> ParseStageEntry(const std::string& entry) {
    if (entry == "0" || entry == "-1") return RactoryUnitLeveldata{};
    const auto code = tabletext::ParseStageCode(entry);
    if (!code) return std::nullopt;
    return RactoryUnitLeveldata{code->stage, code->subStage_cur, code->subStage_limit};
}

// One malformed entry fails the whole list; dropping it instead would shift all later levels,
// since the position is the level.
std::optional<std::vector<RactoryUnitLeveldata>> ParseStages(const std::string& list) {
    std::vector<RactoryUnitLeveldata> levels;
    for (const std::string& entry : tabletext::Split(list, ',')) {
        const auto level = ParseStageEntry(entry);
        if (!level) return std::nullopt;
        levels.push_back(*level);
    }
    return levels;
}

} // namespace

void FactoryUnitInfo::Read(JsonRow& in, FactoryUnitInfo& row) {
    in.Read("sceneId", row.sceneId);
    in.Read("id", row.id);
    in.Read("nameId", row.nameId);
    in.Read("description", row.description);
    in.Read("arenaId", row.arenaId);
    in.Read("sizeType", row.sizeType);
    in.Read("carType", row.carType);
    in.Read("levelToStageIdList", row.levelToStageIdList);
}

FactoryUnitTable::FactoryUnitTable() : EconomyTable("sceneUnit") {}

std::string FactoryUnitTable::Refuse(const FactoryUnitInfo& row, const std::vector<FactoryUnitInfo>& accepted) const {
    if (std::ranges::any_of(accepted, [&](const FactoryUnitInfo& other) { return other.id == row.id; }))
        return fmt::format("unit {} has a row already", row.id);
    const auto stages = ParseStages(row.levelToStageIdList);
    if (!stages) return "a stage entry is neither \"0\", \"-1\" nor three digits";
    // Levels run from 0 to UnitLevelLimit, so 24 + 1 entries are needed. Longer lists are
    // accepted.
    if (stages->size() < UnitLevelLimit + 1) return "the stage list has fewer than 25 entries";
    return {};
}

void FactoryUnitTable::BuildIndexes() {
    // Without the clearing, a second build would append to the old lists and keep pointers to
    // former rows.
    unitDic.clear();
    unitLevelDic.clear();
    for (const FactoryUnitInfo& row : Rows()) {
        unitDic[row.sceneId].push_back(&row);
        // Dereferenced without a test because Refuse leaves out every row whose list does not
        // parse.
        unitLevelDic[row.id] = *ParseStages(row.levelToStageIdList);
    }
}

const FactoryUnitInfo* FactoryUnitTable::GetFactoryUnitInfo(int carID) {
    return FindFirst(&FactoryUnitInfo::id, carID, "FactoryUnitTable error with car id: ");
}

const std::vector<const FactoryUnitInfo*>* FactoryUnitTable::GetUnitsInFactory(int fid) const {
    const auto found = unitDic.find(fid);
    return found == unitDic.end() ? nullptr : &found->second;
}

int FactoryUnitTable::GetFactoryID(int unitID) {
    const FactoryUnitInfo* row = GetFactoryUnitInfo(unitID);
    return row ? row->sceneId : 0;
}

int FactoryUnitTable::GetUnitInFactoryID(int unitID) const {
    const FactoryUnitInfo* row = FindAccepted(&FactoryUnitInfo::id, unitID);
    return row ? row->sceneId : -1;
}

int FactoryUnitTable::GetInFactoryIndex(int unitID) const {
    const FactoryUnitInfo* row = FindAccepted(&FactoryUnitInfo::id, unitID);
    if (!row) return -1;
    // The key exists for every accepted row, since BuildIndexes files each one under its sceneId.
    const auto& units = unitDic.at(row->sceneId);
    // Compares addresses, not ids. If a factory's rows hold units 7, 9 and 12 in that order, unit
    // 9 gives 1.
    return static_cast<int>(std::ranges::find(units, row) - units.begin());
}

// With 25 entries, level 24 is the last one found and 25 gives null. The pointer leads into the
// index and lasts only until the next BuildIndexes.
const RactoryUnitLeveldata* FactoryUnitTable::GetLevelData(int unitID, int level) const {
    const auto found = unitLevelDic.find(unitID);
    if (found == unitLevelDic.end() || level < 0 || level >= static_cast<int>(found->second.size())) return nullptr;
    return &found->second[level];
}
