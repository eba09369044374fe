#include "floor/EnterLinePanelClick.h"

#include "core/GlobalData.h"
#include "economy/FactoryItem.h"
#include "engine/scene/GameObject.h"
#include "ui/UiLinks.h"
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
        if (UiLinks::Ask(UiLinks::IsGuideSecretaryShowing)) return;
        if (UiLinks::TrackEvent) UiLinks::TrackEvent("Guide_08");
        UiLinks::Run(UiLinks::NextStep);
    }
    if (FactoryItem* item = Item()) item->BuildNewGuest();
}
