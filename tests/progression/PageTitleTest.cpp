/*
 * Opens the title page twice with different current titles and checks that its four rows stay in
 * table order while the highlighted background moves to the current one.
 */
#include "progression/PageTitle.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/TitleItem.h"
#include "tests/progression/ProgressionFixture.h"
#include "ui/pages/PageConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Backgrounds(const PageTitle& page) {
    std::vector<std::string> sprites;
    for (const auto& item : page.items)
        sprites.push_back(item->img_bg->SpriteName());
    return sprites;
}

TEST(PageTitle, EveryTitleHasItsRowAndEachOpeningMarksTheCurrentOne) {
    ProgressionFixture f;
    // Title ids start at 1 and rows at 0, so title 3 is marked at items[2].
    f.Scene().SetCurTitleID(3);
    auto* page = dynamic_cast<PageTitle*>(f.pages->ShowPage_noPool(PageConfig::PageTitle));
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->items.size(), 4u);
    EXPECT_EQ(page->items[3]->text_title->GetText(), "大亨");
    EXPECT_EQ(page->items[3]->text_need->GetText(), "1000");
    EXPECT_EQ(Backgrounds(*page), (std::vector<std::string>{"panel_d", "panel_d", "panel_d_", "panel_d"}));
    EXPECT_EQ(page->items[2]->text_title->GetColor(), (engine::Color{0, 0, 0, 1}));

    // The second opening reuses `page` from the first, so the checks below also rely on the page
    // object outliving its close.
    page->Close(true);
    f.game.world.Step(0.4);
    f.Scene().SetCurTitleID(4);
    f.pages->ShowPage_noPool(PageConfig::PageTitle);
    EXPECT_EQ(Backgrounds(*page), (std::vector<std::string>{"panel_d", "panel_d", "panel_d", "panel_d_"}));
    // The backgrounds are right at once, but the selected item is read only after more time has
    // been stepped.
    f.game.world.Step(1.2);
    EXPECT_EQ(page->curSelectItem.Get(), page->items[3].Get());
}

} // namespace
