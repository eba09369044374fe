#include "ui/UiLinks.h"

void UiLinks::Reset() {
    IsGuideManagerIng = nullptr;
    GuideManagerBeginCallback = nullptr;
    NextStep = nullptr;
    TrackEvent = nullptr;
    IsShowTaskRedDot = nullptr;
    IsShowAchiRedDot = nullptr;
    ChechIsTipRed_battle_1 = nullptr;
    ChechIsTipRed_battle_2 = nullptr;
    GuagualeCheckRedDot = nullptr;
    MainLineCheckRedDot = nullptr;
    CurBattleIndex = nullptr;
}
