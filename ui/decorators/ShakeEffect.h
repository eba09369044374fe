#pragma once
// The shaking decorators, which differ only in their shake (Motion):
// - ShakeEffect: PlayEffect rocks its object about z for ever (1.5 s shakes back and forth); StopEffect stops it
//   unrotated.
// - RotationShake: rocks its object about z for ever from the start (1 s shakes, wilder turns).
// - ShakeCamera: shakes its object's position once from the start, 1 s, fading out.
#include "engine/scene/Behaviour.h"
#include "ui/decorators/LoopingMotion.h"

class ShakeEffect : public engine::Behaviour {
public:
    static constexpr LoopingMotion::ShakeMotion Motion{true, 1.5f, {{0, 0, 60}, 10, 90, false, false}, true};

    void PlayEffect();
    void StopEffect();
};

// Shakes its object with `Motion` once it starts.
template <const LoopingMotion::ShakeMotion& Motion> class ShakeAtStart : public engine::Behaviour {
protected:
    void Start() override { LoopingMotion::Shake(GetTransform(), Motion); }
};

inline constexpr LoopingMotion::ShakeMotion RotationShakeMotion{true, 1, {{10, 10, 10}, 10, 180, false, false}, true};
inline constexpr LoopingMotion::ShakeMotion ShakeCameraMotion{false, 1, {{3, 3, 0}, 10, 90, true, false}, false};

class RotationShake : public ShakeAtStart<RotationShakeMotion> {};
class ShakeCamera : public ShakeAtStart<ShakeCameraMotion> {};
