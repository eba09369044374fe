#pragma once
// UiLinks: the calls the interface makes into owners that are not part of this build yet: the tutorial, the
// analytics service and the red-dot tests of the tasks, achievements, business war, scratch cards and main-line
// quests.
// - Each owner fills in its entries when it starts. An empty entry means the owner is absent: no lesson runs
//   or waits, NextStep and events do nothing, and its dot test answers false.
// - Every process reset empties them all. The entries are defined beside their reset, so any program that
//   uses one links the reset too.
#include <functional>
#include <string>

struct UiLinks {
    // --- the tutorial
    static std::function<bool()> IsGuideManagerIng;
    // Starts the manager lesson on the factory shown; its start left waiting until every page has closed.
    static std::function<void()> BeginGuideManager;
    static std::function<void()> GuideManagerBeginCallback;
    static std::function<void()> NextStep;
    // Re-shows the current lesson; whether the secretary's dialogue layer shows.
    static std::function<void()> ChangeGuide;
    static std::function<bool()> IsGuideSecretaryShowing;
    // Hides the tutorial's panels without advancing it, showing `text`.
    static std::function<void(const std::string& text)> Wait;
    static std::function<void()> EndGuideManager;
    // --- the shop floor: shows the ladder rival's visitor on the current factory
    static std::function<void()> ShowRankNpc;
    // The id whose figure animation a rival of the ladder plays.
    static std::function<int(int rankID)> FixRankNpcID;
    // --- analytics
    static std::function<void(const std::string& eventId)> TrackEvent;
    // --- red-dot tests
    static std::function<bool()> IsShowTaskRedDot;
    static std::function<bool()> IsShowAchiRedDot;
    static std::function<bool()> ChechIsTipRed_battle_1;
    static std::function<bool()> ChechIsTipRed_battle_2;
    static std::function<bool()> GuagualeCheckRedDot;
    static std::function<bool()> MainLineCheckRedDot;
    // --- the business war: the running contest's index, below 0 when none runs
    static std::function<int()> CurBattleIndex;

    static bool Ask(const std::function<bool()>& test) { return test && test(); }
    static void Run(const std::function<void()>& call) {
        if (call) call();
    }
    static void Reset();
};
