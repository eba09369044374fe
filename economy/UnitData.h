#pragma once
// UnitData: the stored state of one production unit of the game scene being played.
// - Keys are the field's prefix, the unit id, "_" and the profile's current scene id at the time of the access.
// - Every setter saves at once; IsUnlock also announces achi_check (products unlocked), every time it is set.
// - Load reads the stored values; the first unit of its factory is then unlocked through the setter, so its load
//   saves and announces when nothing unlocked it before.
// - Clear deletes the stored values of the current scene; the fields keep their values.
#include "core/BigNumber.h"

#include <string>
#include <string_view>

class UnitData {
public:
    explicit UnitData(int unitID);

    int UnitID;

    void Load();
    void Clear();
    // What a guest pays here: level 0 sells at the level-1 price; a dispatched manager adds its price and its
    // star factor.
    BigNumber GetSellPrice() const;

    int Level() const { return level; }
    void SetLevel(int value);
    bool IsUnlock() const { return isUnlock; }
    void SetIsUnlock(bool value);
    int CarModelID() const { return carModelID; }
    void SetCarModelID(int value);

private:
    std::string Key(std::string_view prefix) const;

    int level = 0;
    bool isUnlock = false;
    int carModelID = 0;
};
