/*
 * Checks the lookup of translations by their Chinese text, with rows given inline or through a
 * fake file. The table takes the system language when it initialises, and SwitchLanguage moves it
 * to another column afterwards without a reload. The system language is static state, so the tests
 * that set it put simplified Chinese back before they check.
 */
#include "core/LanguageTable.h"

#include "core/GeneralUtils.h"
#include "tests/support/FakeTableFiles.h"

#include <gtest/gtest.h>

namespace {

// The first two rows share one Chinese text and the first of them wins, so English gives "Start"
// and not "Restart". The last row has no traditional text.
constexpr const char* kLanguageFile = R"({"languageList": [
    {"Chinese": "开始", "ChineseTraditional": "開始", "English": "Start", "Korean": "시작", "Vietnamese": "Bắt đầu"},
    {"Chinese": "开始", "ChineseTraditional": "再開始", "English": "Restart"},
    {"Chinese": "商店", "English": "Shop"}
]})";

// A row without the language's text keeps its Chinese one.
TEST(LanguageTable, TranslatesTheChineseTextIntoTheColumnOfEachSystemLanguage) {
    struct Case {
        SystemLanguage language;
        const char* start;
        const char* shop;
    };
    // Korean and Vietnamese read the English column although the first row has texts of their own.
    const Case cases[] = {
        {SystemLanguage::Chinese, "开始", "商店"},
        {SystemLanguage::ChineseSimplified, "开始", "商店"},
        {SystemLanguage::ChineseTraditional, "開始", "商店"},
        {SystemLanguage::English, "Start", "Shop"},
        {SystemLanguage::Korean, "Start", "Shop"},
        {SystemLanguage::Vietnamese, "Start", "Shop"},
        {SystemLanguage::Spanish, "Start", "Shop"},
        {SystemLanguage::Unknown, "Start", "Shop"},
    };
    LanguageTable table;
    table.Initialize(kLanguageFile);
    for (const Case& c : cases) {
        table.SwitchLanguage(c.language);
        EXPECT_EQ(table.GetLanguageStr("开始"), c.start) << SystemLanguageName(c.language);
        EXPECT_EQ(table.GetLanguageStr("商店"), c.shop) << SystemLanguageName(c.language);
    }
}

TEST(LanguageTable, InitialiseUsesTheSystemLanguage) {
    GeneralUtils::SetSystemLanguage(SystemLanguage::ChineseTraditional);
    LanguageTable table;
    table.Initialize(kLanguageFile);
    // Changed after the load, so the table must still answer with the traditional text it picked
    // at Initialize.
    GeneralUtils::SetSystemLanguage(SystemLanguage::ChineseSimplified);

    EXPECT_EQ(table.GetLanguageStr("开始"), "開始");
}

TEST(LanguageTable, CarriageReturnsAreIgnoredAndAnUnknownTextComesBackAsItIs) {
    LanguageTable table;
    table.Initialize(kLanguageFile);
    table.SwitchLanguage(SystemLanguage::English);

    // Carriage returns are dropped from the key before the search, and an unknown text comes back
    // without them too.
    EXPECT_EQ(table.GetLanguageStr("商\r店\r"), "Shop");
    EXPECT_EQ(table.GetLanguageStr("未知\r"), "未知");
    EXPECT_EQ(table.GetLanguageStr(""), "");
}

TEST(LanguageTable, FirstLookupLoadsTheTranslationFileFromTheLanguageFolder) {
    FakeTableFiles files;
    files.files["language/language"] = kLanguageFile;
    GeneralUtils::SetSystemLanguage(SystemLanguage::English);
    LanguageTable table;
    // Kept in a string so that the language can be restored before a check fails.
    const std::string shop = table.GetLanguageStr("商店");
    GeneralUtils::SetSystemLanguage(SystemLanguage::ChineseSimplified);

    EXPECT_EQ(shop, "Shop");
    EXPECT_EQ(files.reads["language/language"], 1);
}

} // namespace
