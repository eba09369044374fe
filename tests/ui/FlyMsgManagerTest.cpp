/*
 * Sends three lines through the fly message manager and checks that a bus listener receives the
 * first and third, but not the one sent while the scratch card page is marked as shown.
 */
#include "ui/FlyMsgManager.h"

#include "core/ObserverConfig.h"
#include "tests/support/GameFixture.h"
#include "ui/PageManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(FlyMsgManager, MessageBarLineGoesOutUnlessTheScratchCardPageIsShown) {
    GameFixture game;
    game.StartGame();
    auto& pages = game.world.GetWorld().CreateGameObject("Pages").AddComponent<PageManager>();
    std::vector<std::string> lines;
    Subscription listener = game.bus.AddListener(ObserverConfig::play_move_msg,
                                                 [&lines](const std::string& line) { lines.push_back(line); });

    // The page name is put into the shown set by hand, so no page has to be opened.
    FlyMsgManager::Instance()->PlayMoveMsg("第一条");
    pages.shown.insert("PageGuaguale");
    FlyMsgManager::Instance()->PlayMoveMsg("第二条");
    pages.shown.clear();
    FlyMsgManager::Instance()->PlayMoveMsg("第三条");

    EXPECT_EQ(lines, (std::vector<std::string>{"第一条", "第三条"}));
}

} // namespace
