#include "engine/ui/UiSystem.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutController.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

UiLayoutSystem::UiLayoutSystem(World& world) : world(world) {}

void UiLayoutSystem::Tick(const Time&) {
    Layout();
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

std::vector<LayoutController*> ControllersOf(const std::vector<Found>& found) {
    std::vector<LayoutController*> controllers;
    controllers.reserve(found.size());
    for (const Found& f : found)
        controllers.push_back(f.controller);
    return controllers;
}

bool TakesPart(const LayoutController& controller, const World& world) {
    const GameObject& object = controller.GetGameObject();
    if (&object.GetWorld() != &world || !controller.Enabled() || !object.ActiveInHierarchy()) return false;
    const Scene& scene = object.GetScene();
    return &scene == &world.ActiveScene() || &scene == &world.KeptScene();
}

void KeepTakingPart(const std::vector<LayoutController*>& from, const World& world,
                    std::vector<LayoutController*>& into) {
    into.clear();
    for (LayoutController* controller : from) {
        if (TakesPart(*controller, world)) into.push_back(controller);
    }
}

} // namespace

// Depths change only with a new parent, and the list only when a controller is made or ends, so it is
// sorted again only then.
void UiLayoutSystem::PassOrder::Refresh() {
    const std::uint64_t list = LayoutController::ListVersion();
    const std::uint64_t parenting = Transform::ParentingVersion();
    if (built && list == listVersion && parenting == parentingVersion) return;
    std::vector<Found> foundFitters;
    std::vector<Found> foundGroups;
    for (LayoutController* controller : LayoutController::All()) {
        const Found found{controller, Depth(controller->GetGameObject())};
        (controller->Role() == UiRole::Fitter ? foundFitters : foundGroups).push_back(found);
    }
    // Fitters run after the fitters below them, groups before the groups below them.
    std::ranges::stable_sort(foundFitters, std::greater{}, &Found::depth);
    std::ranges::stable_sort(foundGroups, std::less{}, &Found::depth);
    fitters = ControllersOf(foundFitters);
    groups = ControllersOf(foundGroups);
    listVersion = list;
    parentingVersion = parenting;
    built = true;
}

UiLayoutSystem& UiLayoutSystem::Of(World& world) {
    if (UiLayoutSystem* pass = world.FindSystem<UiLayoutSystem>()) return *pass;
    return world.AddSystem<UiLayoutSystem>(SystemPhase::AfterLateUpdate, world);
}

void UiLayoutSystem::LayoutAll(World& world) {
    Of(world).Layout();
}

void UiLayoutSystem::Layout() {
    // Parents before children, found from the list of controllers rather than by walking the scene: an
    // ancestor is always less deep than its descendants, and unrelated controllers do not touch each other.
    order.Refresh();
    KeepTakingPart(order.fitters, world, fitters);
    KeepTakingPart(order.groups, world, groups);
    for (int axis : {0, 1}) {
        for (LayoutController* fitter : fitters)
            fitter->LayoutAxis(axis);
        for (LayoutController* group : groups)
            group->LayoutAxis(axis);
    }
}

EventSystem& InstallUi(World& world, PointerSource pointer) {
    UiLayoutSystem::Of(world);
    return world.AddSystem<EventSystem>(SystemPhase::Input, world, std::move(pointer));
}

} // namespace engine
