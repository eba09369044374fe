/*
 * Checks how coloured runs are broken into lines of a given width, and how those lines are joined
 * again. The layout functions are called directly with the fixed metric at font size 10, so no
 * world or component is needed. A helper flattens each line to its text for the tests of break
 * positions; the colour test reads the runs and widths themselves.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/FontMetrics.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using engine::Color;
using engine::TextRun;

namespace {

// Font size 10 by the fixed metric: ASCII advances 5, everything else 10.
std::vector<std::string> Wrapped(const std::vector<TextRun>& runs, std::optional<float> width) {
    std::vector<std::string> lines;
    for (const auto& line : engine::LayOutLines(runs, 10, width, engine::FixedFontMetrics{})) {
        std::string text;
        for (const auto& run : line.runs)
            text += run.text;
        lines.push_back(text);
    }
    return lines;
}

// Lays the text out as a single run, for cases where colour plays no part.
std::vector<std::string> Wrapped(const std::string& text, std::optional<float> width) {
    return Wrapped({TextRun{text, Color{}}}, width);
}

TEST(TextLayout, LinesBreakByTheRulesOfTheirScript) {
    struct Case {
        const char* why;
        std::string text;
        std::optional<float> width;
        std::vector<std::string> lines;
    };
    // The number case: 获得 is 20 wide and 100 adds 15, which passes 30, so the whole number moves
    // down. In the closing punctuation case four characters fill 40 exactly, but the comma would
    // then start a line, so 文 goes down with it.
    const Case cases[] = {
        {"Chinese breaks between any two characters", "今天天气很好", 35, {"今天天", "气很好"}},
        {"Latin breaks at the last space that fits", "hello world foo", 60, {"hello world", "foo"}},
        {"the spaces at a break are dropped", "aa   bb", 15, {"aa", "bb"}},
        {"a word wider than the line breaks where it must", "abcdefghij", 22, {"abcd", "efgh", "ij"}},
        {"numbers stay whole between Chinese", "获得100金币", 30, {"获得", "100金", "币"}},
        {"closing punctuation never starts a line", "中文中文，好", 40, {"中文中", "文，好"}},
        {"opening punctuation never ends one", "中文中（好）", 40, {"中文中", "（好）"}},
        {"a line break stays a line, empty ones too", "ab\n\ncd", 100, {"ab", "", "cd"}},
        {"every line keeps a character, however narrow", "ab", 0, {"a", "b"}},
        {"a text at exactly its width stays one line", "abc收", 25, {"abc收"}},
        {"without a wrap width only line breaks count",
         "a long line that goes on",
         std::nullopt,
         {"a long line that goes on"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Wrapped(c.text, c.width), c.lines);
    }
}

TEST(TextLayout, ColourRunsSurviveTheBreaksAndLinesKnowTheirWidth) {
    const Color red{1, 0, 0, 1}, white{};
    const auto lines =
        engine::LayOutLines({{"红色文字", red}, {" and more", white}}, 10, 45, engine::FixedFontMetrics{});
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[0].runs.size(), 1u);
    EXPECT_EQ(lines[0].runs[0].text, "红色文字");
    EXPECT_EQ(lines[0].runs[0].color, red);
    // The width covers what the line keeps: four characters of 10, without the dropped space of 5.
    EXPECT_FLOAT_EQ(lines[0].width, 40);
    // The space after 字 ends the full line and is dropped.
    ASSERT_EQ(lines[1].runs.size(), 1u);
    EXPECT_EQ(lines[1].runs[0].text, "and more");
    EXPECT_EQ(lines[1].runs[0].color, white);
    EXPECT_FLOAT_EQ(lines[1].width, 40);

    // At 30 wide the red text breaks after three characters and 字普通 fills the second line. Joining
    // puts the line break inside the red run, so two runs come back, not three.
    const auto joined = engine::JoinLines(
        engine::LayOutLines({{"红色文字", red}, {"普通", white}}, 10, 30, engine::FixedFontMetrics{}));
    ASSERT_EQ(joined.size(), 2u);
    EXPECT_EQ(joined[0].text, "红色文\n字");
    EXPECT_EQ(joined[1].text, "普通");
    EXPECT_EQ(joined[1].color, white);
}

} // namespace
