#include "engine/backend/sdl/TtfFontMetrics.h"

#include "engine/backend/sdl/FontLocator.h"
#include "engine/backend/sdl/SdlLibraries.h"
#include "engine/platform/Log.h"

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
    EXPECT_FLOAT_EQ(metrics->Advance(U'W', 64.0f), 2.0f * metrics->Advance(U'W', 32.0f));
    EXPECT_FLOAT_EQ(metrics->LineHeight(50.0f), 2.0f * metrics->LineHeight(25.0f));
    EXPECT_GT(metrics->LineHeight(20.0f), 20.0f);
}

TEST(TtfFontMetrics, InstalledForItsScopeThenTheFixedMetricsReturn) {
    SdlLibraries libraries(0);
    const auto font = FindTextFont({});
    ASSERT_TRUE(font);
    const float fixed = FontMetrics::Current().Advance(U'i', 20.0f);
    {
        ScopedFontMetrics installed(TtfFontMetrics::Open(*font));
        EXPECT_NE(FontMetrics::Current().Advance(U'i', 20.0f), fixed);
    }
    EXPECT_EQ(FontMetrics::Current().Advance(U'i', 20.0f), fixed);

    LogCapture log;
    EXPECT_EQ(TtfFontMetrics::Open("/no/such/font.ttf"), nullptr);
    EXPECT_TRUE(log.Contains("font.ttf"));
}
