// An investor's offer, the VIP customer's arrival icon, his invitation and his visit to the newest factory, in a
// real window.
#include "app/DesktopGame.h"
#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "engine/store/SqlitePrefsStore.h"
#include "engine/ui/Text.h"
#include "sidegames/BraxilVisitor.h"
#include "sidegames/PageInvestor.h"
#include "sidegames/Panel_braxil.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/WindowTest.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageMain.h"
#include "ui/pages/PageManager.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// Both tests start from a save that is already past the opening steps, written to disk before the
// game is opened, so the main scene is entered from known progress.
class OffersWindow : public WindowTest {
protected:
    // The base SetUp can skip the test, and a skip only leaves the function that raised it, so it
    // is asked for here before the save file is touched.
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        // The store is local to SetUp, so it is gone before a test body calls OpenDesktopGame.
        engine::SqlitePrefsStore save(options.savePath);
        save.SetInt("KELMAR2_guideStep", 11);
        save.SetInt("KELMAR2_isReceiveDailyLoginReward", 1);
        save.SetInt("KELMAR2_FactoryData_isUnlock_2_0", 1);
        save.SetInt("KELMAR2_curFactoryID_0", 2);
        save.Save();
    }
};

TEST_F(OffersWindow, EveryOtherOfferPageAndTheRivalsTauntDrawInsideTheirPanels) {
    ASSERT_TRUE(OpenDesktopGame());
    ASSERT_TRUE(EnterMainScene(*run));
    // Set once the main scene is up and before the first page is shown, so the pages open with
    // these values in place.
    GameManager::CurGameSceneData->SetHappy(120);
    GlobalData::HotSaleCoin = BigNumber(123456);
    // Each row gives a page, its opening arguments and the seconds it gets before its picture is
    // taken. PageNPCTuchao waits 1.8 s where the others wait 0.3 s.
    const struct {
        std::string_view page;
        PageArgs args;
        double settle;
    } pages[] = {
        {PageConfig::PageComplaint, {}, 0.3},  {PageConfig::PageEmergencyGonguan, {}, 0.3},
        {PageConfig::PageHyped, {}, 0.3},      {PageConfig::PageHotSaleRemind, {}, 0.3},
        {PageConfig::PageHotSale, {}, 0.3},    {PageConfig::PageBraxilResult, {BigNumber(98765)}, 0.3},
        {PageConfig::PageNPCTuchao, {5}, 1.8},
    };
    for (const auto& shown : pages) {
        SCOPED_TRACE(shown.page);
        PageBase* page = Show(*run, shown.page, shown.args);
        ASSERT_NE(page, nullptr);
        ASSERT_FALSE(page->IsClose);
        Wait(*run, shown.settle);
        const engine::SurfaceHandle picture = Screenshot(*run, "page_offer_" + std::string(shown.page) + ".png");
        ASSERT_NE(picture, nullptr) << IMG_GetError();
        // An empty or single-coloured picture has fewer than 8 colours. This proves that something
        // was drawn, not that it looks right.
        EXPECT_GE(testing_support::DistinctColours(picture.get()), 8u);
        // The pages share one running game, so each is closed and given 0.4 s to go before the
        // next one opens and is photographed.
        page->Close(true);
        Wait(*run, 0.4);
    }
}

TEST_F(OffersWindow, AnInvestorsOfferAndTheVipsIconInvitationAndVisitDrawAsAPlayerSeesThem) {
    ASSERT_TRUE(OpenDesktopGame());
    ASSERT_TRUE(EnterMainScene(*run));

    // The cast turns a page of another type into null, so one assertion covers both a missing and
    // a wrong page.
    auto* investor = dynamic_cast<PageInvestor*>(Show(*run, PageConfig::PageInvestor));
    ASSERT_NE(investor, nullptr);
    Wait(*run, 0.5);
    // Compared with the page's own reward, so the check holds whatever amount the offer comes to.
    EXPECT_EQ(investor->text_reward->GetText(), investor->reward.ToString());
    const engine::SurfaceHandle offer = Screenshot(*run, "page_investor.png");
    ASSERT_NE(offer, nullptr) << IMG_GetError();
    EXPECT_GE(testing_support::DistinctColours(offer.get()), 8u);
    investor->OnClick_refuse();
    Wait(*run, 0.5);

    auto* panel = PageMain::Instance->panel_braxil->GetComponent<Panel_braxil>();
    ASSERT_NE(panel, nullptr);
    panel->ShowBraxilUI();
    Wait(*run, 4);
    EXPECT_TRUE(panel->Schedule().IsIconWaiting());
    ASSERT_NE(Screenshot(*run, "vip_icon.png"), nullptr);

    panel->OnClick();
    PageBase* invitation = PageManager::Instance()->GetPage_name(PageConfig::PageBraxil);
    ASSERT_NE(invitation, nullptr);
    // Waits for the opening animation to end rather than for a fixed time, so the picture shows
    // the invitation at rest.
    RunUntil(*run, [invitation] { return !invitation->isPlayAni && !invitation->IsClose; });
    ASSERT_NE(Screenshot(*run, "page_braxil.png"), nullptr);
    invitation->Close(true);
    Wait(*run, 0.5);

    // The visit is started by its broadcast, because the invitation was closed above without being
    // accepted.
    ObserverManager::Instance()->Broadcast(ObserverConfig::show_npc_braxil);
    Wait(*run, 2.5);
    ASSERT_NE(panel->Visitor(), nullptr);
    EXPECT_TRUE(panel->IsBraxilActivating());
    ASSERT_NE(Screenshot(*run, "vip_visit.png"), nullptr);
}

} // namespace
