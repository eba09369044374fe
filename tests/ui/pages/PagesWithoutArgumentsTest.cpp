// Every page of the list opens without arguments, as a stray request would ask for it, and closes again.
#include "tests/ui/pages/UiFixture.h"
#include "ui/pages/PageConfig.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

TEST(PagesWithoutArguments, EveryListedPageOpensAndClosesWithoutItsArguments) {
    for (const std::string_view name : PageConfig::All) {
        SCOPED_TRACE(name);
        UiFixture ui;
        PageBase* page = ui.pages->ShowPage_noPool(name);
        ASSERT_NE(page, nullptr);
        ui.game.world.Step(1.5);
        page->Close(true);
        ui.game.world.Step(0.4);
        EXPECT_FALSE(ui.pages->GetPageIsActive(name));
    }
}

} // namespace
