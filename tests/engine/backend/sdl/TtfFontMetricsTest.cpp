/*
 * Checks font metrics read from a real TrueType font: their proportions, their temporary
 * installation as the current metrics, and their agreement with text that is really drawn. The
 * last test lays out mixed Chinese and Latin text with the metrics, then measures the same lines
 * through a TextCache on a software renderer. A font found by FindTextFont is required, and the
 * tests fail without one.
 */
#include "engine/backend/sdl/TtfFontMetrics.h"

#include "engine/backend/sdl/FontLocator.h"
#include "engine/backend/sdl/SdlLibraries.h"
#include "engine/backend/sdl/TextCache.h"
#include "engine/platform/Log.h"
#include "engine/ui/TextLayout.h"
#include "tests/engine/backend/sdl/SoftwareTarget.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(TtfFontMetrics, MeasuresTheWindowFontAtAnySize) {
    SdlLibraries libraries(0);
    const auto font = FindTextFont({});
    ASSERT_TRUE(font) << "a CJK font (fonts-wqy-microhei) is needed";
    const auto metrics = TtfFontMetrics::Open(*font);
    ASSERT_NE(metrics, nullptr);
    EXPECT_GT(metrics->Advance(U'W', 32.0f), metrics->Advance(U'i', 32.0f));
    EXPECT_NEAR(metrics->Advance(U'开', 40.0f), 40.0f, 4.0f); // Chinese characters are square
    // Doubling the size must double the advance, so measures grow in proportion to the size.
    EXPECT_FLOAT_EQ(metrics->Advance(U'W', 64.0f), 2.0f * metrics->Advance(U'W', 32.0f));
    EXPECT_FLOAT_EQ(metrics->LineHeight(50.0f), 2.0f * metrics->LineHeight(25.0f));
    EXPECT_GT(metrics->LineHeight(20.0f), 20.0f);
}

TEST(TtfFontMetrics, InstalledForItsScopeThenTheFixedMetricsReturn) {
    SdlLibraries libraries(0);
    const auto font = FindTextFont({});
    ASSERT_TRUE(font);
    // Taken before the font is installed, this value serves both comparisons: different inside the
    // scope, equal again after it.
    const float fixed = FontMetrics::Current().Advance(U'i', 20.0f);
    {
        ScopedFontMetrics installed(TtfFontMetrics::Open(*font));
        EXPECT_NE(FontMetrics::Current().Advance(U'i', 20.0f), fixed);
    }
    EXPECT_EQ(FontMetrics::Current().Advance(U'i', 20.0f), fixed);

    // The capture starts before Open so that the message about the missing file lands in it.
    LogCapture log;
    EXPECT_EQ(TtfFontMetrics::Open("/no/such/font.ttf"), nullptr);
    EXPECT_TRUE(log.Contains("font.ttf"));
}

TEST(TtfFontMetrics, LinesWrappedByTheWindowFontFitTheirWidthWhenDrawn) {
    testing_support::SoftwareTarget target(720, 1280);
    ASSERT_TRUE(target.Ready());
    const auto font = FindTextFont({});
    ASSERT_TRUE(font);
    const auto metrics = TtfFontMetrics::Open(*font);
    ASSERT_NE(metrics, nullptr);
    TextCache texts(target.Renderer(), *font);
    const std::vector<TextRun> runs = {
        {"完成全部每日任务就可以领取丰厚的奖励，记得每天都来看看哦！", {}},
        {" Finish every daily task to earn a generous reward; tasks refresh at midnight.", {}}};
    for (const float width : {180.0f, 333.0f, 500.0f}) {
        SCOPED_TRACE(width);
        const auto lines = LayOutLines(runs, 28.0f, width, *metrics);
        // Three or more lines even at the widest setting prove that wrapping took place.
        EXPECT_GT(lines.size(), 2u);
        for (const auto& line : lines) {
            std::string shown;
            for (const auto& run : line.runs)
                shown += run.text;
            // The size matches the 28 given to LayOutLines, otherwise the two widths could not be
            // compared.
            const auto drawn = static_cast<float>(texts.Find(shown, 28).width);
            EXPECT_LE(drawn, width + 2.0f) << shown;
            // Hinting at the drawn size makes Latin a little narrower than the scaled measure.
            EXPECT_NEAR(drawn, line.width, 1.0f + 0.03f * line.width) << shown;
        }
    }
}
