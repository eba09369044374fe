#include "ui/pages/Panel_menu.h"

#include "engine/scene/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/GameFixture.h"
#include "ui/pages/Menu_button.h"
#include "ui/pages/PageMain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<float> Widths(const Panel_menu& bar) {
    std::vector<float> widths;
    for (const auto& button : bar.menuBtnList)
        widths.push_back(button->layer->SizeDelta().x);
    return widths;
}

TEST(Panel_menu, CollapsingKeepsTheFirstButtonShowingADotElseTheFirstButton) {
    struct Case {
        const char* name;
        std::vector<int> dots;
        std::vector<float> widths;
    };
    for (const Case& c :
         {Case{"dots on the second and fourth", {1, 3}, {0, 60, 0, 0, 0}}, Case{"no dot", {}, {60, 0, 0, 0, 0}}}) {
        SCOPED_TRACE(c.name);
        GameFixture game;
        game.StartGame();
        Panel_menu& bar = *PageMain::Instance->panel_menu;
        for (const int index : c.dots)
            bar.menuBtnList[static_cast<std::size_t>(index)]->ShowRedDot();

        bar.OnClick_arrow();
        game.world.Step(0.6);

        EXPECT_FALSE(bar.IsOpen());
        EXPECT_EQ(Widths(bar), c.widths);
        EXPECT_EQ(bar.hgroup->spacing, Panel_menu::ClosedSpacing);
        EXPECT_EQ(bar.btn_arrow->GetTransform().LocalScale().x, -Panel_menu::ArrowScale);
        for (const auto& button : bar.menuBtnList)
            EXPECT_FALSE(button->isPlaying);
    }
}

TEST(Panel_menu, TheArrowDuringAnAnimationTurnsItBackFromWhereItIs) {
    GameFixture game;
    game.StartGame();
    Panel_menu& bar = *PageMain::Instance->panel_menu;
    bar.OnClick_arrow();
    game.world.Step(0.25);
    const float halfway = bar.menuBtnList[1]->layer->SizeDelta().x;
    ASSERT_GT(halfway, 0);
    ASSERT_LT(halfway, Menu_button::OpenWidth);

    bar.OnClick_arrow();
    game.world.RunFrames(1);
    EXPECT_NEAR(bar.menuBtnList[1]->layer->SizeDelta().x, halfway, 3);
    game.world.Step(0.6);

    EXPECT_TRUE(bar.IsOpen());
    EXPECT_EQ(Widths(bar), (std::vector<float>{60, 60, 60, 60, 60}));
    EXPECT_EQ(bar.menuBtnList[1]->rectTransform->SizeDelta().x, Menu_button::OpenWidth);
}

} // namespace
