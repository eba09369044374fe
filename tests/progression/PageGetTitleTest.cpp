/*
 * Opens the page that awards a new title and compares the player's coins before and after its
 * buttons are used. In the first test the page comes up by itself once the total coins earn a
 * title; in the second it is opened by hand with no award due. An award belongs to one opening, so
 * whichever button or advert answer comes first uses it up.
 */
#include "progression/PageGetTitle.h"

#include "engine/ui/Text.h"
#include "tests/progression/ProgressionFixture.h"
#include "tests/support/AdvertStub.h"
#include "ui/pages/PageConfig.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

TEST(PageGetTitle, TheAwardIsPaidOncePerOpeningTimesOneOrFiveAfterAnAdvert) {
    const struct {
        const char* name;
        std::function<void(PageGetTitle&, AdvertStub&)> act;
        std::string paid;
        bool stillOpen;
    } cases[] = {
        {"receive", [](PageGetTitle& page, AdvertStub&) { page.OnClickReceive(); }, "10", false},
        {"advert",
         [](PageGetTitle& page, AdvertStub& ads) {
             page.OnClickReceive_5();
             ads.Succeed();
         },
         "50", false},
        {"failed advert",
         [](PageGetTitle& page, AdvertStub& ads) {
             page.OnClickReceive_5();
             ads.Fail();
         },
         "0", true},
        {"second close",
         [](PageGetTitle& page, AdvertStub&) {
             page.OnClickReceive();
             page.OnClickReceive();
         },
         "10", false},
        {"advert answered after a receive",
         [](PageGetTitle& page, AdvertStub& ads) {
             page.OnClickReceive_5();
             page.OnClickReceive();
             ads.Succeed();
         },
         "10", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressionFixture f;
        AdvertStub adverts;
        f.titles->Init();
        // Reaching 100 earns the title and opens the page. The lookup below only fetches it, and
        // the check of IsClose proves that it is showing.
        f.SetTotal("100");
        auto* page = dynamic_cast<PageGetTitle*>(f.pages->GetPage_name(PageConfig::PageGetTitle));
        ASSERT_NE(page, nullptr);
        ASSERT_FALSE(page->IsClose);
        EXPECT_EQ(page->Text_newTitle->GetText(), "店主");
        EXPECT_EQ(page->Text_award->GetText(), "10");
        // Taken after the page is open, so the difference holds only what the buttons pay.
        const BigNumber before = f.Scene().Coin();
        c.act(*page, adverts);
        EXPECT_EQ((f.Scene().Coin() - before).ToString(), c.paid);
        EXPECT_EQ(!page->IsClose, c.stillOpen);
        // Only the cases that asked for an advert have a placement to check.
        if (!adverts.placements.empty()) {
            EXPECT_EQ(adverts.placements.front(), "Ad_name_quintuple");
        }
    }
}

TEST(PageGetTitle, OpenedWithoutATitleItShowsTheCurrentOneAndOwesNothing) {
    ProgressionFixture f;
    f.titles->Init();
    // The title is set directly instead of being earned, so the page can name it but has no award
    // to hand out.
    f.Scene().SetCurTitleID(3);
    auto* page = dynamic_cast<PageGetTitle*>(f.pages->ShowPage_noPool(PageConfig::PageGetTitle));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Text_newTitle->GetText(), "老板");
    const BigNumber before = f.Scene().Coin();
    // Receive still works as a button here, but the coins must not change.
    page->OnClickReceive();
    EXPECT_EQ(f.Scene().Coin(), before);
}

} // namespace
