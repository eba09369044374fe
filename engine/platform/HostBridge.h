#pragma once
// HostBridge: the phone's host activity and the SDKs behind it, as the game's service managers call them.
// - Requests are plain calls; answers come later, on the main thread, from MainThreadQueue::Drain: adverts as
//   named host messages with one text argument (HostMessage), the anti-addiction check and sharing through the
//   handler given with the request.
// - A message reaches every live subscription for its name; a subscription ends when its object goes, so a
//   manager or page that is gone is never called.
// - Implementations never log secrets (passwords, keys, user names).
#include "engine/base/Connection.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class MainThreadQueue;

// The messages the host sends back, by the names the host uses.
namespace HostMessage {
inline constexpr char LoadResult[] = "OnHandleLoadResult";                 // "true" or a failure
inline constexpr char VideoComplete[] = "OnHandleVideoComplete";           // no argument
inline constexpr char VideoError[] = "OnHandleVideoError";                 // error text
inline constexpr char VideoClose[] = "OnHandleVideoClose";                 // no argument
inline constexpr char RewardVerify[] = "OnHandleVideoSuccessRewardVerify"; // no argument
inline constexpr char FcmResult[] = "OnHandleFCMResult";                   // "true" when the player may play
} // namespace HostMessage

// What the anti-addiction SDK is started with. `defaultPassword` is a secret.
struct FcmParams {
    std::string gameId;
    std::string defaultPassword;
    std::string contact;
    int orientation = 1;
    int mode = 1;
};
using FcmHandler = std::function<void(int code, const std::string& message)>;

struct ShareContent {
    std::string title;
    std::string site;
    std::string siteUrl;
    std::string url;
    std::string comment;
    std::string text;
    std::string imageUrl;
    std::string objectId;
    int contentType = 0;
};

struct ShareCard {
    ShareContent general;
    std::map<int, ShareContent> byPlatform; // platform code -> what that platform shows instead
    std::vector<int> platforms;
    int x = 0;
    int y = 0;
};

enum class ShareState { Begin = 0, Success = 1, Fail = 2, Cancel = 3, Upload = 4 };

struct ShareResult {
    int requestId = 0;
    ShareState state = ShareState::Begin;
    int platform = 0;
    std::string message; // on failure
    std::string stack;   // on failure
};
using ShareHandler = std::function<void(const ShareResult& result)>;

class HostBridge {
public:
    using MessageHandler = std::function<void(const std::string& argument)>;

    HostBridge();
    virtual ~HostBridge() = default;
    HostBridge(const HostBridge&) = delete;
    HostBridge& operator=(const HostBridge&) = delete;

    // --- messages from the host
    // The handler is called while the returned Connection lives.
    [[nodiscard]] Connection Listen(const std::string& message, MessageHandler handler);

    // --- rewarded video; answered by the HostMessage advert messages
    virtual void LoadAd(const std::string& unitId) = 0;
    virtual void ShowRewardVideoAd() = 0;

    // --- anti-addiction; `onResult` gets the SDK's code (100: may play, 2005: must stop) and message
    virtual void InitFcm(const FcmParams& params, FcmHandler onResult) = 0;
    // Leaves the host activity and the SDK's screens; true when the SDK's launch screen was there to leave.
    virtual bool ExitFcm() = 0;
    // The other store's check through the host activity, answered by the message FcmResult. `userName` is a
    // secret. A host without that service answers nothing (logged).
    virtual void InitFCMSdk();
    virtual void FCM(const std::string& userName);

    // --- sharing
    virtual void SetSharePrivacyConsent(bool granted) = 0;
    virtual void ShowShareMenu(const ShareCard& card, ShareHandler onResult) = 0;

    // --- analytics; `appKey` is a secret
    virtual void StartAnalytics(const std::string& appKey, const std::string& channel) = 0;
    virtual std::string DeviceId() const = 0;
    virtual void SetAnalyticsProfile(const std::string& name) = 0;
    virtual void TrackEvent(const std::string& eventId) = 0;
    virtual void EndAnalyticsSession() = 0;

    // --- web pages (a store page, a link from the settings); only http(s) addresses. A host without a browser
    // opens nothing (logged) and answers false.
    virtual bool OpenUrl(const std::string& url);

protected:
    // Posts a host message for the next drain of `queue`; dropped if this bridge is gone by then.
    void PostMessage(MainThreadQueue& queue, std::string message, std::string argument);

private:
    struct Listeners;
    std::shared_ptr<Listeners> listeners;
};

} // namespace engine
