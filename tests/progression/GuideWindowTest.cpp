// The tutorial in a real window: the secretary's line, then the spotlight settled on the first guest's order; a
// click on the dark overlay places that order.
#include "app/DesktopGame.h"
#include "core/GlobalData.h"
#include "engine/scene/GameObject.h"
#include "engine/store/SqlitePrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "progression/CircleShaderController.h"
#include "progression/GuideManager.h"
#include "progression/GuideTalkLayer.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/WindowTest.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

class GuideWindow : public WindowTest {
protected:
    // The save is written here because the test opens the game only afterwards. A stored step of 1
    // starts the game past the intro story, with the secretary's box as the first thing shown.
    void SetUp() override {
        WindowTest::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be asked for
        // again before the save is touched.
        if (IsSkipped()) return;
        engine::SqlitePrefsStore save(options.savePath);
        save.SetInt("KELMAR2_guideStep", 1);
        save.Save();
    }

    static GuideManager& Guide() { return *GuideManager::Instance(); }
    static const engine::Graphic& Face(const engine::Button& button) { return *button.TargetGraphic(); }
    // A player taps the continue button once the secretary's box has come up.
    bool ClickContinue(engine::WindowedRun& run) {
        const auto& layer = *Guide().layer_xiaomishu->GetComponent<layer_xiaomishu_guide>();
        // The click is tried only if the box finished entering. A wait that times out makes the
        // whole call false, and the caller's assertion stops the test.
        return RunUntil(run, [&layer] { return !layer.IsEntering(); }) &&
               ClickOn(run, Face(*Guide().btn_goon_xiaomishu));
    }
};

TEST_F(GuideWindow, TheSpotlightSettlesOnTheFirstOrderAndAClickOnTheOverlayPlacesIt) {
    ASSERT_TRUE(OpenDesktopGame());
    ASSERT_TRUE(EnterMainScene(*run));
    ASSERT_NE(GuideManager::Instance(), nullptr);
    ASSERT_TRUE(Guide().IsSecretaryShowing());
    const auto& layer = *Guide().layer_xiaomishu->GetComponent<layer_xiaomishu_guide>();
    ASSERT_TRUE(RunUntil(*run, [&layer] { return !layer.IsEntering(); }));
    ASSERT_NE(Screenshot(*run, "tutorial_secretary.png"), nullptr);

    ASSERT_TRUE(ClickContinue(*run));
    // Both conditions are needed: the secretary was already showing at stage 1, so her box alone
    // would not prove that the tutorial had moved on.
    ASSERT_TRUE(RunUntil(*run, [] { return GlobalData::GuideStage() == 2 && Guide().IsSecretaryShowing(); }));
    ASSERT_TRUE(ClickContinue(*run));
    CircleShaderController& mask = *Guide().layer_mask;
    // The mask counts as settled once it is active and no longer holds a target. A picture taken
    // earlier could catch the spotlight on its way.
    ASSERT_TRUE(RunUntil(*run, [&mask] { return mask.GetGameObject().ActiveInHierarchy() && !mask.Target(); }));
    const engine::SurfaceHandle shot = Screenshot(*run, "tutorial_spotlight_order.png");
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    // A blank or single-coloured frame fails here, while small drawing differences do not matter.
    EXPECT_GE(testing_support::DistinctColours(shot.get()), 8u);

    // The click goes to the overlay's own image and not to the order beneath it. The waiting layer
    // then shows that the order was placed.
    ASSERT_TRUE(ClickOn(*run, *mask.GetComponent<engine::Image>()));
    ASSERT_TRUE(RunUntil(*run, [] { return Guide().layer_wait->ActiveInHierarchy(); }));
}

} // namespace
