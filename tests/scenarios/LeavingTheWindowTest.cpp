// On the desktop the phone's foreground is the window being shown: a window that only lost the keyboard to another
// plays on; a hidden one is a game left, with its leave times stamped and its reminders scheduled, and showing it
// again is the return, with the time away counted.
#include "core/GlobalData.h"
#include "engine/platform/Log.h"
#include "engine/platform/Notifications.h"
#include "tests/support/WindowTest.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace {

class LeavingTheWindow : public WindowTest {
protected:
    SDL_Window* GameWindow() { return SDL_GetWindowFromID(run->Window().WindowId()); }
    double PlayedSeconds() { return run->GetWorld().GetTime().UnscaledTime(); }
    std::size_t Reminders() const { return engine::FileNotifications(folder.Path()).Scheduled().size(); }
};

} // namespace

TEST_F(LeavingTheWindow, AnUnfocusedWindowPlaysOnAndAHiddenOneIsLeftUntilItIsShownAgain) {
    StorePastTheTutorial();
    ASSERT_TRUE(OpenDesktopGame());
    ASSERT_TRUE(EnterMainScene(*run));
    const std::string leftBefore = GlobalData::LeaveTime();

    // Another window takes the keyboard, as a player's other program would.
    SDL_Window* other = SDL_CreateWindow("other", 0, 0, 200, 200, SDL_WINDOW_SHOWN);
    ASSERT_NE(other, nullptr) << SDL_GetError();
    Frames(*run, 10);
    SDL_SetWindowInputFocus(other);
    ASSERT_TRUE(RunUntil(*run, [&] { return (SDL_GetWindowFlags(GameWindow()) & SDL_WINDOW_INPUT_FOCUS) == 0; }));
    const double unfocused = PlayedSeconds();
    Frames(*run, 60);
    EXPECT_GT(PlayedSeconds(), unfocused + 0.5) << "the game plays on";
    EXPECT_EQ(GlobalData::LeaveTime(), leftBefore) << "nobody left";
    EXPECT_EQ(Reminders(), 0u);
    SDL_DestroyWindow(other);

    SDL_HideWindow(GameWindow());
    Frames(*run, 10);
    const double hidden = PlayedSeconds();
    Frames(*run, 10);
    EXPECT_EQ(PlayedSeconds(), hidden) << "the game stands still";
    EXPECT_NE(GlobalData::LeaveTime(), leftBefore) << "the leave time is stamped";
    EXPECT_GT(Reminders(), 0u);

    engine::LogCapture log;
    SDL_ShowWindow(GameWindow());
    ASSERT_TRUE(RunUntil(*run, [&] { return PlayedSeconds() > hidden; }));
    Frames(*run, 5);
    EXPECT_TRUE(log.Contains("HandleOfflineTime_main_second:")) << "the time away is counted";
    EXPECT_EQ(Reminders(), 0u) << "the reminders are cancelled";
}
