// Every shipped page opens without arguments, as a stray request would ask for it, and closes again.
#include "tests/ui/pages/UiFixture.h"
#include "ui/pages/PageConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

TEST(PagesWithoutArguments, EveryShippedPageOpensAndClosesWithoutItsArguments) {
    const std::filesystem::path folder = std::filesystem::path(KELMAR2_SOURCE_DIR) / "resources/Prefab/UI/Page";
    int opened = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().stem().string();
        if (std::find(PageConfig::All.begin(), PageConfig::All.end(), name) == PageConfig::All.end()) continue;
        SCOPED_TRACE(name);
        UiFixture ui;
        PageBase* page = ui.pages->ShowPage_noPool(name);
        ASSERT_NE(page, nullptr);
        ui.game.world.Step(1.5);
        page->Close(true);
        ui.game.world.Step(0.4);
        EXPECT_FALSE(ui.pages->GetPageIsActive(name));
        ++opened;
    }
    EXPECT_GT(opened, 5);
}

} // namespace
