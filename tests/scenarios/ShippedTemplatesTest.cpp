#include "engine/platform/Log.h"
#include "tests/support/GameSession.h"

#include <gtest/gtest.h>

#include <string>

// The scenes, the global object and the loading screen build without a template complaint.
TEST(ShippedTemplates, TheGamesScenesAndPagesBuildCleanly) {
    engine::LogCapture log;
    GameSession game(GameSession::Options{});
    game.PlayToMainScene();
    ASSERT_EQ(game.ActiveScene(), "MainScene");
    game.GetWorld().Scenes().LoadScene("SubScene");
    game.Play(0.1);
    ASSERT_EQ(game.ActiveScene(), "SubScene");
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find("template "), std::string::npos) << line;
        EXPECT_EQ(line.find("is not in the atlas"), std::string::npos) << line;
    }
}
