/*
 * Puts a condition item on screen. Awake wires the help button, and Show copies the item's texts
 * and flags into the bound widgets. Nothing flows back to the item: the only output is the help
 * callback, which the owner supplies.
 */
#include "economy/FactoryUnlockConditionLine.h"

#include "economy/EconomyUi.h"
#include "economy/FactoryUnlockConditionItem.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace economy_ui;

void FactoryUnlockConditionLine::Describe(engine::ComponentFields<FactoryUnlockConditionLine>& fields) {
    fields.Bind("text_conditionDes", &FactoryUnlockConditionLine::text_conditionDes)
        .Bind("text_cur", &FactoryUnlockConditionLine::text_cur)
        .Bind("text_top", &FactoryUnlockConditionLine::text_top)
        .Bind("text_1", &FactoryUnlockConditionLine::text_1)
        .Bind("text_2", &FactoryUnlockConditionLine::text_2)
        .Bind("text_3", &FactoryUnlockConditionLine::text_3)
        .Bind("btn_help", &FactoryUnlockConditionLine::btn_help)
        .Bind("help_pos", &FactoryUnlockConditionLine::help_pos);
}

void FactoryUnlockConditionLine::Awake() {
    // The button component is looked up on the bound help object; if either is absent, no listener
    // is added.
    auto* button = btn_help ? btn_help->GetComponent<engine::Button>() : nullptr;
    if (button) button->AddListener([this] { OnClick_help(); });
}

void FactoryUnlockConditionLine::Show(const FactoryUnlockConditionItem& item) {
    GetGameObject().SetActive(item.isShown);
    // Visibility is set before this return, so a line without a row can still be hidden or shown,
    // but keeps its old texts.
    if (!item.conditionInfo) return;
    SetText(text_conditionDes, item.text_conditionDes);
    SetText(text_cur, item.text_cur);
    SetText(text_top, item.text_top);
    // The namespace must be spelled out, because the member Show hides the helper of the same
    // name.
    economy_ui::Show(btn_help, item.isHelpShown);
    // Green is only ever switched on here; no path restores the earlier colours.
    if (item.isGreen) goGreen();
}

void FactoryUnlockConditionLine::goGreen() {
    for (const auto& text : {text_conditionDes, text_cur, text_top, text_1, text_2, text_3})
        SetColor(text, Green);
}

void FactoryUnlockConditionLine::OnClick_help() {
    if (ClickHelpCallback && help_pos) ClickHelpCallback(*help_pos);
}
