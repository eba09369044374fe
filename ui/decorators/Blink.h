#pragma once
// Blink: a character's eyes close for 0.2 s of game time, then open, every time_blink_span seconds it has spent
// on screen (unscaled); each blink draws the next span, 2 to 6 s. The first comes after 6 s.
// - Only a character with an armature and an "eye" slot (its RoleArmatureInfo) blinks; off screen (its
//   RoleInScreen) the count waits where it is, the blink resting until the character comes into view.
// - Pause stops the character's skeletal animation and every tween on its transform; Play resumes both.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Armature;
class Time;
template <class T> class ComponentFields;
} // namespace engine

class RoleArmatureInfo;
class RoleInScreen;

class Blink : public engine::Behaviour {
public:
    static constexpr float ClosedSeconds = 0.2f;
    static constexpr float MinSpan = 2;
    static constexpr float MaxSpan = 6;

    float time_blink = 0;
    float time_blink_span = 6;

    void Pause();
    void Play();

    static void Describe(engine::ComponentFields<Blink>& fields);

protected:
    void Start() override;
    void Update() override;

private:
    // Found once: every figure on the floors asks for them each frame.
    engine::Ref<RoleArmatureInfo> info;
    engine::Ref<RoleInScreen> gate;
    // The world's clock: the world outlives its objects.
    const engine::Time* clock = nullptr;

    engine::Armature* Body() const;
    RoleArmatureInfo* Eyes() const;
    bool OnScreen() const;
    void ShowEye(bool open);
};
