/*
 * Checks how the 720 x 1280 design area is fitted into a window. The scale is the smaller of the
 * two side ratios, the spare space is split into two equal bars, and points map both ways through
 * scale and bar. It also covers a window without size and the choice of the first window's size.
 */
#include "engine/backend/sdl/Letterbox.h"

#include <gtest/gtest.h>

using engine::Letterbox;

TEST(Letterbox, DesignSpaceKeepsItsAspectWithBarsOnTheSpareSide) {
    struct Case {
        int width, height;
        float scale, x, y;
    };
    // The last row: 1080 / 1280 = 0.84375 is smaller than 1920 / 720, the area is 720 * 0.84375 =
    // 607.5 wide, and each bar is (1920 - 607.5) / 2 = 656.25.
    const Case cases[] = {
        {720, 1280, 1.0f, 0.0f, 0.0f},    // exact
        {360, 640, 0.5f, 0.0f, 0.0f},     // smaller, same shape
        {1000, 1280, 1.0f, 140.0f, 0.0f}, // wide: bars left and right
        {360, 1000, 0.5f, 0.0f, 180.0f},  // tall: bars above and below
        {1920, 1080, 0.84375f, 656.25f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const Letterbox box(c.width, c.height);
        EXPECT_FLOAT_EQ(box.Scale(), c.scale);
        EXPECT_FLOAT_EQ(box.Area().x, c.x);
        EXPECT_FLOAT_EQ(box.Area().y, c.y);
        EXPECT_FLOAT_EQ(box.Area().width, 720.0f * c.scale);
        EXPECT_FLOAT_EQ(box.Area().height, 1280.0f * c.scale);
    }
}

TEST(Letterbox, WindowPointsMapToDesignPixelsAndBack) {
    const Letterbox box(1000, 1280);
    const engine::ScreenPoint centre = box.ToDesign({500.0f, 640.0f});
    EXPECT_FLOAT_EQ(centre.x, 360.0f);
    EXPECT_FLOAT_EQ(centre.y, 640.0f);
    // Points on a bar are not clamped: 10 - 140 gives x = -130, outside the design area.
    const engine::ScreenPoint onBar = box.ToDesign({10.0f, 640.0f});
    EXPECT_LT(onBar.x, 0.0f);

    // The scale is 0.5 and the area 360 wide, which leaves bars of 20: x 100 maps to 20 + 50.
    const Letterbox small(400, 640);
    const engine::WindowPoint window = small.ToWindow({100.0f, 200.0f});
    EXPECT_FLOAT_EQ(window.x, 20.0f + 50.0f);
    EXPECT_FLOAT_EQ(window.y, 100.0f);
    const engine::ScreenPoint back = small.ToDesign(window);
    EXPECT_FLOAT_EQ(back.x, 100.0f);
    EXPECT_FLOAT_EQ(back.y, 200.0f);
}

// With a scale of 0, dividing by it must be avoided, so the mapping answers with the origin.
TEST(Letterbox, AnEmptyWindowMapsEverythingToTheOrigin) {
    const Letterbox box(0, 0);
    EXPECT_EQ(box.Scale(), 0.0f);
    EXPECT_EQ(box.ToDesign({5.0f, 5.0f}), (engine::ScreenPoint{0.0f, 0.0f}));
}

TEST(Letterbox, StartingWindowFitsTheUsableDisplayInTheDesignShape) {
    const engine::ScreenSize usable[] = {{1920, 1050}, {1280, 1024}, {3840, 2100}, {1050, 1920}, {200, 200}};
    for (const auto& display : usable) {
        SCOPED_TRACE(testing::Message() << display.width << " x " << display.height);
        const engine::ScreenSize window = engine::FitWindowTo(display);
        // The tolerance covers rounding to whole pixels.
        EXPECT_NEAR(static_cast<double>(window.height) / window.width, 1280.0 / 720.0, 0.01);
        if (display.width >= 400) {
            EXPECT_LE(window.height, display.height);
            EXPECT_LE(window.width, display.width);
            EXPECT_GE(window.height, display.height * 0.85);
        } else {
            // At 180 wide the shape needs a height of 320, more than this display's 200, so the
            // limits above are not asked of it.
            EXPECT_EQ(window.width, 180); // never too small to use
        }
    }
}
