#pragma once
// HeadlessPlayer: the player of a run without a window.
// - Taps the loading screen's start button as soon as it may be tapped.
// - Follows the tutorial as a person would, one tap a second at most: it skips the intro, taps the secretary's
//   continue button and the rival's, and taps the spotlight once it has settled: the button in its hole, or the
//   overlay over a scene object.
// - Every `reportSeconds` of game time logs a progress line with the scene shown and the coins.
#include "engine/scene/Behaviour.h"

namespace engine {
class Button;
}
class GuideManager;

class HeadlessPlayer : public engine::Behaviour {
public:
    explicit HeadlessPlayer(double reportSeconds);

protected:
    void Update() override;

private:
    void TapStartWhenReady();
    void FollowTheTutorial();
    void Report() const;
    static engine::Button* SpotlitButton(const GuideManager& guide);

    double reportSeconds;
    double nextReport;
    double nextTutorialTap = 0;
};
