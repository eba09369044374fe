#pragma once
// GlobalData: the player's profile, one for the whole process, and the owner of the two scene states.
// - Init reads every stored value straight into the fields (no setter, no event), except the user id and the
//   nickname, which are generated and saved at once when none is stored. The tables must be loaded first.
// - Each stored field is one row of Fields(): its key, its member, its default, an int's bound or a text's form, its
//   setter kind and the achievement it announces. Init, LoadDaily, the setters and HandleCrossDay walk the rows; a
//   stored value outside its row's bound or form is logged by key and read as the row says.
// - Every setter saves its key at once. Setters come in kinds: plain (store, save); floor 0 (a negative value is
//   stored as 0); on change (an equal value does nothing at all, not even a save; a change announces the row's
//   achievement). Diamond, TotalBattleNum and CrizyNum add their own effects.
// - The 14 daily counters are read by LoadDaily (no events) and put back to their rows' defaults through their
//   setters by HandleCrossDay; the new-user flag is read with them and cleared by HandleNewUserCrossDay.
// - Init loads the business-war record too (created first when absent); its getter creates and loads it when
//   asked before Init.
// - Init hands the sound and music switches to the sound controller.
// - Reset() puts back what a new process starts with, so a test can stand for a restart; it is registered as
//   this holder's process reset.
// - Main thread only.
#include "core/BattleSaveNewData.h"
#include "core/BigNumber.h"
#include "core/GameSceneData.h"
#include "core/ObserverConfig.h"
#include "core/StoredRange.h"
#include "engine/time/LocalDateTime.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

class GlobalData {
public:
    // --- the whole profile
    static void Init();
    static void LoadDaily();
    static void HandleCrossDay();
    static void HandleNewUserCrossDay();
    static void Reset();

    // --- the stored fields, one row each
    struct Profile;
    enum class Setter { Plain, FloorZero, OnChange };
    // Kept: read by Init. Daily: read by LoadDaily, back to the default at a new day. NewUser: read by LoadDaily.
    enum class Period { Kept, Daily, NewUser };
    // What a stored text must be: anything; a date (other text is damage, read as none); a name (cut to
    // NicknameCharacters, and one of blanks only read as none, so that a new one is drawn).
    enum class Text { Any, Date, Name };
    // An int row names its bound: what the store may hold, and what it reads otherwise (the default, or the nearer
    // bound). The top is the row's default when `upToDefault`; `top`, when given and above 0, is a top known only
    // once the tables have loaded.
    struct Bound {
        StoredRange range;
        int (*top)() = nullptr;
        bool upToDefault = false;
    };
    struct Field {
        using Member = std::variant<int Profile::*, bool Profile::*, std::string Profile::*, BigNumber Profile::*>;
        constexpr Field(std::string_view key, int Profile::*member, int defaultValue, Bound bound,
                        Setter setter = Setter::Plain, Period period = Period::Kept,
                        std::optional<EAchievementType> achievement = std::nullopt)
            : key(key), member(member), defaultValue(defaultValue), bound(bound), setter(setter), period(period),
              achievement(achievement) {}
        constexpr Field(std::string_view key, bool Profile::*member, bool defaultValue, Setter setter = Setter::Plain,
                        Period period = Period::Kept)
            : key(key), member(member), defaultValue(defaultValue ? 1 : 0), setter(setter), period(period) {}
        constexpr Field(std::string_view key, std::string Profile::*member, Text text = Text::Any)
            : key(key), member(member), text(text) {}
        constexpr Field(std::string_view key, BigNumber Profile::*member) : key(key), member(member) {}

        std::string_view key;
        Member member;
        int defaultValue = 0; // of an int, or of a bool as 0 or 1; a text starts empty, an amount at 0
        Bound bound;          // of an int
        Text text = Text::Any;
        Setter setter = Setter::Plain;
        Period period = Period::Kept;
        std::optional<EAchievementType> achievement = std::nullopt; // announced when an on-change setter stores
        // The ints a load of this row accepts now.
        StoredRange Range() const;
    };
    // The characters a nickname holds at most (the nickname page's field allows as many).
    static constexpr int NicknameCharacters = 8;
    static std::span<const Field> Fields();

    // --- not stored
    static GameSceneData GameSceneData_main;
    static GameSceneData GameSceneData_sub;
    // When the current stay in the game began.
    static engine::LocalDateTime StartTime;
    static int DailyMaxTaskNum;
    static BigNumber HotSaleCoin;
    // Stars that fill the frenzy meter: 10, and 20 once a frenzy has run; never lowered in a run.
    static int StarMaxNum;
    static bool IsInit;
    // The running business-war contest.
    static BattleSaveNewData& CurBattleSaveNewData();

