// From the list of page names to the shipped files: every name the game may request has a template of its own,
// which the page manager builds under that name. The walk starts from the list, so a name without a file fails
// here by name instead of being skipped.
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "tests/ui/pages/UiFixture.h"
#include "ui/pages/PageConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

const std::filesystem::path kPageFolder = std::filesystem::path(KELMAR2_SOURCE_DIR) / "resources/Prefab/UI/Page";

TEST(PageTemplates, EveryListedPageIsBuiltFromItsOwnShippedTemplate) {
    UiFixture ui;
    for (const std::string_view name : PageConfig::All) {
        SCOPED_TRACE(name);
        const std::filesystem::path file = kPageFolder / (std::string(name) + ".json");
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << "no template " << file;
        engine::LogCapture log;
        const PageBase* page = ui.pages->GetPage(name);
        ASSERT_NE(page, nullptr) << (log.Problems().empty() ? "" : log.Problems().front());
        EXPECT_EQ(page->PageName, name);
        EXPECT_EQ(page->GetGameObject().Name(), name);
        EXPECT_EQ(log.Problems(), std::vector<std::string>{});
    }
}

TEST(PageTemplates, EachNameIsListedOnce) {
    std::set<std::string_view> seen;
    for (const std::string_view name : PageConfig::All)
        EXPECT_TRUE(seen.insert(name).second) << name << " is listed twice";
}

// In the game a request for a name without a template opens nothing and says so; tests see the same.
TEST(PageTemplates, ANameWithoutATemplateOpensNothingAndSaysSo) {
    UiFixture ui;
    engine::LogCapture log;

    EXPECT_EQ(ui.pages->ShowPage("PageNotShipped"), nullptr);

    EXPECT_TRUE(log.Contains("page PageNotShipped has no template"));
    EXPECT_TRUE(ui.Shown().empty());
}

} // namespace
