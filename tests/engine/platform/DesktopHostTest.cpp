#include "engine/platform/DesktopHost.h"

#include "engine/platform/Log.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <fstream>
#include <functional>

using engine::DesktopHost;
using engine::DesktopHostConfig;
using engine::SimAdOutcome;
namespace HostMessage = engine::HostMessage;

namespace {

using Messages = std::vector<std::string>;

// Only these messages reach `received`; a test about another one, such as FcmResult, has to listen
// for itself.
const char* const kAdvertMessages[] = {HostMessage::LoadResult, HostMessage::VideoComplete, HostMessage::VideoError,
                                       HostMessage::VideoClose, HostMessage::RewardVerify};

class DesktopHostTest : public ::testing::Test {
protected:
    testing_support::TempFolder directory;
    engine::MainThreadQueue queue;
    std::string clockText = "2024/03/05 08:00:00";
    Messages received;
    std::vector<engine::Connection> subscriptions;

    // Overwrites the data folder of the config it is given, so tests stay inside the temporary
    // directory. The clock function reads `clockText` at each call, which lets a test change the
    // time after the host is made.
    std::unique_ptr<DesktopHost> MakeHost(DesktopHostConfig config) {
        config.dataDirectory = directory.Path() / "data";
        auto host = std::make_unique<DesktopHost>(
            config, [this] { return clockText; }, queue);
        for (const char* message : kAdvertMessages)
            subscriptions.push_back(host->Listen(message, [this, message](const std::string& argument) {
                // Message and argument are joined into one text, such as
                // "OnHandleLoadResult(true)", so that order and arguments are compared together.
                received.push_back(std::string(message) + "(" + argument + ")");
            }));
        return host;
    }

    // One frame: the host's clock moves, then the queue is drained.
    Messages Frame(DesktopHost& host, double seconds) {
        // Cleared first, so the result holds this frame's answers and none from earlier frames.
        received.clear();
        host.Tick(seconds);
        queue.Drain();
        return received;
    }
};

} // namespace

TEST_F(DesktopHostTest, AdvertsAnswerAsConfiguredAfterTheDelay) {
    struct Case {
        SimAdOutcome outcome;
        Messages load;
        Messages show;
        bool cardShown;
    };
    // Fail and Unavailable part at loading: the first loads and then breaks while playing, with
    // its card on screen; the second reports that there is nothing to load and shows no card.
    const Case cases[] = {
        {SimAdOutcome::Success,
         {"OnHandleLoadResult(true)"},
         {"OnHandleVideoComplete()", "OnHandleVideoSuccessRewardVerify()", "OnHandleVideoClose()"},
         true},
        {SimAdOutcome::Fail, {"OnHandleLoadResult(true)"}, {"OnHandleVideoError(the advert failed to play)"}, true},
        {SimAdOutcome::Unavailable, {"OnHandleLoadResult(false)"}, {"OnHandleVideoError(no advert to show)"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        DesktopHostConfig config;
        config.ads = c.outcome;
        config.adDelaySeconds = 3;
        auto host = MakeHost(config);

        host->LoadAd("900000001");
        // 2.75 + 0.25 is exactly 3 in binary floating point, so the answer falls due in the second
        // frame without rounding trouble.
        EXPECT_TRUE(Frame(*host, 2.75).empty());
        EXPECT_EQ(Frame(*host, 0.25), c.load);

        host->ShowRewardVideoAd();
        // The showing is split 1 + 1.5 + 0.5: 2 seconds are left after the first frame, and the
        // answers come when the sum reaches 3.
        EXPECT_TRUE(Frame(*host, 1).empty());
        EXPECT_EQ(host->AdvertSecondsLeft().has_value(), c.cardShown);
        if (c.cardShown) {
            EXPECT_DOUBLE_EQ(*host->AdvertSecondsLeft(), 2);
        }
        EXPECT_TRUE(Frame(*host, 1.5).empty());
        EXPECT_EQ(Frame(*host, 0.5), c.show);
        EXPECT_FALSE(host->AdvertSecondsLeft());
        EXPECT_TRUE(Frame(*host, 10).empty()) << "answered twice";
        // The listeners of this round's host go before the next round subscribes to a new one.
        subscriptions.clear();
    }
}

// With a delay of 0 the answer is due at once, yet Tick only queues it. Listeners thus run at the
// drain, not in the middle of the host's own update.
TEST_F(DesktopHostTest, AnswersArriveThroughTheQueueNotInsideTick) {
    DesktopHostConfig config;
    config.adDelaySeconds = 0;
    auto host = MakeHost(config);
    host->LoadAd("900000001");
    host->Tick(0);
    EXPECT_TRUE(received.empty());
    queue.Drain();
    EXPECT_EQ(received, Messages{"OnHandleLoadResult(true)"});
}

// Two separate reasons for silence: `heard` stays 0 because its subscription was ended, while the
// fixture's listeners are still subscribed and hear nothing because the host is gone.
TEST_F(DesktopHostTest, AnEndedSubscriptionAndAGoneHostHearNothing) {
    DesktopHostConfig config;
    config.adDelaySeconds = 0;
    auto host = MakeHost(config);
    int heard = 0;
    auto subscription = host->Listen(HostMessage::LoadResult, [&](const std::string&) { ++heard; });
    subscription.Disconnect();
    host->LoadAd("900000001");
    host->Tick(0);
    host.reset(); // the answer is queued; its host is gone before the drain
    queue.Drain();
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(received.empty());
}

TEST_F(DesktopHostTest, TheAntiAddictionCheckAnswersTheConfiguredCode) {
    for (int code : {100, 2005, 1}) {
        DesktopHostConfig config;
        config.fcmResultCode = code;
        auto host = MakeHost(config);
        std::vector<int> codes;
        host->InitFcm({"12345", "5274", "help@example.com", 1, 1},
                      [&](int answered, const std::string&) { codes.push_back(answered); });
        // Draining before the first Tick shows that the request itself queues no answer.
        queue.Drain();
        EXPECT_TRUE(codes.empty()) << "answered before the host ticked";
        Frame(*host, 0.016);
        // Comparing the whole list also checks that the callback ran once.
        EXPECT_EQ(codes, std::vector<int>{code});
    }
    EXPECT_EQ(DesktopHostConfig{}.fcmResultCode, 100);
}

TEST_F(DesktopHostTest, SharingReportsTheConfiguredOutcome) {
    // The platform chosen in the card, 22, must come back in the result for a failed share as well
    // as a good one.
    for (auto outcome : {engine::SimShareOutcome::Success, engine::SimShareOutcome::Fail}) {
        DesktopHostConfig config;
        config.share = outcome;
        auto host = MakeHost(config);
        std::vector<engine::ShareResult> results;
        engine::ShareCard card;
        card.general.title = "快速发财当KELMAR";
        card.platforms = {22};
        host->ShowShareMenu(card, [&](const engine::ShareResult& result) { results.push_back(result); });
        Frame(*host, 0.016);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].state,
                  outcome == engine::SimShareOutcome::Success ? engine::ShareState::Success : engine::ShareState::Fail);
        EXPECT_EQ(results[0].platform, 22);
    }
}

