/*
 * Drives the announcement manager from request to answer against a loopback server, and checks its
 * version comparison and time-out on their own. Settings supply the address and time-out, the
 * manager asks, and frames must run until its callback delivers the text. Results also land in
 * static members of the manager, which outlive a world, so the helper resets them before and after
 * each use. A failed or refused request still gives one answer, an empty text, and leaves the
 * anti-addiction switch on.
 */
#include "services/AnnouncementManager.h"

#include "core/GameContext.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

// A world with one announcement manager asking `baseUrl`, and the answers it gives.
class Request {
public:
    // The reset comes before the manager is added, so that values left by an earlier request are
    // not taken for results of this one.
    explicit Request(const std::string& baseUrl, double timeoutSeconds = 2.0)
        : settings(engine::Settings::FromJson(
              {{"server", {{"configBaseUrl", baseUrl}, {"timeoutSeconds", timeoutSeconds}}}})),
          context({.settings = &settings}) {
        AnnouncementManager::Reset();
        manager = &world.GetWorld().CreateGameObject("Global").AddComponent<AnnouncementManager>();
    }
    ~Request() { AnnouncementManager::Reset(); }

    // Asks, runs frames until answered (and some more, to see a second answer if there were one).
    std::vector<std::string> Ask() {
        // The callback writes into this local list by reference. The loop stops at the first
        // answer or after 3000 frames with a pause of at least 1 ms each, so it spends three
        // seconds or more before giving up. That leaves room for the default time-out of two
        // seconds; a longer one could end the wait with an empty list.
        std::vector<std::string> answers;
        manager->RequestAnnouncement([&](const std::string& text) { answers.push_back(text); });
        for (int frame = 0; frame < 3000 && answers.empty(); ++frame) {
            world.RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        world.RunFrames(10);
        return answers;
    }

private:
    // The declaration order matters: the context holds a pointer to the settings, and members are
    // destroyed in reverse, so the world goes first and the settings last.
    engine::Settings settings;
    GameContext context;
    TestWorld world;
    AnnouncementManager* manager = nullptr;
};

} // namespace

TEST(AnnouncementManager, ComparesVersionsPartByPartAsNumbers) {
    struct Case {
        const char* ver1;
        const char* ver2;
        int expected;
    };
    for (const Case& c :
         {Case{"1.0.10", "1.0.9", 1}, Case{"1.0.9", "1.0.10", -1}, Case{"2.0.0", "1.9.9", 1}, Case{"1.2.3", "1.2.3", 0},
          Case{"2.0", "1.0.0", 0}, Case{"1.a.0", "1.0.0", 0}, Case{"", "1.0.0", 0}, Case{"1.0.0", "", 0},
          Case{"1.2.3.9", "1.2.3", 0}, Case{"1..3", "1.0.0", 0}, Case{"-1.0.0", "1.0.0", -1}})
        EXPECT_EQ(AnnouncementManager::compareVersion(c.ver1, c.ver2), c.expected) << c.ver1 << " vs " << c.ver2;
}

TEST(AnnouncementManager, EveryReplyIsAnsweredOnceAndOnlyAValidOneSetsTheSwitch) {
    struct Case {
        const char* what;
        int status;
        std::string body;
        std::string answer;
        bool fcmOpen;
        bool forced;
    };
    const std::string newer = "99.0.0";
    // The switch goes off in the first row alone, where the status is 200, ret is 0 and
    // antiAddiction is a real false. The rows with ret 1, no ret or status 500 carry the same
    // false and must not apply it. A message is shown only for a newer version, so the row with
    // the application's own version answers with an empty text.
    const std::vector<Case> cases{
        {"newer, forced", 200,
         R"({"ret": 0, "data": {"version": {"ver": ")" + newer +
             R"(", "act": "force", "msg": "new\\nversion"}, "switches": {"antiAddiction": false}}})",
         "new\nversion", false, true},
        {"newer, optional", 200, R"({"ret": 0, "data": {"version": {"ver": ")" + newer + R"(", "msg": "hi"}}})", "hi",
         true, false},
        {"same version", 200,
         R"({"ret": 0, "data": {"version": {"ver": ")" + engine::Application::Version() + R"(", "msg": "x"}}})", "",
         true, false},
        {"switch absent keeps the gate", 200, R"({"ret": 0, "data": {"switches": {"splash": true}}})", "", true, false},
        {"switch of another type keeps the gate", 200, R"({"ret": 0, "data": {"switches": {"antiAddiction": "no"}}})",
         "", true, false},
        {"data not a record", 200, R"({"ret": 0, "data": 5})", "", true, false},
        {"invalid ret", 200, R"({"ret": 1, "data": {"switches": {"antiAddiction": false}}})", "", true, false},
        {"no ret", 200, R"({"data": {"switches": {"antiAddiction": false}}})", "", true, false},
        {"not JSON", 200, "<html>busy</html>", "", true, false},
        {"JSON but not a record", 200, "[1, 2]", "", true, false},
        {"error status", 500, R"({"ret": 0, "data": {"switches": {"antiAddiction": false}}})", "", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::LoopbackHttpServer server;
        server.Reply("/api/sysconfig", c.status, c.body);
        Request request(server.Url(""));
        const auto answers = request.Ask();
        // This has to stop the test on failure, because the next line reads the first element.
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0], c.answer);
        EXPECT_EQ(AnnouncementManager::AnnouncementMsg, c.answer);
        EXPECT_EQ(AnnouncementManager::FCMIsOpen, c.fcmOpen);
        EXPECT_EQ(AnnouncementManager::IsForceUpdata, c.forced);
    }
}

