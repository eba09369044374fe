/*
 * Runs FlyMsgEffect::Parse over a table of toast strings. The text before the first bar is the
 * message, and each later part is a key and an amount joined by "#".
 */
#include "ui/pages/FlyMsgEffect.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(FlyMsgEffect, AToastReadsItsMessageAndItsCoinAndDiamondParts) {
    struct Case {
        const char* text;
        std::string msg;
        std::optional<std::string> coin, diamond;
    };
    // An amount of "0" yields no part, while "coin#" yields an empty one. In the sixth row
    // "coin#1#2" keeps only "1", the key "other" is ignored, and "diamond" without "#" yields
    // nothing.
    const Case cases[] = {
        {"plain", "plain", {}, {}},
        {"恭喜您获得了|coin#0", "恭喜您获得了", {}, {}},
        {"恭喜您获得了|diamond#5|coin#3", "恭喜您获得了", "3", "5"},
        {"a#b without a bar", "a#b without a bar", {}, {}},
        {"got|coin#", "got", "", {}},
        {"got|coin#1#2|other#9|diamond", "got", "1", {}},
        {"|coin#7", "", "7", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const FlyMsgEffect::Content content = FlyMsgEffect::Parse(c.text);
        EXPECT_EQ(content.msg, c.msg);
        EXPECT_EQ(content.coin, c.coin);
        EXPECT_EQ(content.diamond, c.diamond);
    }
}

} // namespace