TEST_F(DesktopHostTest, AnalyticsEventsAreAppendedAsJsonLines) {
    auto host = MakeHost({});
    host->TrackEvent("Guide_01");
    clockText = "2024/03/05 08:00:07";
    host->TrackEvent("Share_click_new");
    // Both hosts get the same data folder from the fixture, so they name the same file; the first
    // is still alive while the second writes.
    auto again = MakeHost({}); // a later run appends to the same file
    again->TrackEvent("Game_begin_click");

    std::ifstream in(host->AnalyticsFile());
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 3u);
    // The whole object is compared, so an additional field in the line would fail here.
    EXPECT_EQ(lines[0], (nlohmann::json{{"event", "Guide_01"}, {"time", "2024/03/05 08:00:00"}}));
    EXPECT_EQ(lines[1]["event"], "Share_click_new");
    EXPECT_EQ(lines[1]["time"], "2024/03/05 08:00:07");
    EXPECT_EQ(lines[2]["event"], "Game_begin_click");
}

TEST_F(DesktopHostTest, AnUnwritableAnalyticsFileIsOneLineNotSilence) {
    auto host = MakeHost({});
    // Created after the host but before the first event, so it is the write that meets the folder.
    // Three refused events must give one problem in the log.
    std::filesystem::create_directories(host->AnalyticsFile()); // a folder where the file should be
    engine::LogCapture log;
    for (const char* event : {"Guide_01", "Guide_02", "Share_click_new"})
        host->TrackEvent(event);
    EXPECT_EQ(log.Problems().size(), 1u);
    EXPECT_TRUE(log.Contains("analytics events cannot be written to " + host->AnalyticsFile().string()));
}

