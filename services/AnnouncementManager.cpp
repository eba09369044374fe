/*
 * Fetches the server's configuration and turns it into static switches and, for a newer version, a
 * notice text. Awake works out the address and time-out that RequestAnnouncement needs; the HTTP
 * answer passes the error and status tests and goes to OnReply, which stores the switches and
 * compares versions. The results are static, so they outlive the manager and need Reset to return
 * to their starting values.
 */
#include "services/AnnouncementManager.h"

#include "core/GameContext.h"
#include "core/ProcessReset.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/LogText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

using Version = std::array<int, 3>;

// Each part has to be used up whole by from_chars, so "1.2a.3" gives nothing, as do an empty part
// and a number too large for int. Text that ends early is refused too: "1.2" has no dot left at i
// = 1, while a third part is still due.
std::optional<Version> ParseVersion(std::string_view text) {
    Version parts{};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::size_t dot = text.find('.');
        const std::string_view part = text.substr(0, dot);
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), parts[i]);
        if (part.empty() || error != std::errc() || end != part.data() + part.size()) return std::nullopt;
        if (dot == std::string_view::npos) {
            if (i + 1 < parts.size()) return std::nullopt;
            break;
        }
        text.remove_prefix(dot + 1);
    }
    return parts;
}

// The notice carries a line break as two characters, a backslash and an n. Each pair becomes one
// real line break, and the search goes on just after it.
std::string WithLineBreaks(std::string text) {
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

} // namespace

std::string AnnouncementManager::AnnouncementMsg;
bool AnnouncementManager::IsForceUpdata = false;
// On until a valid reply says otherwise. Reset repeats these starting values, so the two places
// must match.
bool AnnouncementManager::FCMIsOpen = true;
std::string AnnouncementManager::Announcement_version = "0.0.0";

namespace {
const ProcessReset reset(&AnnouncementManager::Reset);
}

void AnnouncementManager::Reset() {
    AnnouncementMsg.clear();
    IsForceUpdata = false;
    FCMIsOpen = true;
    Announcement_version = "0.0.0";
}

void AnnouncementManager::Awake() {
    const engine::Settings& settings = GameContext::GetSettings();
    const std::string base = settings.GetString("server.configBaseUrl");
    if (!base.empty()) announcementURL = base + std::string(SysConfigPath);
    // The range test below is negated so that NaN, which fails both comparisons, also ends up with
    // the default.
    double seconds = settings.GetDouble("server.timeoutSeconds", DefaultTimeoutSeconds);
    // Beyond these the request either never has a chance or holds the start screen for good.
    if (!(seconds >= MinTimeoutSeconds && seconds <= MaxTimeoutSeconds)) {
        engine::Log::Warn("AnnouncementManager: server.timeoutSeconds {} is not from {} to {}; {} s are used", seconds,
                          MinTimeoutSeconds, MaxTimeoutSeconds, DefaultTimeoutSeconds);
        seconds = DefaultTimeoutSeconds;
    }
    timeout = std::chrono::milliseconds(std::llround(seconds * 1000));
}

// `ac` must not be empty, as it is called untested. With no server or a refused address it runs
// before this function returns.
void AnnouncementManager::RequestAnnouncement(std::function<void(const std::string& announcement)> ac) {
    AnnouncementMsg.clear();
    if (announcementURL.empty()) {
        engine::Log::Info("AnnouncementManager: no configuration server is set; answered as a connection error");
        ac("");
        return;
    }
    const std::string url = announcementURL + std::string(Channel);
    if (!HTTPAPIUtils::MaySend(url)) {
        engine::Log::Error("AnnouncementManager: the configuration server must be an https address (http only on "
                           "this machine); nothing is sent");
        ac("");
        return;
    }
    engine::HttpGet(
        url, timeout,
        [this, ac = std::move(ac)](const engine::HttpResponse& response) {
            if (response.error != engine::HttpError::None) {
                engine::Log::Error("AnnouncementManager: configuration request failed ({}): {}",
                                   engine::HttpErrorName(response.error), response.detail);
                ac("");
                return;
            }
            if (response.status < 200 || response.status >= 300) {
                engine::Log::Error("AnnouncementManager: configuration server answered status {}", response.status);
                ac("");
                return;
            }
            OnReply(response.body, ac);
        },
        alive);
}

void AnnouncementManager::OnReply(const std::string& body, const std::function<void(const std::string&)>& ac) {
    const auto result = HTTPAPIUtils::GetResult<SysConfig>(body);
    if (!result || !result->IsValid()) {
        if (result)
            engine::Log::Warn("AnnouncementManager: the configuration reply is not valid (ret {})", result->ret);
        ac("");
        return;
    }
    const VersionItem& version = result->data.version;
    // Stored before the versions are compared, so a valid reply without a notice still sets the
    // switch.
    FCMIsOpen = result->data.switches.antiAddiction;
    Announcement_version = version.ver;
    engine::Log::Info("----AnnouncementManager data:{},{},{},{}", engine::Application::Version(),
                      engine::LogText(version.ver), engine::LogText(version.msg), engine::LogText(version.act));
    if (version.ver.empty() || compareVersion(version.ver, engine::Application::Version()) != 1) {
        ac("");
        return;
    }
    // The statics are set before ac runs, so the callback can already read IsForceUpdata. It gets
    // the local text, which stays whole even if the callback asks again and so clears
    // AnnouncementMsg.
    const std::string text = WithLineBreaks(version.msg);
    if (version.act == "force") IsForceUpdata = true;
    AnnouncementMsg = text;
    ac(text);
}

// Arrays compare part by part as numbers: "1.10.0" beats "1.9.5" because 10 > 9, where plain text
// order would say the opposite. The 0 for an unreadable version means that OnReply gives no
// notice.
int AnnouncementManager::compareVersion(std::string_view ver1, std::string_view ver2) {
    const auto first = ParseVersion(ver1);
    const auto second = ParseVersion(ver2);
    if (!first || !second) return 0;
    if (*first == *second) return 0;
    return *first > *second ? 1 : -1;
}
