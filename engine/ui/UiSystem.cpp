#include "engine/ui/UiSystem.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

UiLayoutSystem::UiLayoutSystem(World& world) : world(world) {}

void UiLayoutSystem::Tick(const Time&) {
    LayoutAll(world);
}

void UiLayoutSystem::LayoutAll(World& world) {
    for (const Scene* scene : {&world.ActiveScene(), &world.KeptScene()}) {
        for (const auto& root : scene->Roots()) {
            // Depth first visits parents first, so a group sizing its children comes before their own groups.
            root->FindInTree(false, [](GameObject& object) {
                for (auto* group : object.GetComponents<LayoutGroup>()) {
                    if (group->Enabled()) group->LayoutNow();
                }
                return false;
            });
        }
    }
}

EventSystem& InstallUi(World& world, PointerSource pointer) {
    world.AddSystem<UiLayoutSystem>(SystemPhase::AfterLateUpdate, world);
    return world.AddSystem<EventSystem>(SystemPhase::Input, world, std::move(pointer));
}

} // namespace engine
