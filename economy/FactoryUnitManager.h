#pragma once
// FactoryUnitManager: the production units of the game scene being played, and their paid level-up.
// - UnitList holds one UnitData per row of the unit table, in table order, built and loaded by Init, which also
//   tells each stored manager the unit it works at.
// - Queries about a unit that does not exist give null, 0, the empty text or false.
// - A level-up pays through the scene's Coin setter first and announces afterwards, with the unit's own factory.
//   Short of coins, nothing changes and the coin-shortage page is requested.
#include "core/SingletonMoonBehaviour.h"
#include "economy/UnitData.h"

#include <functional>
#include <string>
#include <vector>

class FactoryUnitManager : public SingletonMoonBehaviour<FactoryUnitManager> {
public:
    std::vector<UnitData> UnitList;

    void Init();

    UnitData* GetUnitData(int uid);
    const UnitData* GetUnitData(int uid) const;
    // The stage of the unit's current level; 0 when unknown.
    int GetCurUnitStage(int uid) const;
    // The product the unit shows now.
    std::string GetUnitCurName(int uid) const;
    // Product `st` (0-based) of the unit.
    std::string GetUnitName(int uid, int st) const;
    // The icon of product `stage` (1 for 0, 3 from 3 up).
    static std::string GetUnitIcon(int uid, int stage);
    std::string GetUnitIcon_curStage(int uid) const;
    // The unit and its factory are both unlocked.
    bool UnitIsUnlock(int uid) const;
    // Products unlocked in the scene: the sum of the products of the unlocked units of unlocked factories.
    int GetUnlockUnitProtuct() const;
    // Units of the factory at the top level.
    int GetTopLevelUnitNum(int fid) const;
    int GetUsedManagerNum() const;
    // Takes every manager off its unit, then gives the collected managers in dispatch order to the eligible units
    // (unlocked, in an unlocked factory) from the last unit toward the first. One line per assignment.
    std::vector<std::string> HandleOneKeyPaiqian();

    // Buys the unit's next level. `isUpgradeStage`: the button showed its stage-step look, so a new stage plays
    // on the station. `callback` runs after a paid level-up.
    void UnitUpgrade(int uid, bool isUpgradeStage, const std::function<void()>& callback);

private:
    // Each unit's stored manager learns where it works; the managers are initialised first.
    void LinkManagers();
    void ShowNewStage(int fid, int uid, int newStage) const;
};
