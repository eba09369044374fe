#include "ui/pages/FlyMsgManager.h"

#include "core/ObserverConfig.h"
#include "tests/support/GameFixture.h"
#include "ui/pages/PageBase.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(FlyMsgManager, MessageBarLineGoesOutUnlessTheScratchCardPageIsShown) {
    GameFixture game;
    game.StartGame();
    std::vector<std::string> lines;
    Subscription listener = game.bus.AddListener(ObserverConfig::play_move_msg,
                                                 [&lines](const std::string& line) { lines.push_back(line); });

    FlyMsgManager::Instance()->PlayMoveMsg("第一条");
    PageBase* scratch = PageManager::Instance()->ShowPage_noPool(PageConfig::PageGuaguale);
    FlyMsgManager::Instance()->PlayMoveMsg("第二条");
    scratch->Close(false);
    FlyMsgManager::Instance()->PlayMoveMsg("第三条"); // still fading out: still shown
    game.world.Step(0.5);
    FlyMsgManager::Instance()->PlayMoveMsg("第四条");

    EXPECT_EQ(lines, (std::vector<std::string>{"第一条", "第四条"}));
}

TEST(FlyMsgManager, ToastsStandTogetherEachRisingAfterItsDelayThenGoBack) {
    GameFixture game;
    game.StartGame();
    FlyMsgManager& toasts = *FlyMsgManager::Instance();
    toasts.PlayFlyMsg("钻石不够", 2);
    game.world.Step(0.5);
    toasts.OnReceiveFlyText("恭喜您获得了|coin#1.5万", 2);
    EXPECT_EQ(ShownToasts(), (std::vector<ShownToast>{{"钻石不够", "", ""}, {"恭喜您获得了", "1.5万", ""}}));

    game.world.Step(2.6);
    EXPECT_EQ(ShownToasts(), (std::vector<ShownToast>{{"恭喜您获得了", "1.5万", ""}}));
    game.world.Step(0.5);
    EXPECT_TRUE(ShownToasts().empty());

    toasts.FlyDiamondNoEnough();
    EXPECT_EQ(ShownToasts(), (std::vector<ShownToast>{{"钻石不够", "", ""}}));
}

} // namespace
