/*
 * Checks GeneralUtils helpers that need no world: time texts, picture names and spacing by
 * language, shuffles, the unique id, numbered places in texts, network names and the store page.
 * Many tests walk a table of inputs and expected results, and name the input in the failure
 * message so that a broken row can be found. The helpers read process-wide state (the system
 * language, the global random generator, the current game context), so the tests set what they
 * depend on or count on the default. LanguageScope puts the language back, but a seed stays, so
 * each shuffle test seeds for itself.
 */
#include "core/GeneralUtils.h"

#include "core/GameContext.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "tests/support/RecordingHostBridge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// Sets the system language for one test and puts the default back.
struct LanguageScope {
    explicit LanguageScope(SystemLanguage language) { GeneralUtils::SetSystemLanguage(language); }
    // The value written back is fixed, not the one found at construction, so an inner scope would
    // not restore an outer one. Being a destructor, it also runs when an ASSERT leaves the test
    // early.
    ~LanguageScope() { GeneralUtils::SetSystemLanguage(SystemLanguage::ChineseSimplified); }
};

// Starts with one empty part and opens another at each separator, so n separators give n + 1
// parts. "a--b" gives "a", "", "b", and an empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

TEST(GeneralUtils, TimeStringWritesTwoDigitFieldsAndUnlimitedHours) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    // 3661 is 3600 + 60 + 1, one of each field. 360000 is 100 hours, which must neither wrap into
    // days nor be cut to two digits, and a negative time reads as zero.
    const Case cases[] = {
        {0, "00:00:00"},    {9, "00:00:09"},     {59, "00:00:59"},      {60, "00:01:00"},
        {3661, "01:01:01"}, {86399, "23:59:59"}, {360000, "100:00:00"}, {-5, "00:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GeneralUtils::GetTimeString(c.seconds), c.text) << c.seconds;
}

TEST(GeneralUtils, LocalisedPictureNameForEachSystemLanguage) {
    struct Case {
        SystemLanguage language;
        const char* picture;
    };
    const Case cases[] = {
        {SystemLanguage::Chinese, "btn_start"},
        {SystemLanguage::ChineseSimplified, "btn_start"},
        {SystemLanguage::ChineseTraditional, "btn_start_fan"},
        {SystemLanguage::English, "btn_start_en"},
        {SystemLanguage::Japanese, "btn_start_en"},
        {SystemLanguage::Korean, "btn_start_en"},
        {SystemLanguage::Portuguese, "btn_start_en"},
        {SystemLanguage::Spanish, "btn_start_en"},
        {SystemLanguage::Vietnamese, "btn_start_en"},
        {SystemLanguage::Unknown, "btn_start_en"},
    };
    for (const Case& c : cases) {
        LanguageScope scope(c.language);
        EXPECT_EQ(GeneralUtils::GetLanguagePictureName("btn_start"), c.picture) << SystemLanguageName(c.language);
    }
}

TEST(GeneralUtils, RandomListSortPutsTheFirstElementLastAndKeepsEveryElement) {
    engine::Random::Global().Seed(42);
    EXPECT_TRUE(GeneralUtils::RandomListSort(std::vector<int>{}).empty());
    EXPECT_EQ(GeneralUtils::RandomListSort(std::vector<int>{5}), std::vector<int>{5});
    // With two elements the rule leaves a single result: the first goes last, so no draw can
    // change it.
    EXPECT_EQ(GeneralUtils::RandomListSort(std::vector<char>{'A', 'B'}), (std::vector<char>{'B', 'A'}));

    const std::vector<int> list{1, 2, 3, 4};
    std::set<std::vector<int>> orders;
    // The first element is fixed at the end, so three others give 3! = 6 orders. With 200 draws
    // all six come up, and the fixed seed makes the outcome the same on each run.
    for (int draw = 0; draw < 200; ++draw) {
        auto order = GeneralUtils::RandomListSort(list);
        EXPECT_EQ(order.back(), 1);
        EXPECT_TRUE(std::is_permutation(order.begin(), order.end(), list.begin()));
        orders.insert(order);
    }
    EXPECT_EQ(orders.size(), 6u) << "every order of the other three elements comes up";
}

TEST(GeneralUtils, RandomListSortReplaysWithTheSameSeed) {
    const std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    engine::Random::Global().Seed(7);
    const auto first = GeneralUtils::RandomListSort(list);
    // The first shuffle has advanced the shared generator, so it must be seeded again before the
    // replay.
    engine::Random::Global().Seed(7);
    EXPECT_EQ(GeneralUtils::RandomListSort(list), first);
}

TEST(GeneralUtils, UniqueIdJoinsLanguagePlatformClockUptimeAndRandomPartsInHex) {
    LanguageScope scope(SystemLanguage::English);
    constexpr std::int64_t unixSeconds = 1700000000;
    // The uptime is 2^32 + 0xAB, so its low 32 bits are AB. The clock part is 1700000000 - 28800 =
    // 1699971200, which is 65538080 in hex.
    const auto parts = Split(GeneralUtils::GetUniqueID("Android", unixSeconds, (std::int64_t{1} << 32) + 0xAB), '-');

    ASSERT_EQ(parts.size(), 5u);
    EXPECT_EQ(parts[0], "English");
    EXPECT_EQ(parts[1], "Android");
    EXPECT_EQ(parts[2], "65538080") << "seconds since 1970-01-01 08:00 UTC";
    EXPECT_EQ(parts[3], "AB") << "the uptime wraps at 32 bits";
    EXPECT_LT(std::stoull(parts[4], nullptr, 16), 1000000000ull);
    // stoull stops at the first character it can't read and also takes lower case, so the digits
    // are checked separately.
    EXPECT_EQ(parts[4].find_first_not_of("0123456789ABCDEF"), std::string::npos);
}

TEST(GeneralUtils, UniqueIdClockBeforeItsEpochReadsAsZero) {
    // 100 seconds lie before the id's epoch at 28800, and a negative difference would bring a
    // second '-' and a sixth part. No language is set here: the first part relies on the default.
    const auto parts = Split(GeneralUtils::GetUniqueID("Linux", 100, 0), '-');
    ASSERT_EQ(parts.size(), 5u);
    EXPECT_EQ(parts[0], "ChineseSimplified");
    EXPECT_EQ(parts[2], "0");
}

} // namespace

