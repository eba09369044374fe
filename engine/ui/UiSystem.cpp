#include "engine/ui/UiSystem.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutController.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace engine {

UiLayoutSystem::UiLayoutSystem(World& world) : world(world) {}

void UiLayoutSystem::Tick(const Time&) {
    LayoutAll(world);
}

namespace {

struct Found {
    LayoutController* controller;
    int depth;
};

int Depth(const GameObject& object) {
    int depth = 0;
    for (const Transform* above = object.GetTransform().Parent(); above; above = above->Parent())
        ++depth;
    return depth;
}

} // namespace

void UiLayoutSystem::LayoutAll(World& world) {
    // Parents before children, found from the list of controllers rather than by walking the scene: an
    // ancestor is always less deep than its descendants, and unrelated controllers do not touch each other.
    std::vector<Found> fitters;
    std::vector<Found> groups;
    for (LayoutController* controller : LayoutController::All()) {
        const GameObject& object = controller->GetGameObject();
        if (&object.GetWorld() != &world || !controller->Enabled() || !object.ActiveInHierarchy()) continue;
        const Scene& scene = object.GetScene();
        if (&scene != &world.ActiveScene() && &scene != &world.KeptScene()) continue;
        (controller->Role() == UiRole::Fitter ? fitters : groups).push_back({controller, Depth(object)});
    }
    // Fitters run after the fitters below them, groups before the groups below them.
    std::ranges::stable_sort(fitters, std::greater{}, &Found::depth);
    std::ranges::stable_sort(groups, std::less{}, &Found::depth);
    for (int axis : {0, 1}) {
        for (const Found& fitter : fitters)
            fitter.controller->LayoutAxis(axis);
        for (const Found& group : groups)
            group.controller->LayoutAxis(axis);
    }
}

EventSystem& InstallUi(World& world, PointerSource pointer) {
    world.AddSystem<UiLayoutSystem>(SystemPhase::AfterLateUpdate, world);
    return world.AddSystem<EventSystem>(SystemPhase::Input, world, std::move(pointer));
}

} // namespace engine
