#include "engine/ui/UiSystem.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutController.h"

#include <vector>

namespace engine {

UiLayoutSystem::UiLayoutSystem(World& world) : world(world) {}

void UiLayoutSystem::Tick(const Time&) {
    LayoutAll(world);
}

void UiLayoutSystem::LayoutAll(World& world) {
    // Depth first: parents before children.
    std::vector<LayoutController*> fitters;
    std::vector<LayoutController*> groups;
    for (const Scene* scene : {&world.ActiveScene(), &world.KeptScene()}) {
        for (const auto& root : scene->Roots()) {
            root->FindInTree(false, [&](GameObject& object) {
                for (const auto& component : object.Components()) {
                    if (component->Kind() != ComponentKind::Interface) continue;
                    auto* ui = static_cast<UiBehaviour*>(component.get());
                    if (!ui->Enabled()) continue;
                    if (ui->Role() == UiRole::Fitter) fitters.push_back(static_cast<LayoutController*>(ui));
                    if (ui->Role() == UiRole::LayoutGroup) groups.push_back(static_cast<LayoutController*>(ui));
                }
                return false;
            });
        }
    }
    for (int axis : {0, 1}) {
        for (auto fitter = fitters.rbegin(); fitter != fitters.rend(); ++fitter)
            (*fitter)->LayoutAxis(axis);
        for (LayoutController* group : groups)
            group->LayoutAxis(axis);
    }
}

EventSystem& InstallUi(World& world, PointerSource pointer) {
    world.AddSystem<UiLayoutSystem>(SystemPhase::AfterLateUpdate, world);
    return world.AddSystem<EventSystem>(SystemPhase::Input, world, std::move(pointer));
}

} // namespace engine
