/*
 * Shows or hides a group of buttons by the lock state of the factory on screen. Start subscribes
 * Refresh to changes of factory and to unlocks, then runs it once for the state already in force.
 */
#include "economy/FactoryButtonsPanel.h"

#include "core/GameManager.h"
#include "core/ObserverConfig.h"
#include "economy/FactoryManager.h"
#include "engine/res/ComponentFields.h"
#include "engine/ui/CanvasGroup.h"

void FactoryButtonsPanel::Describe(engine::ComponentFields<FactoryButtonsPanel>& fields) {
    fields.Bind("group", &FactoryButtonsPanel::group);
}

void FactoryButtonsPanel::Start() {
    if (ObserverManager* bus = ObserverManager::Instance()) {
        subscriptions.push_back(bus->AddListener(ObserverConfig::factory_change, [this] { Refresh(); }));
        subscriptions.push_back(bus->AddListener(ObserverConfig::factory_unlock, [this](const int&) { Refresh(); }));
    }
    Refresh();
}

void FactoryButtonsPanel::Refresh() {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    const FactoryManager* factories = FactoryManager::Instance();
    const FactoryData* shown = scene && factories ? factories->GetFactoryData(scene->CurShowFactoryID()) : nullptr;
    // Only a factory known to be locked hides the group; a missing scene, manager or data record
    // leaves it visible.
    const bool visible = !shown || shown->IsUnlock();
    if (!group) return;
    // Alpha alone would leave unseen buttons that still catch touches, so the three settings
    // change together.
    group->SetAlpha(visible ? 1.0f : 0.0f);
    group->SetInteractable(visible);
    group->SetBlocksRaycasts(visible);
}
