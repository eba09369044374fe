/*
 * Turns a tap on the entry line into a BuildNewGuest call on the enclosing factory, once the page
 * and tutorial tests let it through. At the lesson stage the guide moves on before the guest is
 * called.
 */
#include "floor/EnterLinePanelClick.h"

#include "core/GlobalData.h"
#include "economy/FactoryItem.h"
#include "engine/scene/GameObject.h"
#include "progression/GuideManager.h"
#include "services/AnalyticsManager.h"
#include "ui/pages/PageManager.h"

FactoryItem* EnterLinePanelClick::Item() {
    if (!_item) _item = GetGameObject().GetComponentInParent<FactoryItem>(true);
    return _item.Get();
}

void EnterLinePanelClick::OnPointerClick(const engine::PointerEventData&) {
    const PageManager* pages = PageManager::Instance();
    const int stage = GlobalData::GuideStage();
    if ((pages && pages->IsHavePageActive()) || stage < LessonStage) return;
    if (stage == LessonStage) {
        GuideManager* guide = GuideManager::Instance();
        // Leaves before the tracking and NextStep, so the lesson still waits for a later tap.
        if (guide && guide->IsSecretaryShowing()) return;
        AnalyticsManager::Track("Guide_08");
        if (guide) guide->NextStep();
    }
    if (FactoryItem* item = Item()) item->BuildNewGuest();
}
