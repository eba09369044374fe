/*
 * Answers small questions for the rest of the game: which language is in use, how a duration or a
 * text with places reads, what the network is, and what a new user id looks like. The language is
 * file-level state: UseSystemLanguage or SetSystemLanguage writes it, and picture names, word
 * spacing and user ids read it. Calls made before it is set work with Chinese Simplified. The time
 * and id builders take their clock values as arguments, so they read no clock themselves.
 */
#include "core/GeneralUtils.h"

#include "core/GameContext.h"
#include "core/LanguageManager.h"
#include "core/ProcessReset.h"
#include "engine/platform/Log.h"
#include "engine/render2d/SpriteAtlas.h"
#include "progression/NicknameTable.h"

#include <fmt/format.h>

#include <algorithm>

namespace {
constexpr SystemLanguage kDefaultLanguage = SystemLanguage::ChineseSimplified;
SystemLanguage systemLanguage = kDefaultLanguage;
// Shared by all pictures and languages of the run: after the first fallback to a Chinese picture,
// later ones stay silent.
bool reportedMissingPictures = false;
// Hands ProcessReset a function that restores both variables above. Another variable of this kind
// needs its own line here.
const ProcessReset reset([] {
    systemLanguage = kDefaultLanguage;
    reportedMissingPictures = false;
});

// The id's clock counts from 1970-01-01 08:00 UTC.
constexpr std::int64_t kIdEpochOffsetSeconds = 8 * 3600;
constexpr int kIdRandomLimit = 1000000000;
constexpr std::int64_t kDaySeconds = 86400;

std::string TwoDigits(std::int64_t value) {
    return fmt::format("{:02}", value);
}
} // namespace

// The search resumes behind the inserted text, so a value that contains its own place, such as
// "{0}" given for {0}, is not expanded again and the loop ends. In "{0}/{1}" with "3" and "5", the
// first pass gives "3/{1}" and the second "3/5".
std::string GeneralUtils::FillPlaces(std::string text, const std::vector<std::string>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string place = fmt::format("{{{}}}", i);
        for (auto at = text.find(place); at != std::string::npos; at = text.find(place, at + values[i].size()))
            text.replace(at, place.size(), values[i]);
    }
    return text;
}

// These strings are also what LanguageNamed compares with and the first part of a user id, so
// changing one affects both. The switch has no default, and a value outside the enum falls through
// to "Unknown".
std::string_view SystemLanguageName(SystemLanguage language) {
    switch (language) {
    case SystemLanguage::Chinese:
        return "Chinese";
    case SystemLanguage::ChineseSimplified:
        return "ChineseSimplified";
    case SystemLanguage::ChineseTraditional:
        return "ChineseTraditional";
    case SystemLanguage::English:
        return "English";
    case SystemLanguage::Japanese:
        return "Japanese";
    case SystemLanguage::Korean:
        return "Korean";
    case SystemLanguage::Portuguese:
        return "Portuguese";
    case SystemLanguage::Spanish:
        return "Spanish";
    case SystemLanguage::Vietnamese:
        return "Vietnamese";
    case SystemLanguage::Unknown:
        break;
    }
    return "Unknown";
}

SystemLanguage GeneralUtils::GetSystemLanguage() {
    return systemLanguage;
}

void GeneralUtils::SetSystemLanguage(SystemLanguage language) {
    systemLanguage = language;
}

SystemLanguage GeneralUtils::LanguageNamed(std::string_view name) {
    // Walks the enum by number, which relies on its values running from 0 without gaps and on
    // Unknown standing last.
    for (int i = 0; i < static_cast<int>(SystemLanguage::Unknown); ++i)
        if (SystemLanguageName(static_cast<SystemLanguage>(i)) == name) return static_cast<SystemLanguage>(i);
    return SystemLanguage::Unknown;
}

void GeneralUtils::UseSystemLanguage(const std::string& setting) {
    std::string name = setting;
    if (name.empty())
        name = engine::LanguageFromEnvironment();
    else if (LanguageNamed(name) == SystemLanguage::Unknown)
        name = engine::LanguageFromLocale(name);
    // An exact platform name arrives here unchanged; other text has first been through the locale
    // lookup. The log line prints the name rather than the stored enum value, so a language that
    // ends as Unknown can still be told from the log.
    SetSystemLanguage(LanguageNamed(name));
    engine::Log::Info("System language: {}{}", name, setting.empty() ? "" : " (from the language setting)");
}

std::string_view GeneralUtils::GetLanguageSuffix(SystemLanguage language) {
    switch (language) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
        return "";
    case SystemLanguage::ChineseTraditional:
        return "_fan";
    default:
        return "_en";
    }
}

