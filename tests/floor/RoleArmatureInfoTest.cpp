/*
 * Checks the picture paths and slot names a figure's component works out once its object becomes
 * active, with and without a folder name, and that the figure's animation is then stopped.
 */
#include "floor/RoleArmatureInfo.h"

#include "tests/floor/ScreenTestFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(RoleArmatureInfo, PicturePathsAreTheNamesOrSitInTheCharactersFolder) {
    struct Case {
        const char* pathName;
        const char* angry;
        const char* normal;
        const char* eyeOpen;
        const char* eyeClosed;
    };
    const Case cases[] = {
        {"", "face_angry", "face", "eye", "eyeclosed"},
        {"guest3", "guest3/face_angry", "guest3/face", "guest3/eye", "guest3/eyeclosed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pathName);
        ScreenTestFixture screen;
        engine::GameObject& object = screen.test.GetWorld().CreateGameObject("figure");
        // Kept inactive while the fields are filled in, so that the component starts with its
        // armature and names already set; the paths checked below are derived from them.
        object.SetActive(false);
        auto& armature = object.AddComponent<engine::ArmatureComponent>();
        armature.GetArmature().Build("figure");
        // Started on purpose, so that the last check shows the animation was stopped and not
        // merely never begun.
        armature.GetArmature().Play("walk");
        auto& info = object.AddComponent<RoleArmatureInfo>();
        info.armature = &armature;
        info.PathName = c.pathName;
        info.angryName = "face_angry";
        info.noAngryName = "face";
        object.SetActive(true);
        screen.test.RunFrames(1);

        EXPECT_EQ(info.angryPathName, c.angry);
        EXPECT_EQ(info.noAngryPathName, c.normal);
        EXPECT_EQ(info.eyeOpenPathName, c.eyeOpen);
        EXPECT_EQ(info.eyeClosePathName, c.eyeClosed);
        EXPECT_EQ(info.headSolt, "head");
        EXPECT_EQ(info.eyeSolt, ""); // the figure has no eye slot
        EXPECT_FALSE(armature.GetArmature().IsPlaying());
    }
}

} // namespace
