#pragma once
// BattleSaveNewData: the stored state of the running business-war contest, one record of the profile.
// - Every setter stores its key at once; Reset puts the six fields back to their defaults, through the setters,
//   in field order.
// - Load reads the six keys with their defaults. A stored countdown outside 0..3600 is damage: it is logged and
//   brought into that range, so the elapsed time of a contest never reads negative or past its end.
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
