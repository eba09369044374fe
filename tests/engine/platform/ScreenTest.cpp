/*
 * Checks that a screen never takes on an empty size, at its start or later.
 */
#include "engine/platform/Screen.h"

#include <gtest/gtest.h>

using engine::Screen;

TEST(Screen, AnEmptySizeKeepsTheLastUsableOne) {
    Screen screen(720, 1280);
    screen.SetSize(0, 0);
    // One bad side refuses the pair: the width stays 720 although 1080 alone would be usable.
    screen.SetSize(1080, -1);
    EXPECT_EQ(screen.Width(), 720);
    EXPECT_EQ(screen.Height(), 1280);
    screen.SetSize(1080, 2340);
    EXPECT_EQ(screen.Width(), 1080);
    EXPECT_EQ(screen.Height(), 2340);
}

TEST(Screen, AnEmptyStartingSizeIsOneByOne) {
    Screen screen(0, 0);
    EXPECT_EQ(screen.Width(), 1);
    EXPECT_EQ(screen.Height(), 1);
}