std::string GeneralUtils::GetLanguagePictureName(std::string_view fileName) {
    const std::string_view suffix = GetLanguageSuffix(systemLanguage);
    std::string name = std::string(fileName) + std::string(suffix);
    const engine::SpriteAtlas& atlas = engine::SpriteAtlas::Current();
    // With English, "title" becomes "title_en". That name is returned if the atlas has it, and
    // also if the atlas has neither picture; just the case with "title" alone present goes on to
    // the fallback.
    if (suffix.empty() || atlas.Contains(name) || !atlas.Contains(fileName)) return name;
    if (!reportedMissingPictures)
        engine::Log::Warn("No {} pictures (first: {}); the Chinese ones serve", SystemLanguageName(systemLanguage),
                          name);
    reportedMissingPictures = true;
    return std::string(fileName);
}

std::string GeneralUtils::GetTimeString(std::int64_t time) {
    // A countdown that overshot shows 00:00:00.
    const std::int64_t seconds = std::max<std::int64_t>(0, time);
    // 3725 seconds give h = 1, m = 125 / 60 = 2 and s = 3725 - 3600 - 120 = 5, so "01:02:05".
    const std::int64_t h = seconds / 3600;
    const std::int64_t m = (seconds - 3600 * h) / 60;
    const std::int64_t s = seconds - 3600 * h - 60 * m;
    return TwoDigits(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s);
}

std::string GeneralUtils::GetTimeString_day(std::int64_t time) {
    // Clamped before the split, because % on a negative number would give a negative rest. 90061
    // seconds make 1 day and a rest of 3661, shown as "01:01:01".
    const std::int64_t seconds = std::max<std::int64_t>(0, time);
    // The pattern is a translation known at run time, hence fmt::runtime. Each translation has to
    // be a valid fmt pattern, since fmt throws on a malformed one.
    return fmt::format(fmt::runtime(LanguageManager::GetLanguageString("{0}天")), seconds / kDaySeconds) +
           GetTimeString(seconds % kDaySeconds);
}

bool IsChineseLanguage(SystemLanguage language) {
    return language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified ||
           language == SystemLanguage::ChineseTraditional;
}

std::string GeneralUtils::GetSpaceForLanguage() {
    return IsChineseLanguage(systemLanguage) ? "" : " ";
}

bool GeneralUtils::IsNetwork() {
    return engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable;
}

std::string GeneralUtils::GetNeteworkType() {
    return GetNeteworkType(engine::Application::InternetReachability());
}

std::string GeneralUtils::GetNeteworkType(engine::NetworkReachability reachability) {
    switch (reachability) {
    case engine::NetworkReachability::ViaLocalAreaNetwork:
        return "wifi";
    case engine::NetworkReachability::ViaCarrierDataNetwork:
        return "4g";
    default:
        return "none";
    }
}

void GeneralUtils::ToAndroidStore() {
    const std::string url = GameContext::GetSettings().GetString("store.pageUrl");
    if (url.empty()) {
        engine::Log::Warn("ToAndroidStore: no store page is set (store.pageUrl)");
        return;
    }
    if (engine::HostBridge* host = GameContext::Host())
        host->OpenUrl(url);
    else
        engine::Log::Warn("ToAndroidStore: no host bridge; {} is not opened", url);
}

std::string GeneralUtils::GetRandomNickname() {
    return NicknameTable::Instance().GetRandomName();
}

std::string GeneralUtils::GetSelfHead() {
    return "head_my_" + std::to_string(1);
}

std::string GeneralUtils::GetSelfPhoto() {
    return "photo_my_" + std::to_string(1);
}

std::string GeneralUtils::GetChannelString() {
    return "csj_daze";
}

std::string GeneralUtils::GetUniqueID(std::string_view platform, std::int64_t unixSeconds,
                                      std::int64_t microsecondsSinceStart) {
    // A clock set before the id's epoch would give a negative part; it reads as 0.
    const std::int64_t idSeconds = std::max<std::int64_t>(0, unixSeconds - kIdEpochOffsetSeconds);
    // Keeps the low 32 bits, so this part wraps after about 71.6 minutes: 4294967297 microseconds
    // read as 1. Going through unsigned types makes the wrap well defined.
    const auto micros = static_cast<std::uint32_t>(static_cast<std::uint64_t>(microsecondsSinceStart));
    const int draw = engine::Random::Global().Range(0, kIdRandomLimit);
    return fmt::format("{}-{}-{:X}-{:X}-{:X}", SystemLanguageName(systemLanguage), platform, idSeconds, micros, draw);
}
