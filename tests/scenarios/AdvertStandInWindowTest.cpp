// The desktop's advert stand-in is what the phone's full-screen advert is: modal while it plays, and captioned in
// the game's language.
#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "engine/backend/sdl/Letterbox.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/WindowTest.h"
#include "ui/boosts/PageDouble.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

class AdvertStandIn : public WindowTest {
protected:
    bool Playing() const { return game->Extras().advertCard() != std::nullopt; }
    PageDouble* StartTheOffer();
    // Double profit was granted once, its 15 minutes at most.
    bool PaidOnce() const;

    int before = 0;
};

} // namespace

// Opens the double-profit offer and starts its advert with a tap; the page, or null when a step failed.
PageDouble* AdvertStandIn::StartTheOffer() {
    StorePastTheTutorial();
    if (!OpenDesktopGame() || !EnterMainScene(*run)) return nullptr;
    auto* page = dynamic_cast<PageDouble*>(Show(*run, PageConfig::PageDouble));
    if (!page || !page->btn_open || !page->btn_close) return nullptr;
    before = GlobalData::GameSceneData_main.DoubleTime();
    return ClickOn(*run, *page->btn_open->TargetGraphic()) && Playing() ? page : nullptr;
}

bool AdvertStandIn::PaidOnce() const {
    const int now = GlobalData::GameSceneData_main.DoubleTime();
    return now > before && now <= before + 15 * 60;
}

TEST_F(AdvertStandIn, ItsCaptionIsInTheGamesLanguage) {
    ASSERT_NE(StartTheOffer(), nullptr);
    const auto caption = game->Extras().advertCard();
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->title, "广告");
    EXPECT_EQ(caption->countdown, "2 秒");
    // Drawn with the game's font: dark strokes on the card's light middle.
    Frames(*run, 1);
    const engine::SurfaceHandle shot = Screenshot(*run, "advert_card.png");
    ASSERT_TRUE(shot);
    const engine::Letterbox box = run->Window().CurrentLetterbox();
    int strokes = 0;
    const engine::WindowPoint from = box.ToWindow({210.0f, 500.0f});
    const engine::WindowPoint to = box.ToWindow({510.0f, 780.0f});
    for (int y = static_cast<int>(from.y); y < static_cast<int>(to.y); ++y)
        for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x)
            strokes += testing_support::PixelAt(shot.get(), x, y).r < 100;
    EXPECT_GT(strokes, 200);
}

// A tap beneath the card once closed the page, and the reward was lost.
TEST_F(AdvertStandIn, ATapOnTheCloseButtonBeneathItClosesNothingAndTheRewardIsPaid) {
    PageDouble* page = StartTheOffer();
    ASSERT_NE(page, nullptr);
    ClickOn(*run, *page->btn_close->TargetGraphic());
    ASSERT_TRUE(RunUntil(*run, [&] { return !Playing(); }));
    Frames(*run, 30);
    EXPECT_TRUE(PaidOnce());
}

// A tap on an offer beneath the card once reached the advert service as a second offer, whose callbacks replace
// the first showing's. What the host is asked while a showing plays out is the same with such a tap as without.
TEST_F(AdvertStandIn, ATapOnAnOfferBeneathItAsksTheHostForNothing) {
    PageDouble* page = StartTheOffer();
    ASSERT_NE(page, nullptr);
    const auto requestsUntilTheEnd = [&](bool tap) {
        engine::LogCapture log;
        if (tap) ClickOn(*run, *page->btn_open->TargetGraphic());
        RunUntil(*run, [&] { return !Playing(); });
        Frames(*run, 30);
        return std::ranges::count_if(log.Lines(), [](const std::string& line) {
            return line.find("desktop host: advert") != std::string::npos;
        });
    };
    const auto untouched = requestsUntilTheEnd(false);
    Wait(*run, 3); // the next advert loads
    page = dynamic_cast<PageDouble*>(Show(*run, PageConfig::PageDouble));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(ClickOn(*run, *page->btn_open->TargetGraphic()) && Playing());

    EXPECT_EQ(requestsUntilTheEnd(true), untouched);
    EXPECT_FALSE(Playing()) << "a second showing";
}
