#pragma once
// AnnouncementManager: the game server's configuration (the anti-addiction switch) and its version notice.
// - RequestAnnouncement asks "<server.configBaseUrl>/api/sysconfig?appid=10002&channel=daze" once and calls its
//   callback exactly once on every path: with the notice when the server knows a newer version, else with "".
// - No server set, a refused address, a connection error, an error status, the time-out (server.timeoutSeconds,
//   10 s by default; a value outside 0.1 to 60 s is logged and the default used), a reply that does not parse and
//   an invalid one (ret not 0) are logged, change no switch and answer "". Server texts are logged cut short.
// - Only HTTPS is sent, with certificate checks; plain HTTP only to a loopback address.
// - The answer is dropped once this manager is gone.
#include "core/SingletonMoonBehaviour.h"
#include "services/HTTPAPIUtils.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class AnnouncementManager : public SingletonMoonBehaviour<AnnouncementManager> {
public:
    static constexpr std::string_view SysConfigPath = "/api/sysconfig?appid=10002&channel=";
    static constexpr std::string_view Channel = "daze";
    static constexpr double DefaultTimeoutSeconds = 10;
    static constexpr double MinTimeoutSeconds = 0.1;
    static constexpr double MaxTimeoutSeconds = 60;

    static std::string AnnouncementMsg;
    static bool IsForceUpdata;
    static bool FCMIsOpen;
    static std::string Announcement_version;
    // What a new process starts with.
    static void Reset();

    void RequestAnnouncement(std::function<void(const std::string& announcement)> ac);

    // 1 when ver1 is newer, -1 when older, 0 when equal or either is not three dot-separated integers.
    static int compareVersion(std::string_view ver1, std::string_view ver2);

    const std::string& AnnouncementURL() const { return announcementURL; }
    std::chrono::milliseconds Timeout() const { return timeout; }

protected:
    void Awake() override;

private:
    void OnReply(const std::string& body, const std::function<void(const std::string&)>& ac);

    std::string announcementURL;
    std::chrono::milliseconds timeout{static_cast<long long>(DefaultTimeoutSeconds * 1000)};
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};
