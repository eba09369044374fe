/*
 * Checks the two halves of a battle report with tables of cases: parsing an entry into a format
 * and a numeric range, and filling a format with three texts. Parse gives back a variant holding
 * either the report or a message, and Fill an optional that is empty when the format is refused.
 * The two tests share no state, so a case can be added to either table alone.
 */
#include "sidegames/BattleReport.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <optional>
#include <string>

namespace {

TEST(BattleReport, AnEntryIsItsFormatAndARangeReadWithAPointWhateverTheLocale) {
    // A decimal comma locale must not change how "1.5" reads.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied, because a later setlocale call may overwrite the string behind the returned pointer.
    const std::string kept = previous ? previous : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    struct Case {
        const char* entry;
        std::optional<std::array<float, 2>> range; // none: refused
        const char* format;
    };
    // Bounds given in reverse are sorted, so "4, -2" reads as min -2 and max 4, and a third bound
    // is dropped. 1e99 is refused because it doesn't fit a float.
    const Case cases[] = {
        {"{0}涨{2}{1}%<1.5,6.0>", std::array{1.5f, 6.0f}, "{0}涨{2}{1}%"},
        {"跌<-5.0,-0.5>", std::array{-5.0f, -0.5f}, "跌"},
        {"reversed<4, -2>", std::array{-2.0f, 4.0f}, "reversed"},
        {"three bounds<1,2,3>", std::array{1.0f, 2.0f}, "three bounds"},
        {"<0,0>", std::array{0.0f, 0.0f}, ""},
        {"no range", std::nullopt, ""},
        {"no comma<1.5>", std::nullopt, ""},
        {"decimal comma<1,5;2,5>", std::nullopt, ""},
        {"words<a,b>", std::nullopt, ""},
        {"infinite<1,1e99>", std::nullopt, ""},
        {"empty bound<,2>", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        const auto parsed = BattleReport::Parse(c.entry);
        const auto* report = std::get_if<BattleReport>(&parsed);
        // Fatal on a mismatch, since the lines below read c.range, which must hold a value once a
        // report was parsed.
        ASSERT_EQ(report != nullptr, c.range.has_value()) << c.entry;
        if (!report) {
            EXPECT_FALSE(std::get<std::string>(parsed).empty()) << c.entry;
            continue;
        }
        EXPECT_EQ(report->format, c.format);
        EXPECT_FLOAT_EQ(report->min, (*c.range)[0]) << c.entry;
        EXPECT_FLOAT_EQ(report->max, (*c.range)[1]) << c.entry;
    }
    std::setlocale(LC_NUMERIC, kept.c_str());
}

TEST(BattleReport, TheFormatterFillsItsThreeArgumentsAndRefusesStrayBraces) {
    const std::array<std::string, 3> args{"奶茶", "1.50", "<color=#B74123>+"};
    struct Case {
        const char* format;
        std::optional<std::string> line;
    };
    // An argument may be used twice or left out, and a doubled brace stands for a literal one.
    const Case cases[] = {
        {"{0}盈利率{2}{1}%</color>", "奶茶盈利率<color=#B74123>+1.50%</color>"},
        {"{1}{1}", "1.501.50"},
        {"no arguments", "no arguments"},
        {"{{literal}}{0}", "{literal}奶茶"},
        {"", ""},
        {"{3}", std::nullopt},
        {"{-1}", std::nullopt},
        {"{0", std::nullopt},
        {"0}", std::nullopt},
        {"{x}", std::nullopt},
        {"{}", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BattleReport::Fill(c.format, args), c.line) << c.format;
}

} // namespace
