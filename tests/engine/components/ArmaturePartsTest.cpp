/*
 * Checks how a built armature and a sprite atlas turn into placed sprite quads, and that a slot
 * whose sprite the atlas lacks is logged and left out.
 */
#include "engine/components/ArmatureParts.h"

#include "engine/platform/Log.h"
#include "engine/render2d/SpriteAtlas.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/SkeletonRegistry.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(ArmatureParts, EachPartIsItsSpriteTurnedAndPlacedInTheObjectsUnits) {
    SpriteAtlas atlas;
    ASSERT_TRUE(atlas.AddFile(R"({ "sprites": { "box": { "size": [40, 20] } } })", "test"));
    SkeletonRegistry registry;
    registry.LoadText(R"({ "name": "crate", "armatures": [ { "name": "crate", "slots": [
        { "name": "lid", "x": 100, "y": 50, "rotation": 90, "displays": [ "box" ] },
        { "name": "label", "displays": [ "sticker" ] } ] } ] })",
                      "crate.json");
    Armature armature(registry);
    ASSERT_TRUE(armature.Build("crate"));
    // Capturing starts before the call, since the warning is logged while the parts are being
    // made.
    LogCapture capture;
    const auto parts = ArmatureParts(armature, atlas);
    ASSERT_EQ(parts.size(), 1u) << "the sticker is not in the atlas";
    EXPECT_TRUE(capture.Contains("sprite 'sticker' is not in the atlas"));
    EXPECT_EQ(parts[0].sprite, "box");
    // The sprite's lower-left corner (-20, -10), a quarter turn round, at (100, 50) px: 100 px to the unit.
    EXPECT_NEAR(parts[0].corners[0].x, 1.1f, 1e-6);
    // (-20, -10) turned by 90 degrees is (10, -20), and moved by (100, 50) it is (110, 30), hence
    // 1.1 and 0.3. The opposite corner (20, 10) becomes (-10, 20), then (90, 70).
    EXPECT_NEAR(parts[0].corners[0].y, 0.3f, 1e-6);
    EXPECT_NEAR(parts[0].corners[2].x, 0.9f, 1e-6);
    EXPECT_NEAR(parts[0].corners[2].y, 0.7f, 1e-6);
}

} // namespace
