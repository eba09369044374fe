#pragma once
// CircleShaderController: the tutorial's spotlight, a dark overlay with a round hole over one object.
// - Aiming (ChangeTarget_2d / ChangeTarget_ui) opens the hole wide enough to uncover the whole overlay, never
//   narrower than where the last shrink ended, then shrinks it smoothly (0.3 s spring, scaled time) onto the
//   circle through the target's corners; when it settles the target is cleared and the pointing hand shows at
//   the centre. Touches are filtered by the EventPenetrate beside it, aimed at the same target.
// - Reset darkens the whole overlay (no hole) and stops the hand; the filter keeps its target.
// - Centre and radius (the "_Center" and "_Slider" of the mask) are in the overlay's own rect space; the
//   overlay's graphic is drawn as the darkened ring around them. A target with no place on the screen leaves
//   the overlay dark.
// - The overlay must be a full-screen interface rect with a graphic. Main thread only.
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <array>

namespace engine {
template <class T> class ComponentFields;
class GameObject;
class Graphic;
class RectTransform;
class SpriteFrameAnimation;
} // namespace engine

class EventPenetrate;

class CircleShaderController : public engine::Behaviour {
public:
    static constexpr float ShrinkTime = 0.3f;
    // Closer than this (overlay units) between two frames counts as settled.
    static constexpr float SettleEpsilon = 0.01f;

    engine::Ref<engine::RectTransform> rt_hand_arraw;
    engine::Ref<engine::SpriteFrameAnimation> hand_arraw;

    // dir is not used; callers pass 1.
    void ChangeTarget_2d(engine::GameObject* target, int dir = 1);
    void ChangeTarget_ui(engine::GameObject* target, int dir = 1);
    void Reset();

    engine::GameObject* Target() const { return Target_.Get(); }
    engine::Vector2 Center() const { return _center; }
    float Slider() const { return _slider; }
    float Radius() const { return _radius; }
    float CurrentRadius() const { return _currentRadius; }

    static void Describe(engine::ComponentFields<CircleShaderController>& fields);

protected:
    void Awake() override;
    void Update() override;

private:
    void Aim(engine::GameObject* target, int filterType);
    // The smallest radius around the centre that uncovers every corner of the overlay.
    float CoveringRadius() const;
    void SetHandShown(bool shown);

    engine::Ref<engine::GameObject> Target_;
    engine::Ref<EventPenetrate> ev;
    engine::Ref<engine::Graphic> graphic;
    engine::Vector2 _center;
    float _radius = 0;
    float _slider = 0;
    float _currentRadius = 0;
    float _shrinkVelocity = 0;
};
