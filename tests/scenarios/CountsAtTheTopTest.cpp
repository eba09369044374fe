// A long-played or damaged save can hold a count at the int's top; the game plays on with it there, never wrapped
// into a negative count that the next start would read as damage.
#include "core/GlobalData.h"
#include "engine/platform/Log.h"
#include "tests/support/GameSession.h"

#include <gtest/gtest.h>

#include <limits>

TEST(CountsAtTheTop, GuestsServedAtTheTopStayThereAndReadBackWithoutDamage) {
    constexpr int kTop = std::numeric_limits<int>::max();
    engine::LogCapture log;
    GameSession::Options options;
    options.Stored("KELMAR2_guideStep", 11)
        .Stored("KELMAR2_isReceiveDailyLoginReward", 1)
        .Stored("KELMAR2_totalEntertainGuest", kTop - 1);
    GameSession game(options);
    game.PlayToMainScene();
    ASSERT_EQ(game.ActiveScene(), "MainScene");
    game.Play(180);
    // One guest reaches the top (so guests were served), the ones after stay there.
    EXPECT_EQ(GlobalData::TotalEntertainGuest(), kTop);
    EXPECT_FALSE(log.Contains("stored value of \"KELMAR2_totalEntertainGuest\""));
}
