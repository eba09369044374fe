#pragma once
// AchiData: one achievement's state in the game scene being played.
// - Every setter stores its value at once under a key ending with the scene id at the moment of the call.
// - The need is 1 for the yes-or-no kinds (factory, manager star, rival), else the row's `c_num` read as an amount
//   with every "b" removed.
// - A progress is written only when it differs from the one kept, so the coin poll writes nothing while the coins
//   stay put.
#include "core/BigNumber.h"
#include "progression/EAchievementType.h"

class AchiData {
public:
    explicit AchiData(int id);

    void Load();
    // Sets the progress to the coins on hand; announces achi_update while they reach the need.
    void UpdataProgress_coin(const BigNumber& num);
    // Unclaimed: the progress becomes the need and achi_update is sent. Never claims.
    void Over();
    void ClearSaveData();

    int ID() const { return id; }
    EAchievementType Kind() const { return kind; }
    const BigNumber& AchievementNeed() const { return achievementNeed; }
    bool IsReached() const { return curProgress >= achievementNeed; }

    const BigNumber& CurProgress() const { return curProgress; }
    void SetCurProgress(const BigNumber& value);
    bool IsOver() const { return isOver; }
    void SetIsOver(bool value);
    bool IsNew() const { return isNew; }
    void SetIsNew(bool value);
    bool IsTip() const { return isTip; }
    void SetIsTip(bool value);

private:
    int id;
    EAchievementType kind{};
    BigNumber curProgress;
    bool isOver = false;
    BigNumber achievementNeed;
    bool isNew = true;
    bool isTip = false;
};
