/*
 * Checks the splitting of rich text into visible characters and tags, and the typewriter tween
 * that reveals such text. The tokens count only what a reader sees, and Shown(n) gives the first n
 * characters with the tags kept in place. The tween tests watch the strings that reach the setter
 * as time is stepped.
 */
#include "TweenTestSupport.h"

#include "engine/tween/RichTextTokens.h"

#include <gtest/gtest.h>

using engine::Ease;
using engine::RichTextTokens;
using engine::TweenManager;
using tween_test::Step;

namespace {

// No '<' without its '>' before the next '<' or the end.
bool TagsWhole(const std::string& text) {
    bool open = false;
    for (char c : text) {
        if (c == '<') {
            if (open) return false;
            open = true;
        } else if (c == '>') {
            // A '>' with nothing open is accepted, since it may be plain text.
            open = false;
        }
    }
    return !open;
}

} // namespace

TEST(RichTextTokens, CountsCharactersWithoutTagsAndKeepsTagsWhole) {
    const RichTextTokens text("ab<color=#ff0000>cd</color>e");
    EXPECT_EQ(text.CharacterCount(), 5);
    // Tags stay even with no character shown, so an opened tag is closed at every count.
    EXPECT_EQ(text.Shown(0), "<color=#ff0000></color>");
    EXPECT_EQ(text.Shown(3), "ab<color=#ff0000>c</color>");
    EXPECT_EQ(text.Shown(5), "ab<color=#ff0000>cd</color>e");
}

TEST(RichTextTokens, MultiByteCharactersAreNeverCut) {
    const RichTextTokens text("钻石<color=#00ff00ff>不足</color>！");
    // Each of these characters takes several bytes in UTF-8, so a count of bytes would be far
    // above 5.
    EXPECT_EQ(text.CharacterCount(), 5);
    EXPECT_EQ(text.Shown(1), "钻<color=#00ff00ff></color>");
    EXPECT_EQ(text.Shown(3), "钻石<color=#00ff00ff>不</color>");
}

TEST(RichTextTokens, ALessThanSignThatOpensNoTagIsACharacter) {
    struct Case {
        const char* text;
        int characters;
    };
    // In "<<b>>" only the inner <b> is a tag, which leaves the first '<' and the last '>' as
    // characters. An empty "<>" is no tag either, and "x<color=red" never closes, so all 11
    // characters count.
    const Case cases[] = {{"a < b", 5}, {"<3", 2}, {"x<color=red", 11}, {"<<b>>", 2}, {"<>", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RichTextTokens(c.text).CharacterCount(), c.characters);
    }
}

TEST(RichTextTokens, AMalformedByteCountsAsOneCharacter) {
    const std::string text = std::string("a") + '\xE9' + "b" + '\xE4' + '\xB8'; // a stray lead, then a cut one
    const RichTextTokens tokens(text);
    EXPECT_EQ(tokens.CharacterCount(), 5);
    // The literal is split because a hex escape takes in every hex digit that follows, and 'b' is
    // one.
    EXPECT_EQ(tokens.Shown(3), "a\xE9"
                               "b");
    EXPECT_EQ(tokens.Shown(5), text);
}

TEST(TypewriterTween, ShowsOneMoreCharacterAtATimeAndNeverAPartialTag) {
    TweenManager tweens;
    std::vector<std::string> shown;
    const std::string full = "你好<color=#ff0000>世界</color>!";
    tweens
        .Typewriter(
            &shown, [&](const std::string& s) { shown.push_back(s); }, full, 1.0f)
        .SetEase(Ease::Linear);
    // Five characters over one second take 0.2 each, or four steps, so none is skipped. The 25
    // steps run to 1.25, past the end.
    Step(tweens, 0.05f, 25);
    ASSERT_FALSE(shown.empty());
    for (const std::string& s : shown)
        EXPECT_TRUE(TagsWhole(s)) << s;
    EXPECT_EQ(shown.size(), 6u); // nothing, then each of the five characters: the setter runs only on a change
    EXPECT_EQ(shown[2], "你好<color=#ff0000></color>");
    EXPECT_EQ(shown.back(), full);
}

TEST(TypewriterTween, CompleteShowsTheWholeText) {
    TweenManager tweens;
    std::string shown;
    auto handle = tweens.Typewriter(
        &shown, [&](const std::string& s) { shown = s; }, "<b>bold</b> text", 3.0f);
    Step(tweens, 0.1f);
    // Only 0.1 of the 3 seconds has played, so the full text must come from Complete itself.
    handle.Complete();
    EXPECT_EQ(shown, "<b>bold</b> text");
}
