#pragma once
// FactoryManager: the economy of the game scene being played: every factory's state, the scene's coins per
// minute, and the per-second credit of the factories that earn off screen.
// - CoinSpeed is the sum of the unlocked factories' minute profits, doubled while double time is left. It is
//   recomputed by Init, by the refresh events it listens to and before pricing offline income, never on a clock.
//   Setting it to another value announces coinSpeed_change.
// - Every recomputation also drops each factory's cached per-second credit, so an upgrade, a dispatch or a
//   reputation stage bought while a factory was shown is earned off screen as well.
// - Offline income is priced on the undoubled speed: the double-time share of the absence is added by the
//   caller, so the doubling is counted once.
// - Credit: every unlocked factory other than the current one whose floor is paused (or that has no floor and is
//   not shown) adds its minute profit / 60 to the scene's coins once per second of game time, silently, once the
//   tutorial is past its fourth stage and pausing is on. Game time keeps it in step with the floors it stands in
//   for: twice as often during the frenzy's double speed, X times as often in a run at --time-scale X.
#include "core/BigNumber.h"
#include "core/ObserverManager.h"
#include "core/SingletonMoonBehaviour.h"
#include "economy/FactoryData.h"
#include "economy/FactoryTable.h"
#include "engine/scene/Ref.h"

#include <array>
#include <map>
#include <string>
#include <vector>

class IFactoryFloor;

class FactoryManager : public SingletonMoonBehaviour<FactoryManager> {
public:
    // Guest-flow levels at which a floor shows its next decoration.
    static constexpr std::array<int, 6> FactoryLevelShowObj{2, 3, 4, 6, 8, 10};

    FactoryManager() = default;
    // Its listeners belong to this one object.
    FactoryManager(const FactoryManager&) = delete;
    FactoryManager& operator=(const FactoryManager&) = delete;

    std::vector<FactoryData> factoryDataList;
    // A unit station is playing its stage-up animation; unit upgrade taps wait.
    bool isUnitUpgrading = false;

    // Builds and loads every factory, makes the highest unlocked one current, computes CoinSpeed.
    void Init();

    void CountMinuteProfit();
    const BigNumber& CoinSpeed() const { return coinSpeed; }
    void SetCoinSpeed(const BigNumber& value);
    // Coins of `time` seconds at the current speed.
    BigNumber GetIncome(int time) const;
    // Coins of `s` seconds away plus `ds` more for the part of it in double time, at the freshly computed,
    // undoubled speed.
    BigNumber GetOfflineProfit(int s, int ds);

    void HandleCrossDailyOr12();
    void UpdateCurFactoryID();
    FactoryData* GetFactoryData(int sid);
    const FactoryData* GetFactoryData(int sid) const;
    int GetUnlockFactory() const;
    bool FactoryIsOver(int fid) const;
    void ClearCurFactoryUnitData();
    static std::string GetGuestPhoto(int number);

    // --- floors
    void AddFactoryItem(IFactoryFloor& floor);
    IFactoryFloor* GetFactoryItem(int fid) const;
    // Every unlocked factory's floor collects the stars lying on it.
    void AutoPickupDropStar() const;
    // Every floor's lock panel takes the interface canvas's size; the interface calls it once that is measured.
    void FixFactoryUI() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The off-screen credit of one factory.
    struct Credit {
        BigNumber curFactoryCoinSpeed_Second; // zero: compute at the next credit
        double time_coin = 0.0;               // game seconds toward the next credit
    };

    BigNumber SceneMinuteProfit() const;
    bool EarnsOffScreen(const FactoryData& data) const;
    void AdvanceCredit(FactoryData& data, double gameDelta);
    void CheckGameIsOver();

    BigNumber coinSpeed;
    BigNumber baseCoinSpeed; // before the doubling of double time
    std::map<int, Credit> credits;
    std::vector<engine::Ref<IFactoryFloor>> factoryItemList;
    std::vector<Subscription> subscriptions;
    engine::Connection crossDailyOr12;
};
