#pragma once
// FactoryData: the stored state of one factory of the game scene being played.
// - Keys are the field's prefix, the factory id, "_" and the profile's current scene id at the time of the access.
// - Every setter saves at once, except TotalFactoryCoin, which saves only a changed value. Only IsUnlock announces
//   (achi_check, factory unlocked), every time it is set.
// - Load reads the stored values straight into the fields: it saves nothing and announces nothing.
// - Clear deletes the stored values of the current scene, except the unlock flag; the fields keep their values.
#include "core/BigNumber.h"

#include <string>
#include <string_view>

class FactoryData {
public:
    explicit FactoryData(int factoryID);

    int FactoryID;
    // The locked factory's card has shown its one-time wealth-ladder tip in this run.
    bool IsTipRank = false;

    void Load();
    void LoadDailyOr12();
    void HandleCrossDayOrCross12();
    // Unlocks the factory and makes the highest unlocked factory the scene's current one.
    void Unlock();
    void Clear();

    int CurChefLevel() const { return curChefLevel; }
    void SetCurChefLevel(int value);
    int CurWaiterLevel() const { return curWaiterLevel; }
    void SetCurWaiterLevel(int value);
    int CurGuestLevel() const { return curGuestLevel; }
    void SetCurGuestLevel(int value);
    bool IsUnlock() const { return isUnlock; }
    void SetIsUnlock(bool value);
    bool IsPlayPassProcess() const { return isPlayPassProcess; }
    void SetIsPlayPassProcess(bool value);
    bool IsReceiveTimeProfit() const { return isReceiveTimeProfit; }
    void SetIsReceiveTimeProfit(bool value);
    const BigNumber& TotalFactoryCoin() const { return totalFactoryCoin; }
    void SetTotalFactoryCoin(const BigNumber& value);

private:
    std::string Key(std::string_view prefix) const;
    void SaveLevel(std::string_view prefix, int& field, int value);
    void SaveFlag(std::string_view prefix, bool& field, bool value);

    int curChefLevel = 1;
    int curWaiterLevel = 1;
    int curGuestLevel = 1;
    bool isUnlock;
    BigNumber totalFactoryCoin;
    bool isPlayPassProcess = false;
    bool isReceiveTimeProfit = false;
};
