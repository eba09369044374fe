/*
 * Darkens an overlay except for a box around a target, and shrinks that box from a large start
 * size down to the target. Both ChangeTarget methods lead to Aim, which measures the target once,
 * so the box does not follow a target that moves later. Update then eases the current size, and
 * the draw hook set in Awake reads the centre and size whenever the mesh is filled.
 */
#include "progression/RectShaderController.h"

#include "engine/math/SmoothDamp.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "progression/EventPenetrate.h"
#include "progression/SpotlightTarget.h"

#include <algorithm>
#include <cmath>

namespace {

// The overlay's darkness: its whole rect without a hole, otherwise the four bands around the box.
void DrawFrame(const engine::Graphic& graphic, engine::Mesh& mesh, engine::Vector2 centre, engine::Vector2 size) {
    const engine::Color color = graphic.GetColor();
    const engine::Rect rect = graphic.Rect().GetRect();
    if (size.x <= 0 || size.y <= 0) {
        mesh.AddRect(rect.Min(), rect.Max(), color);
        return;
    }
    // The box is cut to the overlay: with a rect from -360 to 360 and a box 1000 wide at centre 0,
    // left and right become -360 and 360 and the side bands have no width.
    const float left = std::max(rect.x, centre.x - size.x / 2);
    const float right = std::min(rect.x + rect.width, centre.x + size.x / 2);
    const float bottom = std::max(rect.y, centre.y - size.y / 2);
    const float top = std::min(rect.y + rect.height, centre.y + size.y / 2);
    // The lower and upper bands take the full width and the side bands only the height between
    // them, so they do not overlap; a translucent colour would look darker where two met.
    mesh.AddRect(rect.Min(), {rect.x + rect.width, bottom}, color);
    mesh.AddRect({rect.x, top}, rect.Max(), color);
    mesh.AddRect({rect.x, bottom}, {left, top}, color);
    mesh.AddRect({right, bottom}, {rect.x + rect.width, top}, color);
}

engine::Vector2 InterfaceReferenceSize(const engine::GameObject& overlay) {
    const engine::CanvasScaler* scaler = overlay.GetComponentInParent<engine::CanvasScaler>();
    return scaler ? scaler->ReferenceResolution() : engine::Vector2{720, 1280};
}

} // namespace

void RectShaderController::Describe(engine::ComponentFields<RectShaderController>&) {}

void RectShaderController::Awake() {
    ev = GetComponent<EventPenetrate>();
    graphic = GetComponent<engine::Graphic>();
    if (graphic)
        graphic->SetPopulateHook(
            [this](const engine::Graphic& drawn, engine::Mesh& mesh) { DrawFrame(drawn, mesh, _center, ShownSize()); });
}

void RectShaderController::ChangeTarget_2d(engine::GameObject* target, int) {
    Aim(target, EventPenetrate::SceneTarget, SceneStartSize);
}

void RectShaderController::ChangeTarget_ui(engine::GameObject* target, int) {
    Aim(target, EventPenetrate::UiTarget, InterfaceReferenceSize(GetGameObject()));
}

void RectShaderController::Aim(engine::GameObject* target, int filterType, engine::Vector2 startSize) {
    Target_ = target;
    if (ev) ev->SetTargetImage(target, filterType);
    const auto corners = SpotlightCornersIn(GetGameObject(), target);
    // A target that cannot be measured is dropped, so Update does not go on shrinking towards the
    // size of the one before.
    if (!corners) {
        Target_ = nullptr;
        return;
    }
    const ScreenCorners& local = *corners;
    // Corners 0 and 3 span the width, 0 and 1 the height; the absolute value keeps a mirrored
    // target's size positive.
    _rect_width = std::abs(local[3].x - local[0].x);
    _rect_height = std::abs(local[1].y - local[0].y);
    _center = SpotlightCentre(local);
    _cur_rect_width = startSize.x;
    _cur_rect_height = startSize.y;
    // Speed left over from the last target would otherwise carry into the new shrink.
    _shrinkVelocity_x = 0;
    _shrinkVelocity_y = 0;
}

// Without a target Update returns at once, so the size stays 0 until the next Aim.
void RectShaderController::Reset() {
    Target_ = nullptr;
    _cur_rect_width = 0;
    _cur_rect_height = 0;
}

void RectShaderController::Update() {
    if (!Target_) return;
    const auto dt = static_cast<float>(GetWorld().GetTime().DeltaTime());
    const float width = engine::SmoothDamp(_cur_rect_width, _rect_width, _shrinkVelocity_x, ShrinkTime, dt);
    const float height = engine::SmoothDamp(_cur_rect_height, _rect_height, _shrinkVelocity_y, ShrinkTime, dt);
    // Steps this small are not written, so the box may come to rest a little off the target's
    // size; while either side still moves enough, both are written.
    if (std::abs(width - _cur_rect_width) < WriteEpsilon && std::abs(height - _cur_rect_height) < WriteEpsilon) return;
    _cur_rect_width = width;
    _cur_rect_height = height;
}
