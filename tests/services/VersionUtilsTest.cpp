/*
 * Checks that the version label is filled in from the platform, application version and channel at
 * the first world step, and stays empty when the component is merely added.
 */
#include "services/VersionUtils.h"

#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

TEST(VersionUtils, TheLabelShowsTheVersionAndChannelOnceShown) {
    TestWorld world;
    engine::GameObject& label = world.GetWorld().CreateGameObject("Version");
    engine::Text& text = label.AddComponent<engine::Text>();
    label.AddComponent<VersionUtils>();
    EXPECT_EQ(text.GetText(), "");
    world.Step(0.1);
    EXPECT_EQ(text.GetText(), "ver_android_" + engine::Application::Version() + "_csj_daze");
}
