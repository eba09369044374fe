/*
 * Plays both side games once through the real window, from a save written beforehand to the result
 * page. Clicks go to the graphics of the page buttons, and waiting is done on the state of the
 * round or the show rather than on fixed times. The steps depend on each other: the invitation
 * opens the stock page, the round's end closes it, and its result is closed before the live stream
 * is shown. ASSERT stops the run where a later step would need a missing page, while EXPECT notes
 * a wrong value and plays on.
 */
#include "app/DesktopGame.h"
#include "engine/backend/WindowedRun.h"
#include "engine/store/SqlitePrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawList.h"
#include "sidegames/PageStock.h"
#include "sidegames/PageStockGetReward.h"
#include "sidegames/PageZhubo.h"
#include "tests/support/WindowTest.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"
#include "ui/widgets/UILineDrawer.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

namespace {

// A player at factory 3 with coins for a stake, who has seen the live-stream help; no sign-in page or title
// covers the side games.
void SaveAPlayerWithCoins(const std::string& savePath) {
    // The store is a local, so it has gone out of scope by the time the game opens the same path.
    engine::SqlitePrefsStore store(savePath);
    store.SetInt("KELMAR2_guideStep", 11);
    store.SetInt("KELMAR2_isReceiveDailyLoginReward", 1);
    store.SetInt("KELMAR2_curTitleID_0", 21);
    store.SetInt("KELMAR2_isGuideZhubo", 1);
    // Factories 2 and 3 get an unlock flag here; factory 1 is given none.
    for (const int factory : {2, 3})
        store.SetInt("KELMAR2_FactoryData_isUnlock_" + std::to_string(factory) + "_0", 1);
    store.Save();
}

class SideGamesWindow : public WindowTest {
protected:
    // The vertices the window draws for a graphic.
    static std::size_t DrawnVertices(engine::WindowedRun& run, const engine::Graphic& graphic) {
        // A new draw list is built on each call, so the count is that of the current state. The
        // first item whose source is this graphic gives the answer, and a graphic that draws
        // nothing counts as 0.
        for (const engine::DrawItem& item : engine::DrawList::Build(run.GetWorld()).Items())
            if (item.source.Get() == &graphic) return item.vertices.size();
        return 0;
    }
};

TEST_F(SideGamesWindow, TheStockChartGrowsBehindItsDotAndTheShowSweepsItsHeat) {
    // The save has to exist before the game opens, or the game would start without these values.
    SaveAPlayerWithCoins(options.savePath);
    ASSERT_TRUE(OpenDesktopGame());
    ASSERT_TRUE(EnterWithTheHeadlessPlayer(*run));
    PageManager* pages = PageManager::Instance();
    ASSERT_NE(pages, nullptr);

    // The visitor's invitation, then the game staked by advert (the desktop host answers it).
    pages->ShowPage_noPool(PageConfig::PageStockGetReward);
    auto* invitation = dynamic_cast<PageStockGetReward*>(pages->GetPage(PageConfig::PageStockGetReward));
    // The cast gives null for a missing page or one of another type; testing the pointer first
    // turns that into a failed assertion instead of a crash at the click below.
    ASSERT_TRUE(invitation && invitation->IsShown());
    ASSERT_TRUE(Frames(*run, 30));
    ASSERT_NE(Screenshot(*run, "stock_invitation.png"), nullptr) << IMG_GetError();
    ASSERT_TRUE(ClickOn(*run, *invitation->btn_ok->TargetGraphic()));
    auto* stock = dynamic_cast<PageStock*>(pages->GetPage(PageConfig::PageStock));
    ASSERT_TRUE(stock && stock->IsShown());
    ASSERT_TRUE(Frames(*run, 30));
    ASSERT_NE(Screenshot(*run, "stock_stake.png"), nullptr) << IMG_GetError();
    ASSERT_TRUE(ClickOn(*run, *stock->btn_invest_ad->TargetGraphic()));
    ASSERT_TRUE(RunUntil(*run, [&] { return stock->Round().Running(); }));
    // Six seconds of the 25 let the dot travel before the unit is bought.
    ASSERT_TRUE(RunUntil(*run, [&] { return stock->Round().Elapsed() > 6; }));
    ASSERT_TRUE(ClickOn(*run, *stock->btn_buy->TargetGraphic()));
    EXPECT_TRUE(stock->Round().Holding());
    ASSERT_TRUE(RunUntil(*run, [&] { return stock->Round().Elapsed() > 12; }));
    // The bound is 348 vertices when a little under half of the round has been played, so a line
    // that is missing or has hardly grown fails here.
    EXPECT_GE(DrawnVertices(*run, *stock->line), 58u * 6) << "the chart line is drawn";
    ASSERT_NE(Screenshot(*run, "stock_round.png"), nullptr) << IMG_GetError();
    // Each wait is bounded in frames, and a fast machine's frames hold less time: the round's 25 s take two.
    ASSERT_TRUE(RunUntil(*run, [&] { return stock->Round().Elapsed() > 20; }));
    // The unit bought above is still held: nothing sells it, and the page goes away by itself when
    // the round is over.
    ASSERT_TRUE(RunUntil(*run, [&] { return !stock->IsShown(); }));
    ASSERT_TRUE(Frames(*run, 40));
    ASSERT_NE(Screenshot(*run, "stock_result.png"), nullptr) << IMG_GetError();
    pages->GetPage(PageConfig::PageStockResult)->OnClickClose();
    ASSERT_TRUE(Frames(*run, 40));

    // The live stream: started, one sale made while the chat runs.
    pages->ShowPage_noPool(PageConfig::PageZhubo);
    auto* show = dynamic_cast<PageZhubo*>(pages->GetPage(PageConfig::PageZhubo));
    ASSERT_TRUE(show && show->IsShown());
    ASSERT_TRUE(Frames(*run, 30));
    ASSERT_TRUE(ClickOn(*run, *show->btn_begin->TargetGraphic()));
    ASSERT_TRUE(Frames(*run, 100));
    // On the scale that ZhuboShowTest checks, 140 lies inside the highest band, which begins at
    // 134.4.
    ASSERT_TRUE(RunUntil(*run, [&] { return show->Heat() > 140; }));
    ASSERT_TRUE(ClickOn(*run, *show->btn_sale->TargetGraphic()));
    ASSERT_TRUE(Frames(*run, 50));
    EXPECT_EQ(show->Show().SalesLeft(), 2);
    EXPECT_GT(show->ChatLines(), 0u);
    ASSERT_NE(Screenshot(*run, "zhubo_show.png"), nullptr) << IMG_GetError();
    // The two sales that are left use up the three of a show, and the wait for IsClose below
    // relies on that to end it.
    for (int sale = 0; sale < 2; ++sale) {
        ASSERT_TRUE(RunUntil(*run, [&] { return show->Heat() > 140; }));
        ASSERT_TRUE(ClickOn(*run, *show->btn_sale->TargetGraphic()));
    }
    ASSERT_TRUE(RunUntil(*run, [&] { return show->IsClose; }));
    ASSERT_TRUE(Frames(*run, 40));
    const PageBase* outcome = pages->GetPage(PageConfig::PageZhuboResult);
    ASSERT_TRUE(outcome && outcome->IsShown());
    ASSERT_NE(Screenshot(*run, "zhubo_result.png"), nullptr) << IMG_GetError();
}

} // namespace
