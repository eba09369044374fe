/*
 * Plays a player's taps on the tutorial by waiting for the right moment, working out a screen
 * point and sending a tap there. The waits run on the session's frames, and each tap gets a
 * callback that plays a tenth of a second.
 */
#include "tests/support/GuideTaps.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "progression/CircleShaderController.h"
#include "progression/EventPenetrate.h"
#include "progression/GuideManager.h"
#include "progression/GuideTalkLayer.h"
#include "progression/SpotlightTarget.h"
#include "tests/support/GameSession.h"
#include "tests/support/HandFingertip.h"
#include "tests/support/ScreenTap.h"

#include <optional>

namespace testing_support {

namespace {

constexpr int kWaitFrames = 600; // ten seconds of play, well past any entrance or shrink

} // namespace

std::string TapTheSecretarysContinue(GameSession& game) {
    // The tutorial and the box's component must exist already: both are dereferenced unchecked,
    // and the wait covers just the box's appearance.
    const GuideManager& guide = *GuideManager::Instance();
    const auto& box = *guide.layer_xiaomishu->GetComponent<layer_xiaomishu_guide>();
    if (!game.RunUntil([&] { return guide.IsSecretaryShowing() && !box.IsEntering(); }, kWaitFrames))
        return "not shown";
    return TapOn(game.GetWorld(), *guide.btn_goon_xiaomishu->TargetGraphic(), [&game] { game.Play(0.1); });
}

bool TapTheSpotlightsHand(GameSession& game, CircleShaderController& mask) {
    const engine::GameObject& hand = mask.rt_hand_arraw->GetGameObject();
    std::optional<engine::Vector2> tip;
    const bool shown = game.RunUntil(
        [&] {
            // Worked out anew on each check. RunUntil returns at once when it succeeds, so the tap
            // uses the position from the current frame.
            tip = mask.GetGameObject().ActiveInHierarchy() && !mask.Target() ? DrawnFingertip(game.GetWorld(), hand)
                                                                             : std::nullopt;
            return tip.has_value();
        },
        kWaitFrames);
    if (shown) TapAt(game.GetWorld(), *tip, [&game] { game.Play(0.1); });
    return shown;
}

void TapTheOverlayFarFromItsHole(GameSession& game, const CircleShaderController& mask) {
    engine::Vector2 at{10, 10};
    const auto* filter = mask.GetComponent<EventPenetrate>();
    const auto hole = filter && filter->Target() ? SpotlightScreenCorners(*filter->Target()) : std::nullopt;
    if (hole) {
        const engine::Vector2 centre = SpotlightScreenRect(*hole).Center();
        // Picks the corner opposite the hole, ten units in from the edges of a 720 by 1280 screen:
        // a hole centred at (200, 900) gives (710, 10). Without a hole the tap stays at (10, 10).
        at = {centre.x < 360 ? 710.0f : 10.0f, centre.y < 640 ? 1270.0f : 10.0f};
    }
    TapAt(game.GetWorld(), at, [&game] { game.Play(0.1); });
}

} // namespace testing_support
