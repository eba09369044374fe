#pragma once
// GameSceneData: the state of one game scene (0 the main scene, 1 the second scene), kept between runs.
// - Every key is its name followed by "_" and the scene id. Init reads the stored values straight into the fields.
// - Every setter saves at once. Coin, TotalCoin, Happy, AdsNum and the two boosts announce their change on the
//   bus; the silent adds (AddCoinNoObserver, AddTotalCoinNoObserver) always save and never announce.
// - An event is sent before its save, and a save always writes the field's current value, so a listener that
//   sets the value again is never overwritten on disk by the outer call.
// - Reputation is clamped to 0..9999; its stage and profit percent come from the reputation table (stage 0 and
//   percent 0 while the table has no rows).
#include "core/BigNumber.h"
#include "core/ObserverManager.h"

#include <string>
#include <string_view>

class GameSceneData {
public:
    static constexpr int MaxHappy = 9999;
    // The star meter's size once a hot sale was had (10 before): a stored count past it reads as a full meter.
    static constexpr int MostStars = 20;

    explicit GameSceneData(int id);

    void Init();
    // The two daily values, without events.
    void LoadDaily();
    void HandleCrossDay();
    void AddCoinNoObserver(const BigNumber& add);
    void AddTotalCoinNoObserver(const BigNumber& add);

    // --- stored
    const BigNumber& Coin() const { return coin; }
    // Sends coin_change (gain, old) and saves only when the value changes; a decrease gains 0.
    void SetCoin(const BigNumber& value);
    const BigNumber& TotalCoin() const { return totalCoin; }
    void SetTotalCoin(const BigNumber& value);
    int Happy() const { return happy; }
    void SetHappy(int value);
    int ChaozuoStage() const { return chaozuoStage; }
    void SetChaozuoStage(int value);
    int DailyTaskNum() const { return dailyTaskNum; }
    void SetDailyTaskNum(int value);
    bool IsReceiveDailyTask() const { return isReceiveDailyTask; }
    void SetIsReceiveDailyTask(bool value);
    int AdsNum() const { return adsNum; }
    void SetAdsNum(int value);
    int CurTitleID() const { return curTitleID; }
    // 0 is stored as 1.
    void SetCurTitleID(int value);
    int CurStarNum() const { return curStarNum; }
    void SetCurStarNum(int value);
    int DoubleTime() const { return doubleTime; }
    void SetDoubleTime(int value);
    int MishuTime() const { return mishuTime; }
    void SetMishuTime(int value);
    int CurFactoryID() const { return curFactoryID; }
    void SetCurFactoryID(int value);
    // Its key in the scene `gameSceneID`, for a look at a save before the profile is loaded.
    static std::string CurFactoryIDKey(int gameSceneID);
    const std::string& LeaveGameSceneTime() const { return leaveGameSceneTime; }
    void SetLeaveGameSceneTime(const std::string& value);

    // --- not stored
    int GameSceneID() const { return gameSceneID; }
    // The last reputation drop (0 after a rise); the reputation panel reads and clears it.
    int HappyDown() const { return happyDown; }
    void SetHappyDown(int value) { happyDown = value; }
    int CurHappyStage() const { return curHappyStage; }
    int CurHappyProfitPercent() const { return curHappyProfitPercent; }
    const std::string& StartGameSceneTime() const { return startGameSceneTime; }
    void SetStartGameSceneTime(const std::string& value) { startGameSceneTime = value; }
    int CurShowFactoryID() const { return curShowFactoryID; }
    void SetCurShowFactoryID(int value) { curShowFactoryID = value; }

private:
    struct BoostEvents {
        const ObserverEvent<>& begin;
        const ObserverEvent<>& end;
        const ObserverEvent<>& change;
        std::string_view key;
    };

    std::string Key(std::string_view name) const;
    // Takes the stage and percent of the value's row; returns the old stage.
    int TakeReputationRow();
    void SetBoost(int& field, int value, const BoostEvents& events);

    int gameSceneID;
    BigNumber coin;
    BigNumber totalCoin;
    int happy = 0;
    int chaozuoStage = 0;
    int dailyTaskNum = 0;
    bool isReceiveDailyTask = false;
    int adsNum = 0;
    int curTitleID = 0;
    int curStarNum = 0;
    int doubleTime = 0;
    int mishuTime = 0;
    int curFactoryID = 0;
    std::string leaveGameSceneTime;

    int happyDown = 0;
    int curHappyStage = 0;
    int curHappyProfitPercent = 0;
    std::string startGameSceneTime;
    int curShowFactoryID = 0;
};
