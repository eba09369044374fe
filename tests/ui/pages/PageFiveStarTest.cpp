/*
 * Clicks the button of the five-star page with a store address and with an empty one, and compares
 * what reached the host. The address comes from the settings in the bindings, and an empty one
 * must open nothing.
 */
#include "ui/pages/PageFiveStar.h"

#include "core/GameContext.h"
#include "tests/ui/pages/UiFixture.h"
#include "ui/pages/PageConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The store page goes to the host, which opens only web addresses (its own test).
TEST(PageFiveStar, TheButtonOpensTheStorePageThroughTheHostAndLeavesThePageOpen) {
    const struct {
        const char* url;
        std::vector<std::string> opened;
    } cases[] = {
        {"https://store.example.com/kelmar2", {"https://store.example.com/kelmar2"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        UiFixture ui;
        const engine::Settings settings = engine::Settings::FromJson({{"store", {{"pageUrl", c.url}}}});
        GameContext::Current().bindings.settings = &settings;
        GameContext::Current().bindings.host = &ui.game.host;
        auto* page = dynamic_cast<PageFiveStar*>(ui.pages->ShowPage(PageConfig::PageFiveStar));
        ASSERT_NE(page, nullptr);
        page->btn_go->Click();
        EXPECT_EQ(ui.game.host.opened, c.opened);
        EXPECT_FALSE(page->IsClose);
        // The settings live only for this pass, and the host belongs to the pass's own fixture, so
        // the bindings let go of both before they are destroyed.
        GameContext::Current().bindings.settings = nullptr;
        GameContext::Current().bindings.host = nullptr;
    }
}

} // namespace