    // --- stored
    static int HeadID();
    static void SetHeadID(int value);
    static bool IsSound();
    static void SetIsSound(bool value);
    static bool IsMusic();
    static void SetIsMusic(bool value);
    static int CurGameSceneID();
    static void SetCurGameSceneID(int value);
    // Its key, for a look at a save before the profile is loaded.
    static std::string_view CurGameSceneIDKey();
    static const std::string& UserID();
    static void SetUserID(const std::string& value);
    static int Diamond();
    // A lower count plays the "diamond" sound first; every call saves and sends diamond_change.
    static void SetDiamond(int value);
    static const std::string& LeaveTime();
    static void SetLeaveTime(const std::string& value);
    // The latest wall-clock moment the game has seen, kept across runs: a clock set back changes nothing until it
    // passes it. LatestSeen is the later of it and the leave time (nothing when neither reads as a date);
    // NoteSeen stores a later moment, and nothing else.
    static const std::string& LatestTime();
    static std::optional<engine::LocalDateTime> LatestSeen();
    static void NoteSeen(const engine::LocalDateTime& at);
    // A latest moment seen on a date after tomorrow's is damage or a clock that was far ahead, or the clock was set
    // far back: it is logged, and it and every stored leave time later than `now` become `now`, in one commit. The
    // moment it was (LatestBeforeSetBack) is set aside with the re-base. True when it re-based.
    static bool RebaseFarAhead(const engine::LocalDateTime& now);
    // The latest moment seen before the clock was set back, with what was seen since on the clock set back added on;
    // nothing when no moment is set aside.
    static std::optional<engine::LocalDateTime> LatestBeforeSetBack();
    // Once the clock is back within a day of that moment, it is the latest moment seen again (logged; the moment set
    // aside is let go), so time away and new days count from it, never from the clock set back. True when it is.
    static bool TakeBackSetAside(const engine::LocalDateTime& now);
    // Offline income offered on its page and not yet claimed; what is left of it is paid at the next start.
    static const BigNumber& OfflineOwed();
    static void SetOfflineOwed(const BigNumber& value);
    static std::string_view OfflineOwedKey();
    static int GuideStage();
    static void SetGuideStage(int value);
    static const std::string& Nickname();
    static void SetNickname(const std::string& value);
    static int CurMainLineID();
    static void SetCurMainLineID(int value);
    static int CurMainLineProgress();
    static void SetCurMainLineProgress(int value);
    static int ShopDiamondNeedAdNum();
    static void SetShopDiamondNeedAdNum(int value);
    static int HotSaleTimeSpan();
    static void SetHotSaleTimeSpan(int value);
    static int OfflineProfitTime();
    static void SetOfflineProfitTime(int value);
    static int LoginRewardDay();
    static void SetLoginRewardDay(int value);
    // The days of the sign-in cycle, passed down by its table as it loads (before Init): a stored count of days
    // claimed past them is damage, logged and read as all of them. 0, not known: only a count below 0 is.
    static void SetSignInDays(int days);
    static int NoviceGiftBagCountdown();
    static void SetNoviceGiftBagCountdown(int value);
    static int TotalBattleNum();
    // Saves and sends achi_check (business wars) even for an equal count.
    static void SetTotalBattleNum(int value);
    static int TotalStockNum();
    static void SetTotalStockNum(int value);
    static int TotalEntertainGuest();
    static void SetTotalEntertainGuest(int value);
    static int TotalEntertainBraxil();
    static void SetTotalEntertainBraxil(int value);
    static int StockNpcShowNum();
    static void SetStockNpcShowNum(int value);
    static int TouziNpcShowNum();
    static void SetTouziNpcShowNum(int value);
    static int ShopCurGuagualeUp();
    static void SetShopCurGuagualeUp(int value);
    static int ShopCurTouziRenUp();
    static void SetShopCurTouziRenUp(int value);
    static bool IsGuideGuaguale();
    static void SetIsGuideGuaguale(bool value);
    static bool IsGuideZhubo();
    static void SetIsGuideZhubo(bool value);
    static int CrizyNum();
    static void SetCrizyNum(int value);
    static bool IsShowFiveStar();
    static void SetIsShowFiveStar(bool value);
    static bool IsGuideManager();
    static void SetIsGuideManager(bool value);

    // --- daily
    static int ShopDailyCanBuyCoinNum();
    static void SetShopDailyCanBuyCoinNum(int value);
    static int DailyCanStockNum();
    static void SetDailyCanStockNum(int value);
    static int DailyCanBraxilNum();
    static void SetDailyCanBraxilNum(int value);
    static bool IsReceiveDailyLoginReward();
    static void SetIsReceiveDailyLoginReward(bool value);
    static int DailyGuagualeNum();
    static void SetDailyGuagualeNum(int value);
    static int GuagualeCountdown();
    static void SetGuagualeCountdown(int value);
    static int GugualeFreeNum();
    static void SetGugualeFreeNum(int value);
    static int DayBattleNum();
    static void SetDayBattleNum(int value);
    static int DailyTousuNum();
    static void SetDailyTousuNum(int value);
    static int DailyEmergencyGonguanNum();
    static void SetDailyEmergencyGonguanNum(int value);
    static int ShopDailyBuyBraxilNum();
    static void SetShopDailyBuyBraxilNum(int value);
    static int ShopDailyBuyManagerNum();
    static void SetShopDailyBuyManagerNum(int value);
    static int DailyCoinNotEnoughReceiveNum();
    static void SetDailyCoinNotEnoughReceiveNum(int value);
    static int DailyViewADNum();
    static void SetDailyViewADNum(int value);
    static bool IsNewUser();
    static void SetIsNewUser(bool value);
};