// The server picks the length of what it sends; the log keeps a line's worth of it, cut between characters.
TEST(AnnouncementManager, ALongNoticeIsShownWholeAndLoggedCutShort) {
    std::string notice;
    // Each pass adds three characters of three UTF-8 bytes, so the loop ends at 50004 bytes after
    // 5556 passes. A cut at an arbitrary byte could therefore fall inside a character.
    while (notice.size() < 50000)
        notice += "新版本";
    testsupport::LoopbackHttpServer server;
    server.Reply("/api/sysconfig", 200,
                 R"({"ret": 0, "data": {"version": {"ver": "99.0.0", "msg": ")" + notice + R"("}}})");
    engine::LogCapture log;
    Request request(server.Url(""));
    const auto answers = request.Ask();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], notice);
    for (const std::string& line : log.Lines()) {
        EXPECT_LT(line.size(), 400u);
        // These three bytes are the UTF-8 form of U+FFFD, the replacement character that stands in
        // for broken text.
        EXPECT_EQ(line.find("\xef\xbf\xbd"), std::string::npos) << "no character cut in half";
    }
    EXPECT_TRUE(log.Contains("----AnnouncementManager data:"));
}

TEST(AnnouncementManager, NoServerOrAnAddressItMayNotAskIsAnsweredWithoutARequest) {
    for (const char* base : {"", "http://example.com", "ftp://127.0.0.1", "not an address"}) {
        SCOPED_TRACE(base);
        Request request(base);
        const auto answers = request.Ask();
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0], "");
        EXPECT_TRUE(AnnouncementManager::FCMIsOpen);
    }
}

TEST(AnnouncementManager, AServerThatNeverAnswersIsAConnectionErrorAtTheTimeOut) {
    testsupport::LoopbackHttpServer server;
    server.NeverAnswer("/api/sysconfig");
    // With 0.2 seconds the time-out passes well before Ask stops running frames.
    Request request(server.Url(""), 0.2);
    const auto answers = request.Ask();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], "");
}

TEST(AnnouncementManager, ATimeOutOutsideItsRangeIsLoggedAndTenSecondsAreWaited) {
    const struct {
        double seconds;
        // 0.3 and 60 are taken as given, while -1, 0.05 and 1e9 fall back to ten seconds. 1e308
        // covers overflow: times 1000 it no longer fits a double, so the range has to be checked
        // before converting to milliseconds.
        std::chrono::milliseconds waited;
    } cases[] = {{0.3, std::chrono::milliseconds(300)}, {60, std::chrono::seconds(60)},
                 {-1, std::chrono::seconds(10)},        {0.05, std::chrono::seconds(10)},
                 {1e9, std::chrono::seconds(10)},       {1e308, std::chrono::seconds(10)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        // The capture starts before the manager exists, so it also catches a line written during
        // creation.
        engine::LogCapture log;
        const engine::Settings settings = engine::Settings::FromJson({{"server", {{"timeoutSeconds", c.seconds}}}});
        const GameContext context({.settings = &settings});
        TestWorld world;
        auto& manager = world.GetWorld().CreateGameObject("Global").AddComponent<AnnouncementManager>();
        EXPECT_EQ(manager.Timeout(), c.waited);
        // Works in both directions: a fallback must name the setting in the log, and an accepted
        // value must not.
        EXPECT_EQ(log.Contains("server.timeoutSeconds"), c.waited == std::chrono::seconds(10));
    }
}

TEST(AnnouncementManager, WaitsTenSecondsWhenNoTimeOutIsSet) {
    const engine::Settings settings = engine::Settings::FromJson({{"server", {{"configBaseUrl", "https://x.test"}}}});
    const GameContext context({.settings = &settings});
    TestWorld world;
    auto& manager = world.GetWorld().CreateGameObject("Global").AddComponent<AnnouncementManager>();
    EXPECT_EQ(manager.Timeout(), std::chrono::seconds(10));
    // The path is appended to the base address, and without a configured channel that parameter
    // stays in the query with an empty value.
    EXPECT_EQ(manager.AnnouncementURL(), "https://x.test/api/sysconfig?appid=10002&channel=");
}
