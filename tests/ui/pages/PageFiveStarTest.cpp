#include "ui/pages/PageFiveStar.h"

#include "core/GameContext.h"
#include "tests/ui/pages/UiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(PageFiveStar, TheButtonOpensOnlyAWebStorePageAndLeavesThePageOpen) {
    const struct {
        const char* url;
        std::vector<std::string> opened;
    } cases[] = {
        {"https://store.example.com/kelmar2", {"https://store.example.com/kelmar2"}},
        {"file:///etc/passwd", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        UiFixture ui;
        const engine::Settings settings = engine::Settings::FromJson({{"store", {{"pageUrl", c.url}}}});
        GameContext::Current().bindings.settings = &settings;
        auto* page = dynamic_cast<PageFiveStar*>(ui.pages->ShowPage("PageFiveStar"));
        ASSERT_NE(page, nullptr);
        std::vector<std::string> opened;
        page->launcher = [&opened](const std::string& url) {
            opened.push_back(url);
            return true;
        };
        page->OnClick_go();
        EXPECT_EQ(opened, c.opened);
        EXPECT_FALSE(page->IsClose);
        GameContext::Current().bindings.settings = nullptr;
    }
}

} // namespace
