#pragma once
// AchievementManager: the achievement chains of the game scene being played.
// - A chain's current achievement is its first unclaimed one in table order, or its last when all are claimed;
//   only the current achievements are measured on achi_check, and only they can be claimed.
// - Measuring stores the kind's count; the yes-or-no kinds (a factory unlocked, a rival bought out) reach their
//   need or drop to 0, and a factory or rival that does not exist leaves the progress as it is.
// - The first measurement that finds an achievement reached raises the top banner, once per achievement and
//   scene.
// - Coin achievements, claimed or not, current or not, follow the coins on hand once a second of real time.
// - A claim re-measures its achievement first, so a need no longer met (coins spent in the last second) pays
//   nothing; a claimed one pays nothing again.
// - Main thread only.
#include "core/BigNumber.h"
#include "core/ObserverManager.h"
#include "core/SingletonMoonBehaviour.h"
#include "progression/AchiData.h"

#include <optional>
#include <vector>

struct AchiInfo;

struct AchiChain {
    int groupId = 0;
    std::vector<AchiData> items;
};

class AchievementManager : public SingletonMoonBehaviour<AchievementManager> {
public:
    static constexpr double CoinPollSeconds = 1;

    void Init();
    // The listener of achi_check.
    void onCheckAchi(EAchievementType type);
    void ChechCurAchi();
    void checkAchi(int id);
    void RefreshCurAchi_group(int groupID);
    AchiData* GetAchiDataInCurList(int groupID);
    AchiData* GetAchiData(int id);
    bool IsShowAchiRedDot() const;
    int GetOverAchiNum() const;
    void HideNew();
    // Every chain in the order of its first row.
    const std::vector<AchiChain>& AchiDataDic() const { return achiDataDic; }
    // Pays the chain's current achievement when it is unclaimed and, measured again now, reached.
    bool Receive(int groupID);

protected:
    void Start() override;
    void Update() override;

private:
    // The kind's count now; none when it cannot be measured (the progress stays).
    static std::optional<BigNumber> Measure(const AchiInfo& row, const AchiData& data);
    void MeasureInto(const AchiInfo& row, AchiData& data);
    AchiChain* Chain(int groupID);
    void PollCoins();

    std::vector<AchiChain> achiDataDic;
    std::vector<std::pair<int, AchiData*>> curAchidic;
    std::vector<AchiData*> achiCoinList;
    double time = 0;
    Subscription achiCheck;
};
