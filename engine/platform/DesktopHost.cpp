/*
 * Stands in for a phone host by giving configured answers to the game's requests. A request queues
 * a closure through After; Tick advances the clock and runs those that are due, and they post to
 * the main-thread queue. A caller therefore hears nothing until Tick has run and the queue has
 * then been drained, even for a delay of 0. Analytics take another path: they are written to a
 * file during the call itself.
 */
#include "engine/platform/DesktopHost.h"

#include "engine/platform/FileText.h"
#include "engine/platform/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

namespace {

constexpr const char* kAnalyticsFileName = "analytics.jsonl";
// Only FCM compares against this; InitFcm passes the configured code on unchanged.
constexpr int kFcmMayPlay = 100;

const char* ShareOutcomeName(SimShareOutcome outcome) {
    return outcome == SimShareOutcome::Success ? "success" : "fail";
}

} // namespace

// The match is exact and case-sensitive: "Success" gives nothing.
std::optional<SimAdOutcome> ParseSimAdOutcome(std::string_view text) {
    if (text == "success") return SimAdOutcome::Success;
    if (text == "fail") return SimAdOutcome::Fail;
    if (text == "unavailable") return SimAdOutcome::Unavailable;
    return std::nullopt;
}

std::optional<SimShareOutcome> ParseSimShareOutcome(std::string_view text) {
    if (text == "success") return SimShareOutcome::Success;
    if (text == "fail") return SimShareOutcome::Fail;
    return std::nullopt;
}

DesktopHost::DesktopHost(DesktopHostConfig config, WallClockText now, MainThreadQueue& queue)
    : config(std::move(config)), now(std::move(now)), queue(queue) {
    // The parameter hides the member and has been moved from, hence this->config. A negative delay
    // becomes 0, so no answer is due before it was asked for.
    this->config.adDelaySeconds = std::max(0.0, this->config.adDelaySeconds);
}

void DesktopHost::Tick(double unscaledDeltaSeconds) {
    // The clock never runs backwards; a negative delta counts as 0.
    clock += std::max(0.0, unscaledDeltaSeconds);
    // Answers go out in the order they fall due; equal times keep the order they were asked in.
    std::stable_sort(pending.begin(), pending.end(),
                     [](const Pending& a, const Pending& b) { return a.dueAt < b.dueAt; });
    // An answer due exactly now goes out: asked at 5 with a delay of 2, it runs once the clock
    // reaches 7.
    auto due = std::find_if(pending.begin(), pending.end(), [this](const Pending& p) { return p.dueAt > clock; });
    // Due answers are moved out and erased from pending before any of them runs, so an answer that
    // queued another would not disturb this loop.
    std::vector<Pending> ready(std::make_move_iterator(pending.begin()), std::make_move_iterator(due));
    pending.erase(pending.begin(), due);
    for (auto& answer : ready)
        answer.answer();
}

// Takes the advert that ends soonest: at clock 5, showings due at 6.5 and 8 give 1.5. The result
// is not negative, because Tick removes whatever has fallen due.
std::optional<double> DesktopHost::AdvertSecondsLeft() const {
    std::optional<double> left;
    for (const auto& p : pending)
        if (p.advertShowing) left = std::min(left.value_or(p.dueAt - clock), p.dueAt - clock);
    return left;
}

std::filesystem::path DesktopHost::AnalyticsFile() const {
    return config.dataDirectory / kAnalyticsFileName;
}

void DesktopHost::After(double seconds, bool advertShowing, std::function<void()> answer) {
    pending.push_back({clock + seconds, advertShowing, std::move(answer)});
}

void DesktopHost::Message(std::string message, std::string argument) {
    PostMessage(queue, std::move(message), std::move(argument));
}

void DesktopHost::LoadAd(const std::string&) {
    // Only Unavailable fails the load. With Fail the load still answers "true" and the error comes
    // at the showing.
    bool available = config.ads != SimAdOutcome::Unavailable;
    Log::Info("desktop host: advert load requested");
    After(config.adDelaySeconds, false,
          [this, available] { Message(HostMessage::LoadResult, available ? "true" : "false"); });
}

