/*
 * Checks how the main page's button bar folds and unfolds when its arrow is clicked. A test starts
 * a game, calls OnClick_arrow, steps the world past the animation and compares the widths of the
 * button layers with the open widths the buttons stored. Which button stays open, how the arrow is
 * painted and what a click during the animation does are covered in turn.
 */
#include "ui/pages/Panel_menu.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/GameFixture.h"
#include "ui/pages/Menu_button.h"
#include "ui/pages/PageMain.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Reads the current layer widths in list order, so that the result can be compared element by
// element with OpenWidths.
std::vector<float> Widths(const Panel_menu& bar) {
    std::vector<float> widths;
    for (const auto& button : bar.menuBtnList)
        widths.push_back(button->layer->SizeDelta().x);
    return widths;
}

// The widths the bar's buttons have when the one at `kept` is the only one open, or every one when none is named:
// as many as the list holds, each open at the width its layer gave it.
std::vector<float> OpenWidths(const Panel_menu& bar, std::optional<std::size_t> kept = std::nullopt) {
    std::vector<float> widths;
    for (std::size_t i = 0; i < bar.menuBtnList.size(); ++i) {
        const float open = bar.menuBtnList[i]->openWidth;
        // An open width of 0 would make an open button look the same as a collapsed one, and the
        // comparison would prove nothing.
        EXPECT_GT(open, 0) << "button " << i << " has no open width";
        widths.push_back(!kept || *kept == i ? open : 0);
    }
    return widths;
}

// Dots on indices 1 and 3 keep index 1, the lower one; without dots index 0 is kept. The widths
// are compared exactly, so the animation has to land on its targets and not merely near them.
TEST(Panel_menu, CollapsingKeepsTheFirstButtonShowingADotElseTheFirstButton) {
    struct Case {
        const char* name;
        std::vector<int> dots;
        std::size_t kept;
    };
    for (const Case& c : {Case{"dots on the second and fourth", {1, 3}, 1}, Case{"no dot", {}, 0}}) {
        SCOPED_TRACE(c.name);
        // A new game for each case keeps the dots and the folded bar of the previous one out of
        // it.
        GameFixture game;
        game.StartGame();
        Panel_menu& bar = *PageMain::Instance->panel_menu;
        ASSERT_GE(bar.menuBtnList.size(), 4u) << "the dots need a fourth button";
        for (const int index : c.dots)
            bar.menuBtnList[static_cast<std::size_t>(index)]->ShowRedDot();

        bar.OnClick_arrow();
        game.world.Step(0.6);

        EXPECT_FALSE(bar.IsOpen());
        EXPECT_EQ(Widths(bar), OpenWidths(bar, c.kept));
        EXPECT_EQ(bar.hgroup->spacing, Panel_menu::ClosedSpacing);
        EXPECT_EQ(bar.btn_arrow->GetTransform().LocalScale().x, -Panel_menu::ArrowScale);
        for (const auto& button : bar.menuBtnList)
            EXPECT_FALSE(button->isPlaying);
    }
}

// The arrow as the window paints it: a text's characters (the window never mirrors a text), an image's sprite and
// whether it is mirrored.
std::vector<std::string> ArrowLook(TestWorld& world, const engine::RectTransform& arrow) {
    std::vector<std::string> look;
    for (const engine::DrawItem& item : engine::DrawList::Build(world.GetWorld()).Items()) {
        // Items without a source belong to no object, and the rest count only if they are drawn
        // below the arrow in the hierarchy.
        if (!item.source || !item.source->GetTransform().IsChildOf(arrow.GetTransform())) continue;
        if (&item.source->GetGameObject() == &arrow.GetGameObject()) continue; // the button's plate
        if (item.kind == engine::DrawKind::Text) {
            for (const engine::TextRun& run : item.runs)
                look.push_back("text " + run.text);
        } else {
            look.push_back(item.sprite + (item.flipX ? " mirrored" : ""));
        }
    }
    return look;
}

TEST(Panel_menu, TheArrowPointsTheOtherWayOnceTheMenuIsClosed) {
    GameFixture game;
    game.StartGame();
    Panel_menu& bar = *PageMain::Instance->panel_menu;
    const std::vector<std::string> open = ArrowLook(game.world, *bar.btn_arrow);
    // An arrow that paints nothing must not pass the comparison below.
    ASSERT_FALSE(open.empty());

    bar.OnClick_arrow();
    game.world.Step(0.6);

    EXPECT_NE(ArrowLook(game.world, *bar.btn_arrow), open);
}

TEST(Panel_menu, TheArrowDuringAnAnimationTurnsItBackFromWhereItIs) {
    GameFixture game;
    game.StartGame();
    Panel_menu& bar = *PageMain::Instance->panel_menu;
    bar.OnClick_arrow();
    game.world.Step(0.25);
    // Index 1 is measured because the first button is the one kept open when no dot shows, so its
    // width would not tell how far the folding has come.
    const float halfway = bar.menuBtnList[1]->layer->SizeDelta().x;
    ASSERT_GT(halfway, 0);
    ASSERT_LT(halfway, bar.menuBtnList[1]->openWidth);

    bar.OnClick_arrow();
    game.world.RunFrames(1);
    // One frame after the second click the width may have moved by a few units only: a jump to 0
    // or to the open width would fail here.
    EXPECT_NEAR(bar.menuBtnList[1]->layer->SizeDelta().x, halfway, 3);
    game.world.Step(0.6);

    EXPECT_TRUE(bar.IsOpen());
    EXPECT_EQ(Widths(bar), OpenWidths(bar));
    EXPECT_EQ(bar.menuBtnList[1]->rectTransform->SizeDelta().x, bar.menuBtnList[1]->openWidth);
}

} // namespace
