/*
 * Taps on things where a freshly built draw list puts them. An aimed tap finds a centre, asks the
 * event system's raycast what lies there, and presses only if the hit takes the same taps as the
 * target; otherwise it returns a text saying what stood in the way. TapOn hands both pointer
 * states straight to Process, while TapOnDrawn goes through TapAt, which posts them and runs the
 * caller's frames.
 */
#include "tests/support/ScreenTap.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/PointerHandlers.h"

#include <optional>

namespace testing_support {

namespace {

// Centre of the first item drawn from this graphic: a rect at (10, 20), 100 wide and 40 high,
// gives (60, 40).
std::optional<engine::Vector2> CentreOf(engine::World& world, const engine::Graphic& graphic) {
    for (const engine::DrawItem& item : engine::DrawList::Build(world).Items()) {
        if (item.source.Get() == &graphic)
            return engine::Vector2{item.rect.x + item.rect.width / 2, item.rect.y + item.rect.height / 2};
    }
    return std::nullopt;
}

// The hit is the graphic, something inside it, or another part of the thing that takes its taps (a figure's body
// over its tap area).
bool SameTaker(const engine::GameObject& hit, const engine::GameObject& aimed) {
    if (hit.GetTransform().IsChildOf(aimed.GetTransform())) return true;
    // A release handler is looked for only when the target has no click handler. Without either
    // the answer is no, so two things that both lack handlers do not pass as the same taker.
    const engine::GameObject* taker = engine::HandlerAbove<engine::PointerClickHandler>(&aimed);
    if (!taker) taker = engine::HandlerAbove<engine::PointerUpHandler>(&aimed);
    return taker && (taker == engine::HandlerAbove<engine::PointerClickHandler>(&hit) ||
                     taker == engine::HandlerAbove<engine::PointerUpHandler>(&hit));
}

// "canvas/wrap/blocker [page]": the path, then what shows inside it (a page's wrapper holds the page).
std::string PathOf(const engine::GameObject& object) {
    std::string path = object.Name();
    for (const engine::Transform* at = object.GetTransform().Parent(); at; at = at->Parent())
        path = at->GetGameObject().Name() + "/" + path;
    std::string inside;
    const engine::Transform& transform = object.GetTransform();
    for (std::size_t child = 0; child < transform.ChildCount(); ++child) {
        const engine::GameObject& shown = transform.GetChild(child).GetGameObject();
        // Lists direct children only, and of those just the ones active in themselves.
        if (shown.ActiveSelf()) inside += (inside.empty() ? "" : " ") + shown.Name();
    }
    return inside.empty() ? path : path + " [" + inside + "]";
}

// What stands in the way of a tap at `at` aimed at `aimed`: empty when the pointer lands on it there.
std::string InTheWay(engine::World& world, const std::optional<engine::Vector2>& at, const engine::GameObject& aimed) {
    // A world without an event system also answers "not drawn", so an empty answer proves that
    // both the point and the system exist; the callers dereference them on that ground.
    engine::EventSystem* events = world.FindSystem<engine::EventSystem>();
    if (!events || !at) return "not drawn";
    const engine::GameObject* hit = events->Raycast(*at);
    if (!hit) return "nothing hit";
    return SameTaker(*hit, aimed) ? "" : PathOf(*hit);
}

} // namespace

// Returns an empty text once tapped. `betweenFrames` must hold a function, as it is called without
// a check.
std::string TapOn(engine::World& world, const engine::Graphic& graphic, const std::function<void()>& betweenFrames) {
    const std::optional<engine::Vector2> at = CentreOf(world, graphic);
    std::string inTheWay = InTheWay(world, at, graphic.GetGameObject());
    if (!inTheWay.empty()) return inTheWay;
    engine::EventSystem& events = *world.FindSystem<engine::EventSystem>();
    events.Process(engine::PointerState{*at, true, false, true});
    betweenFrames();
    // Uses the point found before the press, even if `betweenFrames` has moved the graphic since.
    events.Process(engine::PointerState{*at, false, true, false});
    return "";
}

std::string TapOnDrawn(engine::World& world, const engine::GameObject& object, const std::function<void()>& frame) {
    const std::optional<engine::Vector2> at = DrawnCentre(world, object);
    std::string inTheWay = InTheWay(world, at, object);
    if (inTheWay.empty()) TapAt(world, *at, frame);
    return inTheWay;
}

// Both states are queued before the first of the two frames runs. Without an event system nothing
// is posted and no frame runs. It does not look at what lies under the point; TapOnDrawn does that
// before calling.
void TapAt(engine::World& world, engine::Vector2 at, const std::function<void()>& frame) {
    engine::EventSystem* events = world.FindSystem<engine::EventSystem>();
    if (!events) return;
    events->Post(engine::PointerState{at, true, false, true});
    events->Post(engine::PointerState{at, false, true, false});
    frame();
    frame();
}

// Builds the draw list anew at each call, so the centre follows an object that has moved.
std::optional<engine::Vector2> DrawnCentre(engine::World& world, const engine::GameObject& object) {
    const auto box = engine::DrawnBounds(engine::DrawList::Build(world), object);
    return box ? std::optional(box->Center()) : std::nullopt;
}

} // namespace testing_support
