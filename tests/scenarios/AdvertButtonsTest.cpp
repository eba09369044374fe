// The desktop host's simulated adverts reach the pages' advert buttons: the income panel's doubled collect, tapped
// where it is drawn, pays only when the showing succeeds.
#include "core/GameManager.h"
#include "core/ObserverConfig.h"
#include "core/ObserverManager.h"
#include "economy/FactoryData.h"
#include "economy/FactoryManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "tests/support/GameSession.h"
#include "tests/support/ScreenTap.h"
#include "ui/pages/PageMain.h"
#include "ui/pages/Panel_bottom_profit.h"

#include <gtest/gtest.h>

namespace {

TEST(AdvertButtons, TheIncomePanelsAdvertPaysDoubleOnlyWhenTheHostsShowingSucceeds) {
    struct Case {
        const char* ads;
        bool paid;
    };
    for (const Case& c : {Case{"success", true}, Case{"fail", false}}) {
        SCOPED_TRACE(c.ads);
        // The panel rises over an older factory only: the second one is open, and the player looks at the first.
        GameSession game(GameSession::Options()
                             .Stored("KELMAR2_guideStep", 11)
                             .Stored("KELMAR2_isReceiveDailyLoginReward", 1)
                             .Stored("KELMAR2_FactoryData_isUnlock_2_0", 1)
                             .Stored("KELMAR2_curFactoryID_0", 2)
                             .WithSettings({{"sim", {{"ads", c.ads}, {"adDelaySeconds", 1}}}}));
        game.PlayToMainScene();
        ASSERT_EQ(game.ActiveScene(), "MainScene");
        GameManager::CurGameSceneData->SetCurShowFactoryID(1);
        ObserverManager::Instance()->Broadcast(ObserverConfig::factory_change);
        game.Play(3); // the first advert loads, the panel has slid in
        auto* panel = PageMain::Instance->panel_profit->GetComponent<Panel_bottom_profit>();
        ASSERT_NE(panel, nullptr);
        const FactoryData& factory = *FactoryManager::Instance()->GetFactoryData(1);
        ASSERT_FALSE(factory.IsReceiveTimeProfit());
        // Far above what the floor sells meanwhile.
        panel->profit = BigNumber(1, 15);
        const BigNumber before = GameManager::CurGameSceneData->Coin();

        ASSERT_TRUE(panel->btn_ad && panel->btn_ad->TargetGraphic());
        EXPECT_EQ(testing_support::TapOn(game.GetWorld(), *panel->btn_ad->TargetGraphic(), [&] { game.Play(0.1); }),
                  "");
        game.Play(3);

        EXPECT_EQ(factory.IsReceiveTimeProfit(), c.paid);
        const BigNumber gain = GameManager::CurGameSceneData->Coin() - before;
        // Double the profit, not one: more than one and a half of it.
        EXPECT_EQ(gain > BigNumber(1.5, 15), c.paid) << gain.ToString();
    }
}

} // namespace
