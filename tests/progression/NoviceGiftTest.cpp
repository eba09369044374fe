// The novice gift: its button's countdown on the main screen and the gift page taken by an advert.
#include "core/GlobalData.h"
#include "economy/CarModelManager.h"
#include "engine/scene/Transform.h"
#include "progression/PageNoviceGiftBag.h"
#include "progression/Panel_noviceGiftBag.h"
#include "services/AdVideoManager.h"
#include "tests/economy/ManagerFixture.h"
#include "tests/support/AdvertAnswers.h"
#include "tests/support/GameUi.h"
#include "ui/decorators/HuangDongTiaoEffect.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageMain.h"
#include "ui/pages/PageManager.h"

#include <gtest/gtest.h>

namespace {

class NoviceGiftFixture {
public:
    NoviceGiftFixture() : panel(PageMain::Instance->giftBagPanel->GetComponent<Panel_noviceGiftBag>()) {
        // Reports an advert as loaded, so that the gift page has one to show.
        testing_support::AdvertLoaded(economy.game);
    }
    PageNoviceGiftBag* OpenPage() {
        auto* page = static_cast<PageNoviceGiftBag*>(PageManager::Instance()->ShowPage(PageConfig::PageNoviceGiftBag));
        // Half a second lets the page finish opening, and is too short to take a whole second off
        // the countdown.
        economy.game.world.Step(0.5);
        return page;
    }

    // Declared before panel because members are built in this order, and the panel is looked up
    // through the main page of the running game.
    ManagerFixture economy;
    Panel_noviceGiftBag* panel = nullptr;
};

TEST(NoviceGift, TheCountdownRunsOnlyAfterTheTutorialAndItsEndClosesTheOpenPage) {
    NoviceGiftFixture f;
    ASSERT_NE(f.panel, nullptr);
    PageMain::Instance->ShowGiftBagPanel();
    GlobalData::SetGuideStage(8);
    GlobalData::SetNoviceGiftBagCountdown(3);
    // At stage 8 these 2.5 seconds must not count; a running countdown would have lost two of its
    // three seconds.
    f.economy.game.world.Step(2.5);
    EXPECT_EQ(GlobalData::NoviceGiftBagCountdown(), 3) << "still in the tutorial";
    GlobalData::SetGuideStage(11);
    PageNoviceGiftBag* page = f.OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(PageManager::Instance()->GetPageIsActive(PageConfig::PageNoviceGiftBag));
    // OpenPage has already used 0.5 seconds, so 4 seconds have passed since the tutorial ended,
    // enough for a countdown of 3 to run out.
    f.economy.game.world.Step(3.5);
    EXPECT_EQ(GlobalData::NoviceGiftBagCountdown(), 0);
    EXPECT_FALSE(PageManager::Instance()->GetPageIsActive(PageConfig::PageNoviceGiftBag)) << "closed at 0";
    // The extra time lets the button finish sliding out, and shows that the countdown does not go
    // on past 0.
    f.economy.game.world.Step(1.5);
    EXPECT_FALSE(f.panel->btn_giftBag->ActiveSelf()) << "slid out for good";
    EXPECT_EQ(GlobalData::NoviceGiftBagCountdown(), 0) << "never below 0";
}

TEST(NoviceGift, TheButtonRocksOnceItSlidesInAndStopsAsItSlidesOut) {
    NoviceGiftFixture f;
    ASSERT_NE(f.panel, nullptr);
    ASSERT_TRUE(f.panel->effect) << "the button's wobble";
    GlobalData::SetNoviceGiftBagCountdown(600);
    PageMain::Instance->ShowGiftBagPanel();
    // A very short step catches the first swing, before the rocking can turn to the other side. A
    // positive Z rotation is anticlockwise, to the left.
    f.economy.game.world.Step(0.05);
    const engine::Transform& button = f.panel->btn_giftBag->GetTransform();
    EXPECT_GT(button.LocalRotationZ(), 0) << "rocking to the left first";

    PageMain::Instance->CloseGiftBagPanel();
    // The angle is read right after the close. An exact match 0.3 seconds later means that nothing
    // turns the button any more, though it need not stand upright.
    const float stopped = button.LocalRotationZ();
    f.economy.game.world.Step(0.3);
    EXPECT_EQ(button.LocalRotationZ(), stopped) << "the wobble went on after the close";
}

TEST(NoviceGift, AnAdvertPaysTheGiftOnceAndAFailedOnePaysNothing) {
    NoviceGiftFixture f;
    GlobalData::SetNoviceGiftBagCountdown(600);
    const int diamonds = GlobalData::Diamond();
    PageNoviceGiftBag* page = f.OpenPage();
    page->OnClick_open_ad();
    // A failed advert must leave both the diamonds and the countdown alone, so the gift can still
    // be taken.
    testing_support::AdvertFailed(f.economy.game, "no fill");
    EXPECT_EQ(GlobalData::Diamond(), diamonds);
    EXPECT_EQ(GlobalData::NoviceGiftBagCountdown(), 600);

    // The same open page can ask again after the failure.
    page->OnClick_open_ad();
    testing_support::AdvertWatched(f.economy.game);
    // Taking the gift sets the countdown to 0, which also ends the offer.
    EXPECT_EQ(GlobalData::NoviceGiftBagCountdown(), 0);
    EXPECT_EQ(GlobalData::Diamond(), diamonds + 50);
    // Calls the success handler directly, as a repeated answer for the same advert would.
    page->onSuccess();
    EXPECT_EQ(GlobalData::Diamond(), diamonds + 50) << "a second answer pays nothing";
}

} // namespace
