/*
 * Gets the date and time from a server, with the world's clock as the fallback. GetNetTime checks
 * the address and the network, sends the request and passes the parsed reply to its callback; a
 * failure on the way gives LocalNow instead. A good reply is also kept in netStartTime, which
 * NowTime builds on.
 */
#include "services/GameTimeManager.h"

#include "core/GameContext.h"
#include "core/GeneralUtils.h"
#include "core/NumberText.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/time/WallClock.h"
#include "services/HTTPAPIUtils.h"

#include <chrono>
#include <cmath>

namespace {

// Strips spaces only, not tabs or line breaks. For " 12 " first is 1 and the last non-space is at
// 2, so 2 - 1 + 1 = 2 characters are kept.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

// The division drops the part of a second: "1500" gives 1 second. Negative counts are refused.
std::optional<engine::LocalDateTime> GameTimeManager::ParseNetTime(const std::string& body) {
    const auto millis = NumberText::ParseInt64(Trimmed(body));
    if (!millis || *millis < 0) return std::nullopt;
    return engine::LocalTimeOfUnixSeconds(*millis / 1000);
}

engine::LocalDateTime GameTimeManager::LocalNow() const {
    return GetWorld().Clock().Now();
}

// `ac` must not be empty. When nothing can be sent it runs before this function returns.
void GameTimeManager::GetNetTime(std::function<void(const engine::LocalDateTime&)> ac) {
    const std::string url = Trimmed(GameContext::GetSettings().GetString("server.timeUrl"));
    if (url.empty() || !GeneralUtils::IsNetwork() || !HTTPAPIUtils::MaySend(url)) {
        if (!url.empty() && !HTTPAPIUtils::MaySend(url))
            engine::Log::Error("GameTimeManager: the time server must be an https address; nothing is sent");
        ac(LocalNow());
        return;
    }
    const auto deadline = std::chrono::milliseconds(std::llround(DeadlineSeconds * 1000));
    engine::HttpGet(
        url, deadline,
        [this, ac = std::move(ac)](const engine::HttpResponse& response) {
            if (response.error != engine::HttpError::None || response.status < 200 || response.status >= 300) {
                engine::Log::Error("GameTimeManager: time request failed ({}, status {}): {}",
                                   engine::HttpErrorName(response.error), response.status, response.detail);
                // netStartTime is left as it was, so only this callback gets the local time.
                ac(LocalNow());
                return;
            }
            const auto net = ParseNetTime(response.body);
            if (!net) {
                engine::Log::Warn("GameTimeManager: the time reply is not a count of milliseconds");
                ac(LocalNow());
                return;
            }
            netStartTime = *net;
            ac(netStartTime);
        },
        alive);
}

engine::LocalDateTime GameTimeManager::NowTime() const {
    return netStartTime.AddSeconds(static_cast<std::int64_t>(GetWorld().GetTime().RealtimeSinceStartup()));
}
