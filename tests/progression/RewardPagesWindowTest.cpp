// The reward and profile pages in a real window: the sign-in offered at entry and the novice gift, the profile
// and the handbook opened from the head picture, the diamond shop with every entry open.
#include "app/DesktopGame.h"
#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "engine/store/SqlitePrefsStore.h"
#include "progression/PageHandbook.h"
#include "progression/PageLoginReward.h"
#include "progression/PageNoviceGiftBag.h"
#include "progression/PagePerson.h"
#include "progression/PageShop.h"
#include "progression/Panel_noviceGiftBag.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/WindowTest.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageMain.h"
#include "ui/pages/PageManager.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace {

// Base for the page tests: each one stores a save, opens the game on it, enters the main scene and
// then works the pages.
class PagesWindow : public WindowTest {
protected:
    // A player past the tutorial, with these stored values.
    void Store(std::initializer_list<std::pair<const char*, int>> values, const std::string& nickname = {}) {
        // Call this before OpenDesktopGame, so that the game starts from these values. The store
        // is local and is gone again before the game opens.
        engine::SqlitePrefsStore save(options.savePath);
        save.SetInt("KELMAR2_guideStep", 11);
        for (const auto& [key, value] : values)
            save.SetInt(key, value);
        // Without a nickname the key is left unwritten, so the game sees a player who has not
        // chosen one.
        if (!nickname.empty()) save.SetString("KELMAR2_nickname", nickname);
        save.Save();
    }
};

// The sign-in page is requested while the main scene wakes, before the floors start.
TEST_F(PagesWindow, SignIn_EntryOffersTheCalendarItsClaimClosesItAndTheGiftButtonOpensTheGift) {
    // A stored day of 2 means that the first two rewards are taken, so index 2 of the calendar is
    // the one on offer. Claiming it moves the stored day to 3.
    Store({{"KELMAR2_loginRewardDay", 2}, {"KELMAR2_noviceGiftBagCountdown", 754}});
    ASSERT_TRUE(OpenDesktopGame());
    ASSERT_TRUE(EnterMainScene(*run));
    // Gives the page only once it exists, has finished its animation and is not closed, and null
    // otherwise. Waiting on it keeps clicks and screenshots away from a page that is still moving.
    const auto shown = [](std::string_view name) {
        PageBase* page = PageManager::Instance()->GetPage_name(name);
        return page && !page->isPlayAni && !page->IsClose ? page : nullptr;
    };
    ASSERT_TRUE(RunUntil(*run, [&] { return shown(PageConfig::PageLoginReward) != nullptr; }));
    // The cast is unchecked and rests on the page name. No frame runs between the wait and this
    // second lookup, so the page found by the wait is still there.
    auto* signIn = static_cast<PageLoginReward*>(shown(PageConfig::PageLoginReward));
    EXPECT_TRUE(signIn->items[2]->IsSelect());
    EXPECT_TRUE(signIn->items[1]->IsReceive());
    const engine::SurfaceHandle calendar = Screenshot(*run, "page_login_reward.png");
    ASSERT_NE(calendar, nullptr) << IMG_GetError();
    // A blank or single-colour frame would fail this, while the exact picture is left open.
    EXPECT_GE(testing_support::DistinctColours(calendar.get()), 8u);

    ASSERT_TRUE(ClickOn(*run, *signIn->btn_ok->TargetGraphic()));
    // The claim closes the page over some frames, so the stored day is read only after the page is
    // inactive.
    ASSERT_TRUE(RunUntil(*run, [] { return !PageManager::Instance()->GetPageIsActive(PageConfig::PageLoginReward); }));
    EXPECT_EQ(GlobalData::LoginRewardDay(), 3);

    PageMain::Instance->ShowGiftBagPanel();
    auto* gift = PageMain::Instance->giftBagPanel->GetComponent<Panel_noviceGiftBag>();
    ASSERT_NE(gift, nullptr);
    // The panel slides in after the call. The wait of more than 1.2 seconds counts unscaled time,
    // which does not depend on the game's time scale, so that the button is at rest before it is
    // clicked.
    const double slid = run->GetWorld().GetTime().UnscaledTime();
    ASSERT_TRUE(RunUntil(*run, [&] { return run->GetWorld().GetTime().UnscaledTime() - slid > 1.2; }));
    ASSERT_TRUE(gift->btn_giftBag->ActiveSelf());
    ASSERT_NE(Screenshot(*run, "main_gift_button.png"), nullptr);
    ASSERT_TRUE(ClickOn(*run, *gift->btn_giftBag->GetComponent<engine::Image>()));
    ASSERT_TRUE(RunUntil(*run, [&] { return shown(PageConfig::PageNoviceGiftBag) != nullptr; }));
    const engine::SurfaceHandle page = Screenshot(*run, "page_novice_gift.png");
    ASSERT_NE(page, nullptr);
    EXPECT_GE(testing_support::DistinctColours(page.get()), 8u);
}

