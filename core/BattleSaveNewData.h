#pragma once
// BattleSaveNewData: the stored state of the running business-war contest, one record of the profile.
// - Every setter stores its key at once; Reset puts the six fields back to their defaults, through the setters,
//   in field order.
// - Load reads the six keys with their defaults. Damage is logged by key (LocalSave): a countdown outside 0..3600 or
//   more adverts watched than a contest takes read as the nearer bound; a pick other than 0 or 1 or an income that
//   is not a finite number read as the default. The index is checked by BattleManager::Init.
// - Main thread only.
#include <string>

class BattleSaveNewData {
public:
    static constexpr int NoBattle = -1;
    static constexpr int FullCountDown = 3600;

    void Load();
    // Stores all six; nothing needs it, the setters store each change.
    void Save() const;
    void Reset();

    int CurBattleIndex() const { return curBattleIndex; }
    void SetCurBattleIndex(int value);
    int BattleCountDown() const { return battleCountDown; }
    void SetBattleCountDown(int value);
    const std::string& BattleProgress() const { return battleProgress; }
    void SetBattleProgress(const std::string& value);
    float Income() const { return income; }
    void SetIncome(float value);
    int CurSelect() const { return curSelect; }
    void SetCurSelect(int value);
    int CurViewVideoNum() const { return curViewVideoNum; }
    void SetCurViewVideoNum(int value);

private:
    int curBattleIndex = NoBattle;
    int battleCountDown = FullCountDown;
    std::string battleProgress;
    float income = 0;
    int curSelect = 0;
    int curViewVideoNum = 0;
};
