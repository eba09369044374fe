#pragma once
// DesktopHost: the host bridge on the desktop, answering as the phone's host would, as its config says.
// - Answers wait on the host's own clock, advanced by Tick with unscaled frame time, then go out through the
//   main-thread queue: a game that is paused or sped up sees an advert last as long as on the phone.
// - Adverts (`ads`): a load is answered after the delay ("true", or "false" when unavailable); a showing plays for
//   the delay and ends in complete + reward verify + close (success), or a video error (fail, unavailable).
//   While one plays, AdvertSecondsLeft tells a window what to draw.
// - The anti-addiction check and a share are answered on the next tick, with the configured code and outcome;
//   the other store's check answers its message "true" when that code lets the player play, else "false".
// - Analytics events are appended to "analytics.jsonl" in the data directory, one JSON object a line. A file
//   that refuses them (not a regular file, a full disk) is one line when analytics start or at the first event
//   it refuses, not one an event, until a write succeeds again; the game plays on.
// - Web pages open in the system's browser, http(s) addresses only (Application::OpenURL).
// - Nothing secret it is given (password, key) is logged or written.
#include "engine/platform/Application.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/MainThreadQueue.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

enum class SimAdOutcome { Success, Fail, Unavailable };
enum class SimShareOutcome { Success, Fail };

// Setting texts: "success", "fail", "unavailable" / "success", "fail". Nothing for any other text.
std::optional<SimAdOutcome> ParseSimAdOutcome(std::string_view text);
std::optional<SimShareOutcome> ParseSimShareOutcome(std::string_view text);

struct DesktopHostConfig {
    SimAdOutcome ads = SimAdOutcome::Success;
    double adDelaySeconds = 2;
    int fcmResultCode = 100; // the code that lets the player play
    SimShareOutcome share = SimShareOutcome::Success;
    std::filesystem::path dataDirectory;
    std::string deviceId = "desktop";
    UrlLauncher openUrl = LaunchWithXdgOpen; // web pages go to the system's browser
};

// The local wall-clock time as "yyyy/MM/dd HH:mm:ss".
using WallClockText = std::function<std::string()>;

class DesktopHost final : public HostBridge {
public:
    DesktopHost(DesktopHostConfig config, WallClockText now, MainThreadQueue& queue = MainThreadQueue::Instance());

    void Tick(double unscaledDeltaSeconds);
    // Seconds until the advert being shown ends; nothing when none is showing.
    std::optional<double> AdvertSecondsLeft() const;
    std::filesystem::path AnalyticsFile() const;

    void LoadAd(const std::string& unitId) override;
    void ShowRewardVideoAd() override;
    void InitFcm(const FcmParams& params, FcmHandler onResult) override;
    bool ExitFcm() override;
    void InitFCMSdk() override;
    void FCM(const std::string& userName) override;
    void SetSharePrivacyConsent(bool granted) override;
    void ShowShareMenu(const ShareCard& card, ShareHandler onResult) override;
    void StartAnalytics(const std::string& appKey, const std::string& channel) override;
    std::string DeviceId() const override;
    void SetAnalyticsProfile(const std::string& name) override;
    void TrackEvent(const std::string& eventId) override;
    void EndAnalyticsSession() override;
    bool OpenUrl(const std::string& url) override;

private:
    struct Pending {
        double dueAt;
        bool advertShowing;
        std::function<void()> answer; // runs in Tick; posts to the queue
    };

    void After(double seconds, bool advertShowing, std::function<void()> answer);
    void Message(std::string message, std::string argument = {});
    void AppendAnalytics(const std::string& text);

    DesktopHostConfig config;
    WallClockText now;
    MainThreadQueue& queue;
    double clock = 0;
    std::vector<Pending> pending;
    int nextShareRequest = 1;
    bool analyticsWriteFailed = false;
};

} // namespace engine
