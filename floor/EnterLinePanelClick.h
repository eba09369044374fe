#pragma once
// EnterLinePanelClick: the tap area over a factory's entry line: a tap calls a guest in at once (the factory
// refuses when its lines are full). Ignored while a page is open or before the tutorial's fourth stage; at the
// fourth stage it is the lesson's step (ignored while the secretary speaks).
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEvents.h"

class FactoryItem;

class EnterLinePanelClick : public engine::Behaviour, public engine::PointerClickHandler {
public:
    static constexpr int LessonStage = 4;

    FactoryItem* Item();
    void OnPointerClick(const engine::PointerEventData& event) override;

private:
    engine::Ref<FactoryItem> _item;
};
