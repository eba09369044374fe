/*
 * Helps the interface with screen shape, touches, coordinates and scrolling. The overloads without
 * a size or point look up the current canvas or event system and pass what they find to the
 * overload that decides. CenterOnItem builds on the rest: it lays the list out, measures the item
 * and the viewport in one space, then starts a tween that moves the scroll rect after the call has
 * returned.
 */
#include "core/GeneralUtils.h"

#include "economy/CameraManager.h"
#include "engine/components/TweenSystem.h"
#include "engine/render2d/Camera.h"
#include "engine/render2d/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>

namespace {

constexpr float kCenterOnItemSeconds = 1.0f;
constexpr float kPadAspect = 0.7f;

const engine::EventSystem* CurrentEventSystem() {
    return engine::World::HasCurrent() ? engine::World::Current().FindSystem<engine::EventSystem>() : nullptr;
}

// The first canvas found is a root one: parents are searched before their children.
engine::Vector2 InterfaceScreenSize() {
    const engine::Canvas* canvas =
        engine::World::HasCurrent() ? engine::World::Current().FindObjectOfType<engine::Canvas>() : nullptr;
    return canvas ? canvas->ScreenSize() : engine::Canvas::kDesignScreen;
}

// The normalised position on one axis that brings the item's centre onto the viewport's; an axis whose content
// fits the viewport has nothing to scroll.
float CenteredPosition(float current, float viewCentre, float itemCentre, float contentSize, float viewSize) {
    // Also keeps the division below from meeting a zero or negative scroll range.
    if (contentSize <= viewSize) return current;
    // The distance between the centres is turned into a share of the scrollable length. With
    // current 0.5, the view centre at 0, the item at -100, content 900 and view 500, the result is
    // 0.5 - 100 / 400 = 0.25. An item at -300 would give -0.25 and is clamped to 0, the end of the
    // content.
    return std::clamp(current - (viewCentre - itemCentre) / (contentSize - viewSize), 0.0f, 1.0f);
}

} // namespace

bool GeneralUtils::IsiPhoneX(engine::Vector2 screenSize) {
    const int width = static_cast<int>(screenSize.x);
    const int height = static_cast<int>(screenSize.y);
    // The whole-number division is what sets the limit at twice the width: 1080 x 2160 gives 2 and
    // passes, 1080 x 1920 gives 1 and does not. The width test comes first so that a zero width is
    // never divided by.
    return width > 0 && height / width > 1;
}

bool GeneralUtils::IsiPhoneX() {
    return IsiPhoneX(InterfaceScreenSize());
}

bool GeneralUtils::IsPad(engine::Vector2 screenSize) {
    // 1536 x 2048 gives 0.75 and counts as wide; 1080 x 1920 gives about 0.56 and does not. A
    // height of 0 reads as not wide.
    return screenSize.y > 0 && screenSize.x / screenSize.y > kPadAspect;
}

bool GeneralUtils::IsPad() {
    return IsPad(InterfaceScreenSize());
}

bool GeneralUtils::IsTouchUI() {
    const engine::EventSystem* events = CurrentEventSystem();
    return events && IsTouchUI(events->PointerPosition());
}

// The top-most hit decides, as it does where the tap goes: screen canvases draw over the world, so something of
// the world on top means no interface there.
bool GeneralUtils::IsTouchUI(engine::Vector2 screenPoint) {
    const engine::EventSystem* events = CurrentEventSystem();
    return events && events->IsPointerOverUI(screenPoint);
}

std::optional<engine::Vector2> GeneralUtils::WorldToCanvasPos(const engine::RectTransform& canvas,
                                                              engine::Vector3 world) {
    return canvas.ScreenToLocal({world.x, world.y});
}

