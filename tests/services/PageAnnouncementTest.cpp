/*
 * Follows a new-version notice from the server's reply to the open page and through a click on its
 * button. The session loads its settings and stored values, plays to the main scene and lets the
 * page open by itself. The optional and the forced notice differ in the button label, the close
 * button and whether the page survives the click.
 */
#include "services/PageAnnouncement.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/support/GameSession.h"
#include "tests/support/LoopbackHttpServer.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"

#include <gtest/gtest.h>

#include <string>

// A newer version's notice: the button goes to the store; an optional notice then closes, a forced one stays.
TEST(PageAnnouncement, TheButtonGoesToTheStoreAndOnlyAnOptionalNoticeCloses) {
    for (const bool forced : {false, true}) {
        SCOPED_TRACE(forced);
        testsupport::LoopbackHttpServer server;
        // The act value "force" makes the notice forced; the empty one leaves it optional.
        server.Reply(
            "/api/sysconfig", 200,
            std::string(R"({"ret": 0, "data": {"version": {"ver": "99.0.0", "msg": "new\\nversion", "act": ")") +
                (forced ? "force" : "") + R"("}}})");
        GameSession game(GameSession::Options()
                             .WithSettings({{"server", {{"configBaseUrl", server.Url("")}}},
                                            {"store", {{"pageUrl", "https://example.org/store"}}}})
                             .Stored("KELMAR2_guideStep", 11)
                             .Stored("KELMAR2_isReceiveDailyLoginReward", 1)
                             .Stored("KELMAR2_loginRewardDay", 99));
        game.PlayToMainScene(3000);
        game.Play(1);
        PageManager* pages = PageManager::Instance();
        // Stops the test here, since the lines below go through this pointer.
        ASSERT_NE(pages, nullptr);
        ASSERT_TRUE(pages->GetPageIsActive(PageConfig::PageAnnouncement));
        auto* page = dynamic_cast<PageAnnouncement*>(pages->GetPage(PageConfig::PageAnnouncement));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->text_msg->GetText(), "new\nversion");
        EXPECT_EQ(page->text_btn->GetText(), forced ? "前往" : "确定");
        EXPECT_EQ(page->btn_close->GetGameObject().ActiveSelf(), !forced);

        // Starts just before the click, so an earlier line with the store address cannot satisfy
        // the check.
        engine::LogCapture log;
        page->btn_ok->Click();
        game.Play(1);
        EXPECT_TRUE(log.Contains("https://example.org/store")) << "the store page was asked for";
        // A forced notice is still open after the click, so the player cannot get past it.
        EXPECT_EQ(pages->GetPageIsActive(PageConfig::PageAnnouncement), forced);
    }
}
