#pragma once
// CarModelData: the state of one manager in the game scene being played.
// - Copies and level are stored under keys that end with the profile's current scene id at the time of the
//   access, so each scene keeps its own; the unit and the one-key offer live in memory only.
// - The level never exceeds the highest level of the upgrade table: a higher value, set or stored, is lowered.
// - Setting the copies stores them and announces achi_check (a manager with a given star count), every time.
#include "core/BigNumber.h"

#include <string>
#include <string_view>

class CarModelData {
public:
    explicit CarModelData(int id);

    int ID;
    int UnitID = 0; // the unit the manager works at, 0 for none
    // The one-key level-up offer: its coin price and its levels, 0 when there is none.
    BigNumber CanUpgradeCoin;
    int CanUpgradeLevelNum = 0;

    void Load();

    int CollectNum() const { return collectNum; }
    void SetCollectNum(int value);
    int ModelLevel() const { return modelLevel; }
    void SetModelLevel(int value);

private:
    std::string Key(std::string_view prefix) const;

    int collectNum = 0;
    int modelLevel = 1;
};
