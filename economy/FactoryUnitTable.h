#pragma once
// FactoryUnitTable: the table "sceneUnit": which units each factory has, in which order, and the stage of every
// unit level.
// - A unit's place in its factory is its position among that factory's rows in file order (first unit = 0).
// - A stage entry "0" or "-1" is stage 0; any other entry gives stage, step and steps from its first three
//   digits (further characters ignored).
// - A row is refused (logged, left out) when its unit id is taken already, or its stage list has fewer than 25
//   entries or a malformed one.
#include "core/Singleton.h"
#include "economy/EconomyTable.h"

#include <map>
#include <string>
#include <vector>

struct FactoryUnitInfo {
    int sceneId = 0;    // the factory
    int id = 0;         // the unit
    std::string nameId; // product names, ","-separated, product 1 first
    std::string description;
    int arenaId = 0;
    int sizeType = 0;
    int carType = 0;
    std::string levelToStageIdList; // stage entry by level 0..24, ","-separated

    static void Read(JsonRow& in, FactoryUnitInfo& row);
};

// The stage a unit reaches at one level.
struct RactoryUnitLeveldata {
    int stage = 0; // 0: not yet producing; the product shown is ceil(stage / 2)
    int subStage_cur = 0;
    int subStage_limit = 0;
};

class FactoryUnitTable : public EconomyTable<FactoryUnitInfo>, public Singleton<FactoryUnitTable> {
public:
    static constexpr int UnitLevelLimit = 24;

    FactoryUnitTable();

    const FactoryUnitInfo* GetFactoryUnitInfo(int carID);
    // The factory's rows in file order; nullptr for a factory without units.
    const std::vector<const FactoryUnitInfo*>* GetUnitsInFactory(int fid) const;
    // The unit's factory; 0 (logged) when the unit is not in the table.
    int GetFactoryID(int unitID);
    // The unit's factory; -1 when the unit is not in the table.
    int GetUnitInFactoryID(int unitID) const;
    // The unit's place in its factory; -1 when the unit is not in the table.
    int GetInFactoryIndex(int unitID) const;
    // The stage record of a unit level; nullptr when the unit or level is unknown.
    const RactoryUnitLeveldata* GetLevelData(int unitID, int level) const;

    const std::map<int, std::vector<const FactoryUnitInfo*>>& UnitDic() const { return unitDic; }

private:
    std::string Refuse(const FactoryUnitInfo& row, const std::vector<FactoryUnitInfo>& accepted) const override;
    void BuildIndexes() override;

    std::map<int, std::vector<const FactoryUnitInfo*>> unitDic;
    std::map<int, std::vector<RactoryUnitLeveldata>> unitLevelDic;
};