// A file that would refuse every event is said once, when analytics start; the events are not waited on, and once
// a write goes through again a later refusal is said again.
TEST_F(DesktopHostTest, AnAnalyticsFileThatIsNoFileIsOneLineAtTheStartAndNoWait) {
    using Make = std::function<void(const std::filesystem::path&)>;
    // Each kind refuses in its own way. Opening a FIFO for writing normally blocks until a reader
    // comes, so a careless open would hang the game; /dev/full opens well and then fails the
    // writes; a folder cannot be opened for writing.
    const struct {
        const char* name;
        Make make;
    } cases[] = {
        {"a FIFO", [](const auto& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"a link to /dev/full", [](const auto& file) { std::filesystem::create_symlink("/dev/full", file); }},
        {"a folder", [](const auto& file) { std::filesystem::create_directories(file); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto host = MakeHost({});
        const auto file = host->AnalyticsFile();
        // The parent must exist before a FIFO or a link can be put at the path.
        std::filesystem::create_directories(file.parent_path());
        c.make(file);
        engine::LogCapture log;

        host->StartAnalytics("key", "csj_daze");
        // The problem is reported by StartAnalytics itself, before an event is tracked, and the
        // three events below add nothing to it.
        ASSERT_EQ(log.Problems().size(), 1u);
        EXPECT_TRUE(log.Contains("analytics events cannot be written to " + file.string() +
                                 ": it is not a regular file; the game plays on without them"));
        for (const char* event : {"Guide_01", "Guide_02", "Share_click_new"})
            host->TrackEvent(event);
        EXPECT_EQ(log.Problems().size(), 1u);

        // With the obstacle gone the next event creates a regular file, and that successful write
        // makes the host ready to report again.
        std::filesystem::remove_all(file);
        host->TrackEvent("Guide_03");
        std::ifstream in(file);
        std::string line;
        ASSERT_TRUE(std::getline(in, line));
        EXPECT_EQ(nlohmann::json::parse(line)["event"], "Guide_03");
        std::filesystem::remove(file);
        c.make(file);
        host->TrackEvent("Guide_04");
        // One problem from the start and one from Guide_04, which met the obstacle put back after
        // a good write.
        EXPECT_EQ(log.Problems().size(), 2u);
        // The rounds share one path, so the obstacle must go before the next is made. For the link
        // this removes the link and not the device.
        std::filesystem::remove_all(file);
    }
}

TEST_F(DesktopHostTest, SecretsItIsGivenAreNeverLoggedOrWritten) {
    const std::string password = "5274", key = "5A2B720B006F1D1ADEB0928ECFF69B31";
    engine::LogCapture log;
    // At Debug the more talkative lines are captured too. The level belongs to the whole process,
    // so it is put back to Info before the checks.
    engine::Log::SetLevel(engine::LogLevel::Debug);
    auto host = MakeHost({});
    host->InitFcm({"12345", password, "help@example.com", 1, 1}, [](int, const std::string&) {});
    host->StartAnalytics(key, "csj_daze");
    host->SetAnalyticsProfile("User" + host->DeviceId());
    host->TrackEvent("Guide_01");
    host->EndAnalyticsSession();
    Frame(*host, 1);
    engine::Log::SetLevel(engine::LogLevel::Info);
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.find(password), std::string::npos) << line;
        EXPECT_EQ(line.find(key), std::string::npos) << line;
    }
    std::ifstream in(host->AnalyticsFile());
    std::string written((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(written.find(key), std::string::npos);
}

TEST(DesktopHostConfig, SettingTextsNameTheOutcomes) {
    EXPECT_EQ(engine::ParseSimAdOutcome("success"), SimAdOutcome::Success);
    EXPECT_EQ(engine::ParseSimAdOutcome("fail"), SimAdOutcome::Fail);
    EXPECT_EQ(engine::ParseSimAdOutcome("unavailable"), SimAdOutcome::Unavailable);
    EXPECT_EQ(engine::ParseSimShareOutcome("fail"), engine::SimShareOutcome::Fail);
    // Matching is exact, capitals included: "Success" is refused although "success" is a setting.
    for (std::string_view text : {"", "Success", "never", "ok"}) {
        EXPECT_FALSE(engine::ParseSimAdOutcome(text)) << text;
        EXPECT_FALSE(engine::ParseSimShareOutcome(text)) << text;
    }
}

TEST_F(DesktopHostTest, WebPagesGoToTheBrowserAndOnlyWebAddresses) {
    std::vector<std::string> launched;
    DesktopHostConfig config;
    // The comma records the address first and then yields true, the launcher's report of a good
    // start.
    config.openUrl = [&](const std::string& url) { return launched.push_back(url), true; };
    auto host = MakeHost(config);
    engine::LogCapture log;
    EXPECT_TRUE(host->OpenUrl("https://example.org/store"));
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "", "-new-window"})
        EXPECT_FALSE(host->OpenUrl(refused)) << refused;
    // One entry proves that the refused addresses did not reach the launcher; "-new-window" is
    // among them because a browser could read it as an option.
    EXPECT_EQ(launched, std::vector<std::string>{"https://example.org/store"});
}

TEST_F(DesktopHostTest, TheOtherStoresCheckAnswersTrueOnlyWhenTheCodeLetsThePlayerPlay) {
    // The older pair of calls answers with a text message instead of a code, so 100 becomes "true"
    // and 2005 becomes "false".
    for (const auto& [code, answer] : {std::pair{100, "true"}, std::pair{2005, "false"}}) {
        DesktopHostConfig config;
        config.fcmResultCode = code;
        auto host = MakeHost(config);
        std::vector<std::string> results;
        const engine::Connection listening =
            host->Listen(HostMessage::FcmResult, [&](const std::string& result) { results.push_back(result); });
        host->InitFCMSdk();
        host->FCM("someone");
        Frame(*host, 0.016);
        // Two calls are made but one answer is expected, so a second message for the set-up call
        // would fail here.
        EXPECT_EQ(results, std::vector<std::string>{answer}) << code;
    }
}
