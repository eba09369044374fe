/*
 * Builds the body as a scene object with an armature, a sorting updater and a child point for the
 * payments. The parts are held as Refs and tested before they are driven, so calls made after the
 * object has gone do nothing. The frame-event connection lives as long as the body and is cut in
 * Recycle.
 */
#include "sidegames/BraxilFigure.h"

#include "engine/components/ArmatureComponent.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "floor/AutoUpdateSortingOrder.h"

namespace {
constexpr float kCentreHeight = 0.6f; // world units above his feet
constexpr const char* kStartEvent = "start";
} // namespace

BraxilFigure::BraxilFigure(engine::World& world) {
    engine::GameObject& made = world.CreateGameObject(Figure);
    object = made;
    engine::ArmatureComponent& armature = made.AddComponent<engine::ArmatureComponent>();
    armature.SetSortingLayerName("2D");
    // A failed build is only logged; the object is still completed with its sorting and centre
    // point.
    if (!armature.GetArmature().Build(Figure)) engine::Log::Warn("BraxilFigure: no figure \"{}\"", Figure);
    body = armature;
    made.AddComponent<AutoUpdateSortingOrder>();
    engine::GameObject& point = world.CreateGameObject("centos_pos", &made.GetTransform());
    point.GetTransform().SetLocalPosition({0, kCentreHeight, 0});
    centre = point;
}

BraxilFigure::~BraxilFigure() {
    Recycle();
}

engine::GameObject* BraxilFigure::Object() {
    return object.Get();
}

engine::GameObject* BraxilFigure::CentrePoint() {
    return centre.Get();
}

void BraxilFigure::Place(engine::Transform& layer, const engine::Transform& spot) {
    if (!object) return;
    // The parent is set first, since the world position given next has to be worked out under the
    // new layer.
    object->GetTransform().SetParent(&layer, false);
    object->GetTransform().SetPosition(spot.Position());
}

void BraxilFigure::PlayAnimation(const std::string& name) {
    if (body) body->GetArmature().Play(name);
}

void BraxilFigure::StopAnimation() {
    if (body) body->GetArmature().Stop();
}

bool BraxilFigure::AnimationIsPlaying() const {
    return body && body->GetArmature().IsPlaying();
}

void BraxilFigure::SetFrameAction(std::function<void()> action) {
    if (!body) return;
    // Only frame events named "start" reach the action, and an empty action is skipped.
    frameEvents = body->GetArmature().Subscribe(engine::ArmatureEventType::FrameEvent,
                                                [action = std::move(action)](const engine::ArmatureEvent& event) {
                                                    if (event.name == kStartEvent && action) action();
                                                });
}

// May run twice, from the owner and again from the destructor; the cleared Ref makes the second
// run skip the destroy. Events are cut first, so the action cannot fire for a body being
// destroyed.
void BraxilFigure::Recycle() {
    frameEvents.Disconnect();
    if (object) object->GetWorld().Destroy(*object);
    object = nullptr;
}
