/*
 * Takes one rectangular spotlight through a full cycle on the tutorial overlay: aimed as an
 * interface target, eased, aimed again as a scene target, then reset. The overlay's touch filter
 * is read alongside it, since its hole has to sit where the box is aimed. All steps share one
 * overlay and one target, so each check builds on the state left by the step before.
 */
#include "progression/RectShaderController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "progression/CircleShaderController.h"
#include "progression/EventPenetrate.h"
#include "progression/GuideManager.h"
#include "progression/SpotlightTarget.h"
#include "tests/support/GameSession.h"
#include "ui/pages/PageMain.h"

#include <gtest/gtest.h>

#include <cmath>

// The rectangular spotlight on the tutorial's overlay, aimed at the main screen's ladder button.
TEST(RectSpotlight, TheBoxEasesFromItsStartSizeOntoTheTargetAndKeepsItsTarget) {
    GameSession game(GameSession::Options().Stored("KELMAR2_guideStep", 9));
    game.PlayToMainScene(3000);
    engine::GameObject& overlay = GuideManager::Instance()->layer_mask->GetGameObject();
    overlay.SetActive(true);
    auto& spot = overlay.AddComponent<RectShaderController>();
    engine::GameObject& target = PageMain::Instance->btn_ladder->GetGameObject();

    spot.ChangeTarget_ui(&target);
    ASSERT_EQ(spot.Target(), &target);
    EXPECT_EQ(spot.ShownSize(), (engine::Vector2{720, 1280})) << "interface targets start at the reference size";
    const engine::Vector2 size = spot.RectSize();
    EXPECT_GT(size.x, 0);
    EXPECT_GT(size.y, 0);
    game.Play(2, 60);
    // The box eases towards the size, so it is compared within one unit and not exactly.
    EXPECT_NEAR(spot.ShownSize().x, size.x, 1.0f);
    EXPECT_NEAR(spot.ShownSize().y, size.y, 1.0f);
    EXPECT_EQ(spot.Target(), &target) << "the box never lets go of its target";

    const EventPenetrate& filter = *overlay.GetComponent<EventPenetrate>();
    const engine::Rect hole = SpotlightScreenRect(*SpotlightScreenCorners(target));
    EXPECT_FALSE(filter.IsRaycastLocationValid(hole.Center())) << "a touch on the target passes through";
    // A valid location is one where the overlay takes the touch, so true here means blocked.
    EXPECT_TRUE(filter.IsRaycastLocationValid({1, 1}));

    // Aiming at the same object as a scene target restarts the ease from another size.
    spot.ChangeTarget_2d(&target);
    EXPECT_EQ(spot.ShownSize(), RectShaderController::SceneStartSize);
    spot.Reset();
    EXPECT_EQ(spot.Target(), nullptr);
    EXPECT_EQ(spot.ShownSize(), (engine::Vector2{0, 0}));
    EXPECT_EQ(filter.Target(), &target) << "the filter keeps its target after a reset";
}
