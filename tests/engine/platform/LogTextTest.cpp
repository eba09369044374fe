/*
 * Checks how LogText makes outside text fit for one log line: control characters and invalid UTF-8
 * become visible escapes, readable text stays, and long text is cut with an ellipsis.
 */
#include "engine/platform/LogText.h"

#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <string>

TEST(LogText, ControlCharactersAreEscapedAndTextIsKept) {
    struct Case {
        std::string text;
        std::string logged;
    };
    // The explicit length 7 keeps the zero byte inside the string, and the split literal stops the
    // hex escape from taking in the 2 that follows it.
    const Case cases[] = {
        {"9.9.9", "9.9.9"},
        {"新版本 ready", "新版本 ready"},
        {"a\r\n[04:00:00.000] [info] forged", "a\\r\\n[04:00:00.000] [info] forged"},
        {"clear\x1b[2J", "clear\\x1b[2J"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"tab\tdel\x7f", "tab\\tdel\\x7f"},
        {"back\\slash", "back\\\\slash"},
        {"c1 \xc2\x9b" "2J", "c1 \\xc2\\x9b2J"},
        {"bad \xff\xfe utf8 \xe6\x96", "bad \\xff\\xfe utf8 \\xe6\\x96"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::LogText(c.text), c.logged) << c.logged;
}

TEST(LogText, LongTextIsCutAtACharacterWithinTheLimit) {
    const std::string huge(20'000'000, '7');
    const std::string logged = engine::LogText(huge);
    EXPECT_EQ(logged, std::string(engine::kLogTextLimit, '7') + "…");

    std::string wide;
    for (int i = 0; i < 40; ++i)
        wide += "版"; // three bytes each
    // Three characters take 9 bytes; a fourth would reach 12, past the limit of 10, so the cut
    // falls before it. The ellipsis is not counted.
    const std::string cut = engine::LogText(wide, 10);
    EXPECT_EQ(cut, "版版版…");

    // The limit counts escaped output: a newline becomes two bytes, so five fill the 10.
    EXPECT_EQ(engine::LogText(std::string(30, '\n'), 10), "\\n\\n\\n\\n\\n…");
}

TEST(LogText, ALoggedReplyStaysOneLine) {
    engine::LogCapture capture;
    engine::Log::Info("msg {}", engine::LogText("a\r\n[04:00:00.000] [info] forged\x1b[2J"));
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].find('\n'), std::string::npos);
    EXPECT_EQ(capture.Lines()[0].find('\x1b'), std::string::npos);
}
