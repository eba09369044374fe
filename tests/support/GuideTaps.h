#pragma once
// GuideTaps: a player's taps on what the tutorial shows, in the headless game, through the real pointer path:
// the secretary's continue button once her box has come up, the point where a settled spotlight's hand shows its
// fingertip, and the overlay's far corner (what lies there takes the tap, as on a screen).
#include <string>

class CircleShaderController;
class GameSession;

namespace testing_support {

// What stood in the way of the continue button, empty when it was tapped; "not shown" when her box never came up.
std::string TapTheSecretarysContinue(GameSession& game);
// False when the spotlight never settled with its hand drawn.
bool TapTheSpotlightsHand(GameSession& game, CircleShaderController& mask);
// A tap on the dark overlay as far from its hole as the screen goes, whatever lies there.
void TapTheOverlayFarFromItsHole(GameSession& game, const CircleShaderController& mask);

} // namespace testing_support