TEST(GeneralUtils, FillPlacesReplacesEveryNumberedPlace) {
    struct Case {
        const char* text;
        std::vector<std::string> values;
        const char* filled;
    };
    const Case cases[] = {
        {"{0}和{0}", {"车"}, "车和车"},  {"{1}比{0}", {"甲", "乙"}, "乙比甲"},
        {"{0}", {"{0}{0}"}, "{0}{0}"}, // a value is not filled again
        {"{0}与{1}", {"甲"}, "甲与{1}"}, {"无", {"甲"}, "无"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GeneralUtils::FillPlaces(c.text, c.values), c.filled) << c.text;
}

TEST(GeneralUtils, DayTimeStringCountsWholeDaysThenTheClock) {
    EXPECT_EQ(GeneralUtils::GetTimeString_day(0), "0天00:00:00");
    EXPECT_EQ(GeneralUtils::GetTimeString_day(86399), "0天23:59:59");
    EXPECT_EQ(GeneralUtils::GetTimeString_day(2 * 86400 + 3661), "2天01:01:01");
    EXPECT_EQ(GeneralUtils::GetTimeString_day(-5), "0天00:00:00");
}

TEST(GeneralUtils, WordsAreSpacedOnlyOutsideTheChineseLanguages) {
    for (SystemLanguage language :
         {SystemLanguage::Chinese, SystemLanguage::ChineseSimplified, SystemLanguage::ChineseTraditional,
          SystemLanguage::English, SystemLanguage::Japanese, SystemLanguage::Unknown}) {
        LanguageScope scope(language);
        const bool chinese = language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified ||
                             language == SystemLanguage::ChineseTraditional;
        EXPECT_EQ(GeneralUtils::GetSpaceForLanguage(), chinese ? "" : " ") << SystemLanguageName(language);
    }
}

TEST(GeneralUtils, NetworkTypeNamesEachReachability) {
    using engine::NetworkReachability;
    EXPECT_EQ(GeneralUtils::GetNeteworkType(NetworkReachability::NotReachable), "none");
    EXPECT_EQ(GeneralUtils::GetNeteworkType(NetworkReachability::ViaLocalAreaNetwork), "wifi");
    EXPECT_EQ(GeneralUtils::GetNeteworkType(NetworkReachability::ViaCarrierDataNetwork), "4g");
    // The form without an argument reads the real state of the machine, so only the agreement of
    // the two helpers can be checked.
    EXPECT_EQ(GeneralUtils::IsNetwork(), GeneralUtils::GetNeteworkType() != "none");
}

TEST(GeneralUtils, RandomSortReordersInPlaceAsRandomListSortDoes) {
    engine::Random::Global().Seed(3);
    std::vector<std::string> list{"A", "B", "C", "D"};
    std::set<std::vector<std::string>> orders;
    for (int draw = 0; draw < 100; ++draw) {
        // RandomSort changes its argument, so each draw starts from a fresh copy; otherwise "A"
        // would no longer be first and would not end up last.
        std::vector<std::string> order = list;
        GeneralUtils::RandomSort(order);
        EXPECT_EQ(order.back(), "A");
        EXPECT_TRUE(std::is_permutation(order.begin(), order.end(), list.begin()));
        orders.insert(order);
    }
    EXPECT_EQ(orders.size(), 6u);
}

// The store page is the host's to open, from the setting; without one nothing is opened.
TEST(GeneralUtils, TheStorePageOpensThroughTheHostFromItsSetting) {
    struct PageHost final : RecordingHostBridge {
        std::vector<std::string> opened;
        bool OpenUrl(const std::string& url) override { return opened.push_back(url), true; }
    };
    for (const char* url : {"https://example.org/store", ""}) {
        SCOPED_TRACE(url);
        PageHost host;
        // The host and the settings are declared before the context that points to them, so they
        // are destroyed after it.
        const engine::Settings settings = engine::Settings::FromJson({{"store", {{"pageUrl", url}}}});
        const GameContext context({.host = &host, .settings = &settings});
        engine::LogCapture log;
        GeneralUtils::ToAndroidStore();
        GeneralUtils::ToAppstore();
        GeneralUtils::ToAppstoreEx();
        GeneralUtils::SendEMail("report");
        // Four calls leave exactly one opened address when the setting is filled, so only one of
        // them reaches the host's OpenUrl. With an empty setting nothing is opened and the log
        // says why.
        EXPECT_EQ(host.opened, *url ? std::vector<std::string>{url} : std::vector<std::string>{});
        EXPECT_EQ(log.Contains("no store page is set"), !*url);
    }
}
