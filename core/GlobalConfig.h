#pragma once
// GlobalConfig: the game's fixed tuning constants, and four values changed while it runs.
#include <array>
#include <string_view>

class GlobalConfig {
public:
    // --- staff and guests
    static constexpr int UnitLevelLimit = 24;
    static constexpr float Waiter_base_move_speed = 1.0f;
    static constexpr float Chef_base_make_speed = 10.0f;
    static constexpr float Guest_base_time_span = 10.0f;

    // --- boosts and visits
    static constexpr int CrizyTimeSpan = 30;
    static constexpr float BraxilShowTime = 30.0f;
    static constexpr int DefultOfflineTime = 180; // minutes

    // --- daily limits
    static constexpr int DailyCanBuyCoinNumLimit = 2;
    static constexpr int ShopDiamondNeedAdNumLimit = 5;
    static constexpr int DailyCanStockNumLimit = 8;
    static constexpr int DailyCanBraxilNumLimit = 8;
    static constexpr int DailyTousuNumLimit = 5;
    static constexpr int DailyChaozuoNumLimit = 1;

    // --- gift and reputation
    static constexpr int NoviceGiftBagTimeLimit = 900;
    static constexpr int HappyDefult = 100;

    // --- business war
    static constexpr int BattleTime = 3600;
    static constexpr int PowerMax = 20;
    static constexpr int Battlefrequency = 720;
    static constexpr int BattleViewVideoMaxNum = 3;
    static constexpr int DayBattleNumMax = 5;
    static constexpr int PowerCountdownMax = 1200;

    // --- other limits
    static constexpr int DailyCoinNotEnoughNumMax = 5;
    static constexpr int DailyViewAdMaxNum = 100;

    // --- layout and sprites
    static constexpr bool IsAutoFitFactoryUnitLayout = false;
    static constexpr std::string_view file_name_button_grey = "btn_grey";
    static constexpr std::string_view file_name_button_blue = "btn_blue";
    static constexpr std::string_view file_name_button_orange = "btn_orange";

    // --- changed at run time
    static bool isStopNoInScreenFactory;
    // Seconds until the complaining visitor comes, indexed by today's complaints so far.
    static std::array<int, 5> TousuShowTimeSpan;
    static float BraxilComeTimeSpan;
    static bool IsLoadedGlobal;
};
