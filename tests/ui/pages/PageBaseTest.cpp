/*
 * Drives single pages through opening and closing, by stepping the world of a UiFixture and
 * reading the page's flags, callbacks and announced closes. A popup stays shown until its fade-out
 * has played, while a page that is not a popup is gone as soon as Close returns.
 */
#include "ui/pages/PageBase.h"

#include "engine/ui/CanvasGroup.h"
#include "tests/ui/pages/UiFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(PageBase, APopupFadesInAndOutOnRealTimeAndRunsItsCallbacksOnce) {
    UiFixture ui;
    // The fade ends between 0.2 and 0.35 seconds of steps. If it followed the doubled game time,
    // the first step would count as 0.4 and isPlayAni would already be false.
    ui.game.world.GetWorld().GetTime().SetTimeScale(2);
    int opened = 0, closed = 0;
    PageBase& page = *ui.pages->GetPage("A");
    page.Callback_open = [&opened] { ++opened; };
    page.Callback_close = [&closed] { ++closed; };
    page.Open({});
    ui.game.world.Step(0.2);
    EXPECT_TRUE(page.isPlayAni);
    EXPECT_LT(page.root->canvasGroup->Alpha(), 1.0f);
    ui.game.world.Step(0.15);
    EXPECT_FALSE(page.isPlayAni);
    EXPECT_EQ(opened, 1);

    page.Close(true);
    // The second call lands in the fade-out and must add neither a callback nor an announcement.
    page.Close(true);
    EXPECT_TRUE(page.IsClose);
    EXPECT_TRUE(page.IsShown());
    ui.Fade();
    ui.Fade();

    EXPECT_FALSE(page.IsShown());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ui.closed, std::vector<std::string>{"A"});
    // Callback_open is not set again, so a count still at 1 shows that the first opening used it
    // up.
    page.Open({});
    ui.Fade();
    EXPECT_EQ(opened, 1);
}

TEST(PageBase, APageThatIsNotAPopupClosesAtOnceAndRunsItsCloseCallback) {
    UiFixture ui;
    int closed = 0;
    PageBase& page = *ui.pages->ShowPage("Plain", {7});
    page.Callback_close = [&closed] { ++closed; };

    page.Close(false);

    EXPECT_FALSE(page.IsShown());
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(page.args.empty());
    // Close(false) is still announced for this kind of page.
    EXPECT_EQ(ui.closed, std::vector<std::string>{"Plain"});
}

TEST(PageBase, TheCloseButtonClosesWithTheAnnouncement) {
    UiFixture ui;
    ui.game.ui.Add("Prefab/UI/Page/WithClose", R"({"name": "WithClose", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "PageBase", "IsPopup": true, "btn_close": "close"}], "children": [
        {"name": "close", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]}]})");
    PageBase& page = *ui.pages->ShowPage("WithClose");
    ui.Fade();

    page.btn_close->Click();
    ui.Fade();

    EXPECT_FALSE(page.IsShown());
    EXPECT_EQ(ui.closed, std::vector<std::string>{"WithClose"});
}

} // namespace
