#include "ui/UiLinks.h"

#include "core/ProcessReset.h"

namespace {
const ProcessReset reset(&UiLinks::Reset);
} // namespace

void UiLinks::Reset() {
    IsGuideManagerIng = nullptr;
    BeginGuideManager = nullptr;
    GuideManagerBeginCallback = nullptr;
    NextStep = nullptr;
    ChangeGuide = nullptr;
    IsGuideSecretaryShowing = nullptr;
    Wait = nullptr;
    EndGuideManager = nullptr;
    ShowRankNpc = nullptr;
    FixRankNpcID = nullptr;
    TrackEvent = nullptr;
    IsShowTaskRedDot = nullptr;
    IsShowAchiRedDot = nullptr;
    ChechIsTipRed_battle_1 = nullptr;
    ChechIsTipRed_battle_2 = nullptr;
    GuagualeCheckRedDot = nullptr;
    MainLineCheckRedDot = nullptr;
    CurBattleIndex = nullptr;
}
