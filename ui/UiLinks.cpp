/*
 * Holds the storage for the interface's optional outgoing calls and the code that empties them.
 * Owners assign the entries, the interface calls them through Ask, Run or its own null test, and
 * Reset returns them to the empty state.
 */
#include "ui/UiLinks.h"

#include "core/ProcessReset.h"

std::function<bool()> UiLinks::IsGuideManagerIng;
std::function<void()> UiLinks::BeginGuideManager;
std::function<void()> UiLinks::GuideManagerBeginCallback;
std::function<void()> UiLinks::NextStep;
std::function<void()> UiLinks::ChangeGuide;
std::function<bool()> UiLinks::IsGuideSecretaryShowing;
std::function<void(const std::string& text)> UiLinks::Wait;
std::function<void()> UiLinks::EndGuideManager;
std::function<void()> UiLinks::ShowRankNpc;
std::function<int(int rankID)> UiLinks::FixRankNpcID;
std::function<void(const std::string& eventId)> UiLinks::TrackEvent;
std::function<bool()> UiLinks::IsShowTaskRedDot;
std::function<bool()> UiLinks::IsShowAchiRedDot;
std::function<bool()> UiLinks::ChechIsTipRed_battle_1;
std::function<bool()> UiLinks::ChechIsTipRed_battle_2;
std::function<bool()> UiLinks::GuagualeCheckRedDot;
std::function<bool()> UiLinks::MainLineCheckRedDot;
std::function<int()> UiLinks::CurBattleIndex;

namespace {
// Defined after the entries, so within this file they are constructed before this object and
// destroyed after it.
const ProcessReset reset(&UiLinks::Reset);
} // namespace

// Assigning nullptr also destroys whatever the stored call captured. A new entry needs its line
// here too, or its old call would survive a reset.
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
