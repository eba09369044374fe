#pragma once
// TitleManager: the player's title in the main scene, a rung of the title table earned by lifetime coins.
// - The title is the scene's curTitleID; this manager only caches its row and the next rung's threshold.
// - On each change of the lifetime coins the title climbs at most one rung, to the next id in table order, when
//   the total has reached its threshold; the rung sends title_change once. A gain past two thresholds reaches the
//   second on the next change.
// - After the tutorial each rung reached queues its congratulation popup and owes its award; the award is paid
//   once, and only while owed, whatever the popup or an advert reports later.
// - A missing next row ends the climb (logged). Main thread only.
#include "core/BigNumber.h"
#include "core/ObserverManager.h"
#include "core/SingletonMoonBehaviour.h"
#include "progression/TitleTable.h"

#include <set>
#include <string>

class TitleManager : public SingletonMoonBehaviour<TitleManager> {
public:
    void Init();
    // Reads the current title's row and the next threshold (0 at the last title).
    void UpdataInfo();
    // The listener of total_coin_change.
    void onHandleTotalCoinChange();

    const TitleInfo& CurTitleInfo() const { return curTitleInfo; }
    const BigNumber& NextTitleNeed() const { return nextTitleNeed; }
    const std::string& GetCurTitleName() const { return curTitleInfo.name; }
    // The current title's award.
    BigNumber GetAward() const;
    // The award of a title, times 1, or 5 after an advert; paid into the coins and the lifetime total when that
    // title's award is still owed. False, with nothing paid, otherwise.
    bool ReceiveAward(int titleId, int times);
    bool IsAwardOwed(int titleId) const { return owedAwards.contains(titleId); }

protected:
    void Start() override;

private:
    bool HasReachedNextTitle() const;
    // Climbs one rung; false when the title did not change.
    bool StepUp();

    // A copy: the table may be loaded again while the scene runs.
    TitleInfo curTitleInfo;
    BigNumber nextTitleNeed;
    std::set<int> owedAwards;
    Subscription totalCoinChange;
};
