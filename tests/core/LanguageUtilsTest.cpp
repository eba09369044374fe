/*
 * Checks a component that remembers the text and font size its object was laid out with and
 * applies them when asked to switch language. The object stays inactive while its text and
 * component are set up, because activation is the moment the component takes its record. Each case
 * has a world of its own.
 */
#include "core/LanguageUtils.h"

#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

struct SizeCase {
    int laidOutEnglishSize;
    int expectedEnglishSize;
};

TEST(LanguageUtils, RemembersTheTextAsLaidOutAndLeavesItOnScreen) {
    // An English size of 0 means none was laid out, and the component fills in the Chinese size of
    // 28. A size of 22 is kept.
    for (const SizeCase sample : {SizeCase{0, 28}, SizeCase{22, 22}}) {
        SCOPED_TRACE(sample.laidOutEnglishSize);
        TestWorld test;
        engine::Canvas& canvas = uitest::MakeCanvas(test.GetWorld(), "Canvas");
        engine::RectTransform& rect = uitest::MakeRect(test.GetWorld(), canvas.GetGameObject(), "Title");
        engine::GameObject& object = rect.GetGameObject();
        object.SetActive(false);
        auto& text = object.AddComponent<engine::Text>();
        text.SetText("每日任务");
        text.SetFontSize(28);
        auto& utils = object.AddComponent<LanguageUtils>();
        utils.FontSize_en = sample.laidOutEnglishSize;
        object.SetActive(true);
        test.RunFrames(1);

        // The component finds the text on its own object without being told.
        EXPECT_EQ(utils.text_language.Get(), &text);
        EXPECT_EQ(utils.text, "每日任务");
        EXPECT_EQ(utils.FontSize_cn, 28);
        EXPECT_EQ(utils.FontSize_en, sample.expectedEnglishSize);
        EXPECT_EQ(text.GetText(), "每日任务");
        EXPECT_EQ(text.FontSize(), 28);
    }
}

// Nothing in the game switches language; asked to, a text takes its other size and, when used, its laid-out text.
TEST(LanguageUtils, SwitchingToALanguageOtherThanChineseSetsTheEnglishSizeAndTheRememberedText) {
    for (const bool isUse : {false, true}) {
        SCOPED_TRACE(isUse);
        TestWorld test;
        engine::Canvas& canvas = uitest::MakeCanvas(test.GetWorld(), "Canvas");
        engine::GameObject& object = uitest::MakeRect(test.GetWorld(), canvas.GetGameObject(), "Title").GetGameObject();
        object.SetActive(false);
        auto& text = object.AddComponent<engine::Text>();
        text.SetText("每日任务");
        text.SetFontSize(28);
        auto& utils = object.AddComponent<LanguageUtils>();
        utils.FontSize_en = 20;
        utils.isUse = isUse;
        object.SetActive(true);
        // Makes the text on screen differ from the remembered one; otherwise isUse would have no
        // visible effect.
        text.SetText("changed");

        // Traditional Chinese counts as Chinese, so neither size nor text moves, even with isUse
        // set.
        utils.SwitchLanguage(SystemLanguage::ChineseTraditional);
        EXPECT_EQ(text.FontSize(), 28);
        EXPECT_EQ(text.GetText(), "changed");
        utils.SwitchLanguage(SystemLanguage::English);
        EXPECT_EQ(text.FontSize(), 20);
        // With isUse the remembered Chinese text returns, not a translation; without it only the
        // size changes.
        EXPECT_EQ(text.GetText(), isUse ? "每日任务" : "changed");
    }
}

} // namespace
