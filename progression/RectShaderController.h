#pragma once
// RectShaderController: the spotlight's rectangular variant, a dark overlay with a box-shaped hole.
// - Aiming opens the hole at a start size (640 x 1136 for a scene target, the interface's reference size for an
//   interface target) centred on the target, then each frame the width and height ease separately (0.3 s spring,
//   scaled time) onto the target's size. Unlike the round spotlight it keeps its target: it never settles.
// - Touches are filtered by the EventPenetrate beside it, aimed at the same target.
// - Reset darkens the whole overlay (size 0: no hole); the filter keeps its target.
// - Centre and sizes (the "_Center", "_RectWidth" and "_RectHeight" of the mask) are in the overlay's own rect
//   space. The overlay must be a full-screen interface rect with a graphic. Main thread only.
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
template <class T> class ComponentFields;
class GameObject;
class Graphic;
} // namespace engine

class EventPenetrate;

class RectShaderController : public engine::Behaviour {
public:
    static constexpr float ShrinkTime = 0.3f;
    static constexpr engine::Vector2 SceneStartSize{640, 1136};
    // A change smaller than this (overlay units) is not written to the mask.
    static constexpr float WriteEpsilon = 0.01f;

    void ChangeTarget_2d(engine::GameObject* target, int dir = 1);
    void ChangeTarget_ui(engine::GameObject* target, int dir = 1);
    void Reset();

    engine::GameObject* Target() const { return Target_.Get(); }
    engine::Vector2 Center() const { return _center; }
    // The hole's target size and the size the mask shows now.
    engine::Vector2 RectSize() const { return {_rect_width, _rect_height}; }
    engine::Vector2 ShownSize() const { return {_cur_rect_width, _cur_rect_height}; }

    static void Describe(engine::ComponentFields<RectShaderController>& fields);

protected:
    void Awake() override;
    void Update() override;

private:
    void Aim(engine::GameObject* target, int filterType, engine::Vector2 startSize);

    engine::Ref<engine::GameObject> Target_;
    engine::Ref<EventPenetrate> ev;
    engine::Ref<engine::Graphic> graphic;
    engine::Vector2 _center;
    float _rect_width = 0;
    float _rect_height = 0;
    float _cur_rect_width = 0;
    float _cur_rect_height = 0;
    float _shrinkVelocity_x = 0;
    float _shrinkVelocity_y = 0;
};
