/*
 * Answers what the running program asks of a Linux desktop and starts a viewer for web addresses.
 * The language is settled once, in the constructor: a non-empty override is kept as given,
 * otherwise a locale string from the environment goes through LanguageFromLocale, which cuts out
 * the language code and looks it up in a table. OpenURL hands its text to the stored launcher only
 * after WebUrl::Parse accepts it. Reachability and the program folder are asked of the system
 * again at each call.
 */
#include "engine/platform/Application.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include "engine/net/WebUrl.h"
#include "engine/platform/Log.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>

namespace engine {

namespace {

struct LanguageName {
    std::string_view code;
    std::string_view name;
};

// Codes must be lower case, because the lookup compares them with a lowered code.
constexpr LanguageName kLanguages[] = {
    {"af", "Afrikaans"}, {"ar", "Arabic"},   {"be", "Belarusian"}, {"bg", "Bulgarian"},  {"ca", "Catalan"},
    {"cs", "Czech"},     {"da", "Danish"},   {"de", "German"},     {"el", "Greek"},      {"en", "English"},
    {"es", "Spanish"},   {"et", "Estonian"}, {"eu", "Basque"},     {"fi", "Finnish"},    {"fo", "Faroese"},
    {"fr", "French"},    {"he", "Hebrew"},   {"hu", "Hungarian"},  {"id", "Indonesian"}, {"is", "Icelandic"},
    {"it", "Italian"},   {"ja", "Japanese"}, {"ko", "Korean"},     {"lt", "Lithuanian"}, {"lv", "Latvian"},
    {"nb", "Norwegian"}, {"nl", "Dutch"},    {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"},
    {"ro", "Romanian"},  {"ru", "Russian"},  {"sk", "Slovak"},     {"sl", "Slovenian"},  {"sr", "SerboCroatian"},
    {"sv", "Swedish"},   {"th", "Thai"},     {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
};

constexpr std::string_view kFallbackLanguage = "English";

std::string Lower(std::string_view text) {
    std::string lower(text);
    // Taken as unsigned char because std::tolower is undefined for the negative values a plain
    // char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Chinese is told apart by region or script: Taiwan, Hong Kong, Macau and "Hant" write traditional characters.
std::string_view ChineseVariant(std::string_view rest) {
    auto lower = Lower(rest);
    // "_HK.UTF-8" is lowered to "_hk.utf-8", where "hk" is found; a bare "zh" leaves an empty text
    // and reads as simplified.
    for (std::string_view mark : {"tw", "hk", "mo", "hant"})
        if (lower.find(mark) != std::string::npos) return "ChineseTraditional";
    return "ChineseSimplified";
}

} // namespace

std::string LanguageFromLocale(std::string_view locale) {
    // Without a separator the search gives npos, so it is capped at the length: substr throws when
    // it starts past the end. "zh_TW.UTF-8" gives 2, so the code is "zh" and the rest "_TW.UTF-8".
    auto codeEnd = std::min(locale.find_first_of("_-.@"), locale.size());
    auto code = Lower(locale.substr(0, codeEnd));
    if (code == "zh") return std::string(ChineseVariant(locale.substr(codeEnd)));
    for (const auto& language : kLanguages)
        if (language.code == code) return std::string(language.name);
    return std::string(kFallbackLanguage);
}

std::string LanguageFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty LC_ALL with LANG "de_DE.UTF-8" gives "German"; LC_ALL "C" gives "English"
        // whatever LANG says.
        if (value && *value) return LanguageFromLocale(value);
    }
    return std::string(kFallbackLanguage);
}

bool LaunchWithXdgOpen(const std::string& url) {
    // Writable copies, since execvp takes char pointers; made before the fork so that the child
    // need not allocate.
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        // The grandchild runs the viewer, so nobody waits for it and no zombie is left behind.
        pid_t viewer = ::fork();
        // The viewer inherits only the three standard streams. _exit, unlike exit, neither flushes
        // stdio buffers copied from the parent nor runs its exit handlers.
        if (viewer == 0) {
            ::closefrom(3);
            ::execvp(argv[0], argv);
            ::_exit(127);
        }
        ::_exit(viewer < 0 ? 1 : 0);
    }
    // This is the status of the short-lived middle child: 0 when its own fork worked, 1 when not.
    // A signal may interrupt the wait, which is then repeated.
    int status = 0;
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

Application::Application(std::string languageOverride, UrlLauncher launcher)
    : language(languageOverride.empty() ? LanguageFromEnvironment() : std::move(languageOverride)),
      launcher(std::move(launcher)) {}

std::string Application::Version() {
    return KELMAR2_VERSION;
}

std::string Application::PlatformName() {
    return "Linux";
}

NetworkReachability Application::InternetReachability() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return NetworkReachability::NotReachable;
    bool reachable = false;
    // The list has an entry for each address, so one interface can appear several times, and
    // ifa_addr may be null. The first match ends the loop.
    for (const ifaddrs* at = interfaces; at && !reachable; at = at->ifa_next) {
        const bool up = (at->ifa_flags & IFF_UP) && (at->ifa_flags & IFF_RUNNING);
        reachable = up && !(at->ifa_flags & IFF_LOOPBACK) && at->ifa_addr &&
                    (at->ifa_addr->sa_family == AF_INET || at->ifa_addr->sa_family == AF_INET6);
    }
    freeifaddrs(interfaces);
    return reachable ? NetworkReachability::ViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

std::filesystem::path Application::ProgramFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

const std::string& Application::SystemLanguage() const {
    return language;
}

bool Application::OpenURL(const std::string& url) const {
    if (!WebUrl::Parse(url)) {
        // {:?} quotes and escapes the refused text, so control characters in it cannot break up
        // the log line.
        Log::Warn("OpenURL refused {:?}: only http and https addresses are opened", url);
        return false;
    }
    if (!launcher(url)) {
        Log::Warn("OpenURL could not start a browser for {}", url);
        return false;
    }
    return true;
}

} // namespace engine
