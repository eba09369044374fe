// The sign-in and the novice gift in a real window: the calendar offered at entry, its claim, then the gift's
// button on the main screen and its page.
#include "app/DesktopGame.h"
#include "core/GlobalData.h"
#include "engine/store/SqlitePrefsStore.h"
#include "progression/PageLoginReward.h"
#include "progression/PageNoviceGiftBag.h"
#include "progression/Panel_noviceGiftBag.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/WindowTest.h"
#include "ui/pages/PageMain.h"
#include "ui/pages/PageManager.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

namespace {

// Writes the same save for each test before its body runs, so the body can open the game straight
// away.
class SignInWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A skip raised in the base SetUp returns only from that function. Without this check the
        // save would still be written for a test that will not run.
        if (IsSkipped()) return;
        engine::SqlitePrefsStore save(options.savePath);
        save.SetInt("KELMAR2_guideStep", 11);
        save.SetInt("KELMAR2_loginRewardDay", 2);
        save.SetInt("KELMAR2_noviceGiftBagCountdown", 754);
        save.Save();
    }
};

TEST_F(SignInWindow, EntryOffersTheCalendarItsClaimClosesItAndTheGiftButtonOpensTheGift) {
    // The game is declared before the run because the run's set-up callback holds its address.
    // Locals are destroyed in reverse order, so the game outlives the run.
    DesktopGame game(options);
    const auto run = engine::WindowedRun::Open(options, std::bind_front(&DesktopGame::SetUp, &game), game.Extras());
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(EnterMainScene(*run));
    // Null until the page exists, is at rest and is open, which makes it usable both as a wait
    // condition and as a lookup.
    const auto shown = [](const char* name) {
        PageBase* page = PageManager::Instance()->GetPage_name(name);
        return page && !page->isPlayAni && !page->IsClose ? page : nullptr;
    };
    ASSERT_TRUE(RunUntil(*run, [&] { return shown(PageLoginReward::Name) != nullptr; }));
    auto* signIn = static_cast<PageLoginReward*>(shown(PageLoginReward::Name));
    // The list counts from 0: with day 2 stored, index 1 is the last reward received and index 2
    // is today's.
    EXPECT_TRUE(signIn->items[2]->IsSelect());
    EXPECT_TRUE(signIn->items[1]->IsReceive());
    const engine::SurfaceHandle calendar = Screenshot(*run, "page_login_reward.png");
    ASSERT_NE(calendar, nullptr) << IMG_GetError();
    EXPECT_GE(testing_support::DistinctColours(calendar.get()), 8u);

    ASSERT_TRUE(ClickOn(*run, *signIn->btn_ok->TargetGraphic()));
    ASSERT_TRUE(RunUntil(*run, [] { return !PageManager::Instance()->GetPageIsActive(PageLoginReward::Name); }));
    EXPECT_EQ(GlobalData::LoginRewardDay(), 3);

    PageMain::Instance->ShowGiftBagPanel();
    auto* gift = PageMain::Instance->giftBagPanel->GetComponent<Panel_noviceGiftBag>();
    ASSERT_NE(gift, nullptr);
    // Remembers when the panel began to slide, so that the wait measures from that moment and not
    // from the start of the run.
    const double slid = run->GetWorld().GetTime().UnscaledTime();
    ASSERT_TRUE(RunUntil(*run, [&] { return run->GetWorld().GetTime().UnscaledTime() - slid > 1.2; }));
    ASSERT_TRUE(gift->btn_giftBag->ActiveSelf());
    ASSERT_NE(Screenshot(*run, "main_gift_button.png"), nullptr);
    ASSERT_TRUE(ClickOn(*run, *gift->btn_giftBag->GetComponent<engine::Image>()));
    ASSERT_TRUE(RunUntil(*run, [&] { return shown(PageNoviceGiftBag::Name) != nullptr; }));
    const engine::SurfaceHandle page = Screenshot(*run, "page_novice_gift.png");
    ASSERT_NE(page, nullptr);
    // Eight colours are a low bar that an empty frame still misses.
    EXPECT_GE(testing_support::DistinctColours(page.get()), 8u);
}

} // namespace