std::optional<engine::Vector2> GeneralUtils::WorldToCanvasPos(const engine::RectTransform& canvas,
                                                              engine::Vector3 world, bool is2d) {
    // Depth is dropped in both modes, since x and y are read as a screen point. With is2d the
    // camera first turns that point into a world position; otherwise it goes to the canvas
    // transform as it is.
    engine::Vector3 onCanvas{world.x, world.y, 0};
    if (is2d) {
        const CameraManager* cameras = CameraManager::Instance();
        // Two things can be absent, the manager and its camera, and either one ends in an empty
        // result.
        const engine::Camera* camera = cameras ? cameras->CurCamera.Get() : nullptr;
        if (!camera) return std::nullopt;
        onCanvas = camera->ScreenToWorld({world.x, world.y});
    }
    const engine::Vector3 local = canvas.GetTransform().InverseTransformPoint(onCanvas);
    return engine::Vector2{local.x, local.y};
}

void GeneralUtils::ResetVelocity2D(engine::GameObject& target) {
    if (auto* body = target.GetComponent<engine::Rigidbody2D>()) body->SetVelocity({0, 0});
}

engine::Vector3 GeneralUtils::GetWidgetWorldPoint(const engine::RectTransform& target) {
    const engine::Vector2 pivot = target.Pivot();
    const engine::Vector2 size = target.Size();
    const engine::Vector3 local = target.GetTransform().LocalPosition();
    // The local position is where the pivot stands in the parent's space, so the centre lies (0.5
    // - pivot) sizes away. With position (10, 20), pivot (0, 1) and size 200 x 100 it is (110,
    // -30).
    const engine::Vector3 centre{local.x + (0.5f - pivot.x) * size.x, local.y + (0.5f - pivot.y) * size.y, local.z};
    const engine::Transform* parent = target.GetTransform().Parent();
    // Without a parent the local position is already the world position.
    return parent ? parent->TransformPoint(centre) : centre;
}

engine::Vector3 GeneralUtils::GetWorldPointInWidget(const engine::RectTransform& target, engine::Vector3 worldPoint) {
    return target.GetTransform().InverseTransformPoint(worldPoint);
}

void GeneralUtils::CenterOnItem(engine::ScrollRect& scrollRect, const engine::RectTransform& viewPointTransform,
                                const engine::RectTransform& contentTransform, const engine::RectTransform& target,
                                std::function<void()> completeCallback) {
    // A list opened this frame has not been laid out yet: its rows would all stand at its top.
    const engine::GameObject& list = contentTransform.GetGameObject();
    if (auto* fitter = list.GetComponent<engine::ContentSizeFitter>()) fitter->FitNow();
    if (auto* group = list.GetComponent<engine::LayoutGroup>()) group->LayoutNow();
    const engine::Transform& scroll = scrollRect.GetTransform();
    // Both centres are brought into the scroll rect's space, so that their difference is in one
    // unit whatever their own parents are.
    const engine::Vector3 item = scroll.InverseTransformPoint(GetWidgetWorldPoint(target));
    const engine::Vector3 view = scroll.InverseTransformPoint(GetWidgetWorldPoint(viewPointTransform));
    const engine::Vector2 content = contentTransform.Size();
    const engine::Vector2 viewport = viewPointTransform.Size();
    const engine::Vector2 now = scrollRect.NormalizedPosition();
    const engine::Vector2 end{CenteredPosition(now.x, view.x, item.x, content.x, viewport.x),
                              CenteredPosition(now.y, view.y, item.y, content.y, viewport.y)};

    // The two functions below run during later frames, when the reference parameter is out of
    // scope, so each carries its own copy of this Ref.
    engine::Ref<engine::ScrollRect> scrolled(&scrollRect);
    const engine::Property<engine::Vector2> position{
        engine::TweenKey(scrollRect), [scrolled] { return scrolled->NormalizedPosition(); },
        [scrolled](const engine::Vector2& value) { scrolled->SetNormalizedPosition(value); }};
    auto tween = engine::Tweens().To(position, end, kCenterOnItemSeconds).SetUpdate(true);
    // An empty callback is not attached, because calling an empty std::function throws.
    if (completeCallback) tween.OnComplete(std::move(completeCallback));
}
