#pragma once
// HeadlessPlayer: the player of a run without a window, who taps as a person does: a press and, a frame later, a
// release at a point of the screen, given to the event system as the window's pointer would be (EventSystem::Post),
// so that whatever is drawn on top there takes it.
// - Taps the loading screen's start button, at its drawn centre, as soon as it may be tapped.
// - Follows the tutorial, one tap a second at most: the intro's skip, the secretary's continue button once her box
//   has come up, the rival's, and, once the spotlight has settled, the point the hand's fingertip is drawn at, as a
//   new player taps where the hand points.
// - Every `reportSeconds` of game time logs a progress line with the scene shown and the coins.
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Button;
class GameObject;
} // namespace engine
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
    // The dialogue's button to tap now, or null while its box is coming up.
    static const engine::GameObject* DialogueAim(const GuideManager& guide);
    // The button's face or the drawn centre of the object; false when it is not on the screen.
    bool TapOn(const engine::GameObject& aim);
    void TapAt(engine::Vector2 at);

    double reportSeconds;
    double nextReport;
    double nextTap = 0;
};