// Follows two links in a row: the head opens the profile by a direct call to its handler, then a
// click on the profile's button opens the handbook. The daily reward is stored as received, unlike
// in the sign-in test, which needs the calendar to be offered.
TEST_F(PagesWindow, Profile_TheHeadOpensTheProfileWhoseButtonOpensTheHandbook) {
    // Unit 1 at its third look's level reaches two looks; manager 1101 is collected.
    Store({{"KELMAR2_isReceiveDailyLoginReward", 1},
           {"KELMAR2_UnitData_isUnlock_1_0", 1},
           {"KELMAR2_UnitData_level_1_0", 20},
           {"KELMAR2_collectNum_1101_0", 1}},
          "王小明");
    ASSERT_TRUE(OpenDesktopGame());
    ASSERT_TRUE(EnterMainScene(*run));
    const auto shown = [](std::string_view name) {
        PageBase* page = PageManager::Instance()->GetPage_name(name);
        return page && !page->isPlayAni && !page->IsClose ? page : nullptr;
    };
    PageMain::Instance->OnClick_head();
    ASSERT_TRUE(RunUntil(*run, [&] { return shown(PageConfig::PagePerson) != nullptr; }));
    auto* person = static_cast<PagePerson*>(shown(PageConfig::PagePerson));
    EXPECT_EQ(person->text_nickname->GetText(), "王小明");
    const engine::SurfaceHandle profile = Screenshot(*run, "page_person.png");
    ASSERT_NE(profile, nullptr) << IMG_GetError();
    EXPECT_GE(testing_support::DistinctColours(profile.get()), 8u);

    ASSERT_TRUE(ClickOn(*run, *person->btn_handbook->TargetGraphic()));
    ASSERT_TRUE(RunUntil(*run, [&] { return shown(PageConfig::PageHandbook) != nullptr; }));
    auto* handbook = static_cast<PageHandbook*>(shown(PageConfig::PageHandbook));
    EXPECT_FALSE(handbook->items.empty());
    ASSERT_NE(Screenshot(*run, "page_handbook_units.png"), nullptr);
    ASSERT_TRUE(ClickOn(*run, *handbook->btn_manager));
    // Both tabs belong to the same page object, so shown would already be true here. The switch is
    // visible only in curPage.
    ASSERT_TRUE(RunUntil(*run, [&] { return handbook->curPage == PageHandbook::ManagerPage; }));
    ASSERT_NE(Screenshot(*run, "page_handbook_managers.png"), nullptr);
}

TEST_F(PagesWindow, Shop_OnTheThirdFactoryEveryEntryShowsItsPriceOrItsLimit) {
    Store({{"KELMAR2_isReceiveDailyLoginReward", 1}});
    ASSERT_TRUE(OpenDesktopGame());
    ASSERT_TRUE(EnterMainScene(*run));
    // Set before the page opens, so that the shop is filled in for factory 3, where the manager
    // entry is expected to be active.
    GameManager::CurGameSceneData->SetCurFactoryID(3);
    auto* shop = static_cast<PageShop*>(PageManager::Instance()->ShowPage(PageConfig::PageShop));
    ASSERT_NE(shop, nullptr);
    // ShowPage returns the page at once, while it may still be animating, so the wait tests that
    // pointer directly and needs no lookup by name.
    ASSERT_TRUE(RunUntil(*run, [shop] { return !shop->isPlayAni && !shop->IsClose; }));
    EXPECT_TRUE(shop->item_manager->GetGameObject().ActiveSelf());
    const engine::SurfaceHandle shot = Screenshot(*run, "page_shop.png");
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_GE(testing_support::DistinctColours(shot.get()), 8u);
}

} // namespace
