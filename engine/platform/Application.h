#pragma once
// Application: what the game asks of the running program: version, platform, language, and opening a web page.
// - The version is the build's; the platform name is "Linux"; the program folder is the one the running program
//   file is in (empty when the system does not say).
// - The system language is the override when one is set, else read from the environment (LC_ALL, LC_MESSAGES,
//   LANG, first non-empty wins) and named as the game compares it ("ChineseSimplified", "English", ...).
//   A locale the table does not know, "C" and "POSIX" read as "English".
// - OpenURL opens only http and https addresses; anything else is refused with a log line. The default
//   launcher starts xdg-open directly (no shell) and does not wait for it.
// - Reachability is the system's: reachable through a local network when an interface other than loopback is up
//   and has an address; a desktop has no carrier data network.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Starts a viewer for an address already checked; false when it could not be started.
using UrlLauncher = std::function<bool(const std::string& url)>;

bool LaunchWithXdgOpen(const std::string& url);

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

// "zh_CN.UTF-8" -> "ChineseSimplified", "zh_TW" -> "ChineseTraditional", "en_GB" -> "English".
std::string LanguageFromLocale(std::string_view locale);
std::string LanguageFromEnvironment();

class Application {
public:
    explicit Application(std::string languageOverride = {}, UrlLauncher launcher = LaunchWithXdgOpen);

    static std::string Version();
    static std::string PlatformName();
    static std::filesystem::path ProgramFolder();
    static NetworkReachability InternetReachability();
    const std::string& SystemLanguage() const;

    // True when the address was handed to the launcher and it started.
    bool OpenURL(const std::string& url) const;

private:
    std::string language;
    UrlLauncher launcher;
};

} // namespace engine
