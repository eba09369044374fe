/*
 * Darkens an overlay except for a round hole that closes in on a target. Aim, reached through
 * either ChangeTarget method, works out the target's circle and opens the hole wide; Update then
 * shrinks it frame by frame, and the hook set in Awake draws it from _center and _slider. Once the
 * shrinking settles, the hand appears and Target_ is cleared, which idles Update until the next
 * Aim.
 */
#include "progression/CircleShaderController.h"

#include "engine/math/SmoothDamp.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteFrameAnimation.h"
#include "progression/EventPenetrate.h"
#include "progression/SpotlightTarget.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int kRingSegments = 64;

float Distance(engine::Vector2 a, engine::Vector2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The overlay's darkness: its whole rect without a hole, otherwise a ring from the hole out past every corner.
void DrawRing(const engine::Graphic& graphic, engine::Mesh& mesh, engine::Vector2 centre, float hole, float outer) {
    const engine::Color color = graphic.GetColor();
    if (hole <= 0) {
        const engine::Rect rect = graphic.Rect().GetRect();
        mesh.AddRect(rect.Min(), rect.Max(), color);
        return;
    }
    for (int i = 0; i < kRingSegments; ++i) {
        const float a0 = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kRingSegments;
        // The last segment, i = 63, ends at 64/64 of the full turn, which closes the ring.
        const float a1 = 2 * std::numbers::pi_v<float> * static_cast<float>(i + 1) / kRingSegments;
        const auto at = [&](float angle, float r) {
            return engine::UiVertex{{centre.x + std::cos(angle) * r, centre.y + std::sin(angle) * r}, color, {}};
        };
        // The corners run around the quad's edge: inner, outer, outer, inner.
        mesh.AddQuad({at(a0, hole), at(a0, outer), at(a1, outer), at(a1, hole)});
    }
}

} // namespace

void CircleShaderController::Describe(engine::ComponentFields<CircleShaderController>& fields) {
    fields.Bind("rt_hand_arraw", &CircleShaderController::rt_hand_arraw)
        .Bind("hand_arraw", &CircleShaderController::hand_arraw);
}

void CircleShaderController::Awake() {
    ev = GetComponent<EventPenetrate>();
    graphic = GetComponent<engine::Graphic>();
    if (graphic) {
        graphic->SetPopulateHook([this](const engine::Graphic& drawn, engine::Mesh& mesh) {
            DrawRing(drawn, mesh, _center, _slider, CoveringRadius() + 1);
        });
    }
    SetHandShown(false);
}

void CircleShaderController::ChangeTarget_2d(engine::GameObject* target, int) {
    Aim(target, EventPenetrate::SceneTarget);
}

void CircleShaderController::ChangeTarget_ui(engine::GameObject* target, int) {
    Aim(target, EventPenetrate::UiTarget);
}

void CircleShaderController::Aim(engine::GameObject* target, int filterType) {
    Target_ = target;
    if (ev) ev->SetTargetImage(target, filterType);
    const auto corners = SpotlightCornersIn(GetGameObject(), target);
    if (!corners) {
        // A target without corners stops any shrinking in progress; the hole stays as last drawn.
        Target_ = nullptr;
        return;
    }
    const ScreenCorners& local = *corners;
    // Half the diagonal, so that the circle passes through the target's corners: a target of 60 by
    // 80 has a diagonal of 100 and a radius of 50.
    _radius = Distance(local[0], local[2]) / 2;
    _center = SpotlightCentre(local);
    // Needs the new _center, from which CoveringRadius measures. With 50 left from the last target
    // and 600 needed to cover the overlay, the hole starts at 600, so the darkness closes in from
    // outside the corners.
    _currentRadius = std::max(_currentRadius, CoveringRadius());
    // Speed left from an interrupted shrink would otherwise carry over into this one.
    _shrinkVelocity = 0;
    _slider = _currentRadius;
    if (rt_hand_arraw) {
        // _center is in this object's local space, while the hand is placed by world position.
        const engine::Vector3 at = GetGameObject().GetTransform().TransformPoint({_center.x, _center.y, 0});
        rt_hand_arraw->GetGameObject().GetTransform().SetPosition(at);
    }
    SetHandShown(false);
}

void CircleShaderController::Reset() {
    Target_ = nullptr;
    // A hole of 0 makes DrawRing fill the whole rect. _currentRadius is left alone, since the next
    // Aim raises it as far as needed.
    _slider = 0;
    if (hand_arraw) hand_arraw->Stop();
}

// The distance from _center to the farthest corner. For a rect of 200 by 100 around the origin and
// a centre at (50, 0), the left corners are farthest, at about 158. Without a RectTransform it is
// 0.
float CircleShaderController::CoveringRadius() const {
    const engine::RectTransform* own = engine::RectTransform::Of(GetGameObject());
    if (!own) return 0;
    const engine::Rect rect = own->GetRect();
    const engine::Vector2 corners[4] = {
        rect.Min(), {rect.x, rect.y + rect.height}, rect.Max(), {rect.x + rect.width, rect.y}};
    float widest = 0;
    for (const engine::Vector2& corner : corners)
        widest = std::max(widest, Distance(corner, _center));
    return widest;
}

void CircleShaderController::Update() {
    if (!Target_) return;
    const auto dt = static_cast<float>(GetWorld().GetTime().DeltaTime());
    const float next = engine::SmoothDamp(_currentRadius, _radius, _shrinkVelocity, ShrinkTime, dt);
    // Tests the step made in this frame, not the distance left to _radius; the last tiny step is
    // not applied.
    if (std::abs(next - _currentRadius) < SettleEpsilon) {
        Target_ = nullptr;
        SetHandShown(true);
        if (hand_arraw) hand_arraw->Play();
        return;
    }
    // _currentRadius carries the animation from frame to frame, and _slider is the hole actually
    // drawn, which Reset can close on its own.
    _currentRadius = next;
    _slider = next;
}

void CircleShaderController::SetHandShown(bool shown) {
    if (rt_hand_arraw) rt_hand_arraw->GetGameObject().SetActive(shown);
}