void DesktopHost::ShowRewardVideoAd() {
    switch (config.ads) {
    case SimAdOutcome::Success:
        // One closure posts all three messages, so they fall due together and are posted in this
        // order.
        After(config.adDelaySeconds, true, [this] {
            Message(HostMessage::VideoComplete);
            Message(HostMessage::RewardVerify);
            Message(HostMessage::VideoClose);
        });
        break;
    case SimAdOutcome::Fail:
        After(config.adDelaySeconds, true, [this] { Message(HostMessage::VideoError, "the advert failed to play"); });
        break;
    case SimAdOutcome::Unavailable:
        // Not marked as showing, so AdvertSecondsLeft reports no advert during this wait.
        After(config.adDelaySeconds, false, [this] { Message(HostMessage::VideoError, "no advert to show"); });
        break;
    }
}

void DesktopHost::InitFcm(const FcmParams&, FcmHandler onResult) {
    Log::Info("desktop host: anti-addiction check started");
    // The code is copied at the request. The posted closure holds its own copy of the handler and
    // not this host, so unlike a host message it does not depend on the host still being there at
    // the drain.
    After(0, false, [this, code = config.fcmResultCode, onResult = std::move(onResult)] {
        queue.Post([code, onResult] { onResult(code, "desktop"); });
    });
}

void DesktopHost::InitFCMSdk() {
    Log::Info("desktop host: second anti-addiction service set up");
}

void DesktopHost::FCM(const std::string&) {
    Log::Info("desktop host: second anti-addiction check started");
    After(0, false, [this, mayPlay = config.fcmResultCode == kFcmMayPlay] {
        Message(HostMessage::FcmResult, mayPlay ? "true" : "false");
    });
}

bool DesktopHost::OpenUrl(const std::string& url) {
    // Going through a temporary Application applies its address check to the configured launcher
    // too.
    return Application({}, config.openUrl).OpenURL(url);
}

bool DesktopHost::ExitFcm() {
    Log::Info("desktop host: anti-addiction check asked the player to stop");
    return true;
}

void DesktopHost::SetSharePrivacyConsent(bool granted) {
    Log::Info("desktop host: share privacy consent {}", granted ? "granted" : "refused");
}

void DesktopHost::ShowShareMenu(const ShareCard& card, ShareHandler onResult) {
    Log::Info("desktop host: sharing \"{}\" ({})", card.general.title, ShareOutcomeName(config.share));
    ShareResult result;
    result.requestId = nextShareRequest++;
    // The first platform on the card stands for the whole share; 0 when the card lists none.
    result.platform = card.platforms.empty() ? 0 : card.platforms.front();
    result.state = config.share == SimShareOutcome::Success ? ShareState::Success : ShareState::Fail;
    if (result.state == ShareState::Fail) result.message = "the desktop host was set to fail sharing";
    After(0, false,
          [this, result, onResult = std::move(onResult)] { queue.Post([result, onResult] { onResult(result); }); });
}

// Appending an empty text adds no line but still creates and opens the file, which brings out a
// refusal.
void DesktopHost::StartAnalytics(const std::string&, const std::string& channel) {
    Log::Info("desktop host: analytics started on channel {}", channel);
    AppendAnalytics({}); // a file that will refuse every event is told at the start, not at the first event
}

std::string DesktopHost::DeviceId() const {
    return config.deviceId;
}

void DesktopHost::SetAnalyticsProfile(const std::string& name) {
    Log::Debug("desktop host: analytics profile {}", name);
}

void DesktopHost::TrackEvent(const std::string& eventId) {
    const nlohmann::json line = {{"event", eventId}, {"time", now()}};
    // Indent -1 keeps the object on one line, and JSON escapes line breaks inside the id. Invalid
    // UTF-8 is replaced, where the default handler would throw.
    AppendAnalytics(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
}

void DesktopHost::AppendAnalytics(const std::string& text) {
    const auto problem = WriteFileText(AnalyticsFile(), text, FileWrite::Append);
    // Said once while the file keeps refusing, not at every event.
    if (problem && !analyticsWriteFailed)
        Log::Warn("analytics events cannot be written to {}: it {}; the game plays on without them",
                  AnalyticsFile().string(), *problem);
    // A success clears the flag: fail, fail, success, fail warns at the first and the fourth
    // write.
    analyticsWriteFailed = problem.has_value();
}

void DesktopHost::EndAnalyticsSession() {
    Log::Info("desktop host: analytics session ended");
}

} // namespace engine
