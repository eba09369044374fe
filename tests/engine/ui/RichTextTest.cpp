#include "engine/ui/RichText.h"

#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Color;

namespace {

constexpr Color kBase{1, 1, 1, 1};
constexpr Color kOrange{1, 170 / 255.0f, 0, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kCyan{0, 1, 1, 1};

struct Run {
    std::string text;
    Color color;
};

struct RunCase {
    const char* name;
    const char* text;
    std::vector<Run> expected;
};

// A closing tag brings back the colour around it, so the nested case returns to red after cyan. A
// tag that does not parse stays in the surrounding run as text, and its closing tag, now
// unmatched, stays with it.
TEST(RichText, ColourTagsSplitTextIntoRuns) {
    const RunCase cases[] = {
        {"plain", "hello", {{"hello", kBase}}},
        {"six lower-case digits", "a<color=#ffaa00>b</color>c", {{"a", kBase}, {"b", kOrange}, {"c", kBase}}},
        {"six upper-case digits", "<color=#FFAA00>9</color>", {{"9", kOrange}}},
        {"eight digits carry alpha", "<color=#ff000080>x</color>", {{"x", {1, 0, 0, 128 / 255.0f}}}},
        {"eight upper-case digits", "<color=#00FFFFFF>y</color>", {{"y", kCyan}}},
        {"nested tags", "<color=#ff0000>r<color=#00ffff>c</color>r</color>", {{"r", kRed}, {"c", kCyan}, {"r", kRed}}},
        {"an open tag lasts to the end", "<color=#ff0000>rest", {{"rest", kRed}}},
        {"five digits are text", "<color=#12345>z", {{"<color=#12345>z", kBase}}},
        {"a non-hex digit is text", "<color=#gg0000>z</color>", {{"<color=#gg0000>z</color>", kBase}}},
        {"a named colour is text", "<color=red>z", {{"<color=red>z", kBase}}},
        {"an unmatched close is text", "a</color>b", {{"a</color>b", kBase}}},
        {"other tags are text", "<b>bold</b>", {{"<b>bold</b>", kBase}}},
        {"an unclosed bracket is text", "1 < 2 <color=#ff0000", {{"1 < 2 <color=#ff0000", kBase}}},
        {"CJK inside a tag", "收入<color=#ffaa00>100</color>元", {{"收入", kBase}, {"100", kOrange}, {"元", kBase}}},
        {"empty tag body makes no run", "<color=#ff0000></color>x", {{"x", kBase}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto runs = engine::ParseColorRuns(c.text, kBase);
        // Ends the test on a wrong count, before the loop could index past the expected runs.
        ASSERT_EQ(runs.size(), c.expected.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.expected[i].text);
            EXPECT_EQ(runs[i].color, c.expected[i].color);
        }
    }
}

TEST(RichText, PreferredWidthCountsShownCharactersByTheFixedMetric) {
    TestWorld test;
    auto& canvas = uitest::MakeCanvas(test.GetWorld(), "Canvas");
    auto& rect = uitest::MakeRect(test.GetWorld(), canvas.GetGameObject(), "Label");
    auto& text = rect.GetGameObject().AddComponent<engine::Text>();
    text.SetFontSize(20);

    text.SetText("<color=#ffaa00>ab</color>收入");
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 2 * 10 + 2 * 20);
    text.SetText("abcd\n收");
    // The widest line counts: four ASCII characters make 40, the single CJK one below makes 20.
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 40);
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 2 * 24);
    // With rich text off the tag itself is shown, as 15 ASCII characters in one run.
    text.SetRichText(false);
    text.SetText("<color=#ff0000>");
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 15 * 10);
    EXPECT_EQ(text.Runs().size(), 1u);
    // The literal is split because a hex escape takes in all hex digits that follow it, and the a
    // is one.
    text.SetText("\xff"
                 "a");
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 20 + 10) << "a malformed byte is one full-width character";
}

} // namespace
