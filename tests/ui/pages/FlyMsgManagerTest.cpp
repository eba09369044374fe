/*
 * Tests the two outlets of FlyMsgManager: lines broadcast for the message bar, and toasts that
 * rise over the interface. The first part listens on the bus to see which lines get out; the
 * second steps the clock and reads the toasts on show. The last test opens a list of pages one by
 * one and compares the toast's screen box with the box of every text the page shows.
 */
#include "ui/pages/FlyMsgManager.h"

#include "core/ObserverConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ScreenBox.h"
#include "tests/ui/pages/UiFixture.h"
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
    // The listener stands in line with the bar, so lines holds what was really sent out and in
    // which order.
    Subscription listener = game.bus.AddListener(ObserverConfig::play_move_msg,
                                                 [&lines](const std::string& line) { lines.push_back(line); });

    FlyMsgManager::Instance()->PlayMoveMsg("第一条");
    PageBase* scratch = PageManager::Instance()->ShowPage_noPool(PageConfig::PageGuaguale);
    FlyMsgManager::Instance()->PlayMoveMsg("第二条");
    // Close(false) starts a fade, and until that ends the page still counts as shown, which is why
    // the third line is held back as well.
    scratch->Close(false);
    FlyMsgManager::Instance()->PlayMoveMsg("第三条"); // still fading out: still shown
    game.world.Step(0.5);
    FlyMsgManager::Instance()->PlayMoveMsg("第四条");

    // The second and third lines are dropped, not queued: they do not turn up after the page has
    // gone.
    EXPECT_EQ(lines, (std::vector<std::string>{"第一条", "第四条"}));
}

TEST(FlyMsgManager, ToastsStandTogetherEachRisingAfterItsDelayThenGoBack) {
    GameFixture game;
    game.StartGame();
    FlyMsgManager& toasts = *FlyMsgManager::Instance();
    toasts.PlayFlyMsg("钻石不够", 2);
    game.world.Step(0.5);
    toasts.OnReceiveFlyText("恭喜您获得了|coin#1.5万", 2);
    // The fields of a ShownToast are message, coin and diamond, with an empty string for a part
    // that is not shown. The coin amount "1.5万" is passed through as text.
    EXPECT_EQ(ShownToasts(), (std::vector<ShownToast>{{"钻石不够", "", ""}, {"恭喜您获得了", "1.5万", ""}}));

    game.world.Step(2.6);
    // 3.1 seconds after the first toast and 2.6 after the second. Only the first has gone, so each
    // toast keeps its own clock.
    EXPECT_EQ(ShownToasts(), (std::vector<ShownToast>{{"恭喜您获得了", "1.5万", ""}}));
    game.world.Step(0.5);
    // The second toast is now 3.1 seconds old, the age at which the first had already gone.
    EXPECT_TRUE(ShownToasts().empty());

    toasts.FlyDiamondNoEnough();
    // The coin field is empty again, although the toast shown before this one carried an amount.
    EXPECT_EQ(ShownToasts(), (std::vector<ShownToast>{{"钻石不够", "", ""}}));
}

using testing_support::ScreenBox;

// The texts of the page that are shown and say something, with where they are.
void ShownTexts(const engine::GameObject& object, std::vector<const engine::Text*>& texts) {
    // An inactive object hides everything below it, so the walk stops here and does not visit its
    // children.
    if (!object.ActiveSelf()) return;
    // Empty texts are left out: they draw nothing a toast could cover, yet their rectangles could
    // still overlap it.
    if (const auto* text = object.GetComponent<engine::Text>(); text && !text->GetText().empty()) texts.push_back(text);
    for (std::size_t i = 0; i < object.GetTransform().ChildCount(); ++i)
        ShownTexts(object.GetTransform().GetChild(i).GetGameObject(), texts);
}

// The pages that pay with the gain toast: it rises over none of what they show.
constexpr const char* kPayingPages[] = {"PageTask",
                                        "PageBattle4",
                                        "PageOfflineProfit",
                                        "PageLoginReward",
                                        "PageStockResult",
                                        "PageZhuboResult",
                                        "PageGuagualeReward",
                                        "PageBraxilResult",
                                        "PageRankReward",
                                        "PageGetTitle",
                                        "PageShop",
                                        "PageNoviceGiftBag",
                                        "PageDouble",
                                        "PageSecretary",
                                        "PageCoinNotEnough",
                                        "PageInvestor",
                                        "PageComplaint",
                                        "PageHyped",
                                        "PageEmergencyGonguan",
                                        "PageMainLine",
                                        "PageFactoryPass",
                                        "PageStockGetReward",
                                        "PageManagerPaiqianResult",
                                        "PageHappyUp"};

TEST(FlyMsgManager, AGainToastRisesClearOfThePageThatPaid) {
    for (const char* name : kPayingPages) {
        SCOPED_TRACE(name);
        // A new interface for each page, so neither a page nor a toast from the previous round is
        // measured.
        UiFixture ui;
        PageBase* page = ui.pages->ShowPage_noPool(name);
        // A name in the list that no longer opens a page stops the test here, before the page is
        // used.
        ASSERT_NE(page, nullptr);
        ui.game.world.Step(0.5);
        FlyMsgManager::Instance()->OnReceiveFlyText("恭喜您获得了|coin#2.466亿", FlyMsgManager::Delay);
        // The steps add up: the toast is measured 0.1 seconds after it appears, then at Delay +
        // 0.6 and at Delay + 0.9.
        for (const double step : {0.1, FlyMsgManager::Delay + 0.5, 0.3}) { // shown, rising, near its top
            ui.game.world.Step(step);
            const engine::Transform& panel = *FlyMsgManager::Instance()->FlyMsgPanel;
            // Guards the ChildCount() - 1 below, which would wrap around on an empty panel.
            ASSERT_GT(panel.ChildCount(), 0u);
            const ScreenBox toast = ScreenBox::Of(panel.GetChild(panel.ChildCount() - 1).GetGameObject());
            // Collected again for each sample, since the texts a page shows can change as time
            // passes.
            std::vector<const engine::Text*> texts;
            ShownTexts(page->GetGameObject(), texts);
            for (const engine::Text* text : texts)
                EXPECT_FALSE(toast.Overlaps(ScreenBox::Of(text->GetGameObject())))
                    << "over \"" << text->GetText() << "\"";
        }
    }
}

} // namespace
