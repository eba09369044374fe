/*
 * A cell that shows one unit, its lock state and its selection. SetData stores the id and Refresh
 * derives the icon's colour from it; OnClick then reads that colour back to decide whether the tap
 * reaches EventClick. The cell does not select itself: the listener calls SetIsSelect.
 */
#include "economy/PaiqianUnitItem.h"

#include "economy/EconomyUi.h"
#include "economy/FactoryUnitManager.h"
#include "engine/res/ComponentFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace economy_ui;

namespace {

constexpr engine::Color kTitleSelected{1, 0.92f, 0.016f, 1};
constexpr engine::Color kTitle{0.8f, 0.8f, 0.8f, 1};

} // namespace

void PaiqianUnitItem::Describe(engine::ComponentFields<PaiqianUnitItem>& fields) {
    fields.Setting("unitID", &PaiqianUnitItem::unitID)
        .Setting("color_select", &PaiqianUnitItem::color_select)
        .Bind("img_bg", &PaiqianUnitItem::img_bg)
        .Bind("img_bg_title", &PaiqianUnitItem::img_bg_title)
        .Bind("img_icon", &PaiqianUnitItem::img_icon)
        .Bind("text_name", &PaiqianUnitItem::text_name)
        .Bind("btn", &PaiqianUnitItem::btn);
}

void PaiqianUnitItem::Awake() {
    if (btn) btn->AddListener([this] { OnClick(); });
}

void PaiqianUnitItem::SetData(int uid) {
    unitID = uid;
    // An unknown unit keeps the cell's picture: there is no product to show.
    if (const FactoryUnitManager* units = FactoryUnitManager::Instance(); units && units->GetUnitData(uid)) {
        SetText(text_name, units->GetUnitCurName(uid));
        SetSprite(img_icon, units->GetUnitIcon_curStage(uid));
    }
    // Runs for an unknown unit too, so the icon's colour matches the id just stored.
    Refresh();
}

void PaiqianUnitItem::Refresh() {
    const FactoryUnitManager* units = FactoryUnitManager::Instance();
    // The colour is the stored lock state as well as the look, so tinting the icon elsewhere would
    // change what a tap does. Without a unit manager the cell counts as locked.
    if (img_icon) img_icon->SetColor(units && units->UnitIsUnlock(unitID) ? White : Black);
}

void PaiqianUnitItem::SetIsSelect(bool value) {
    isSelect = value;
    const char* sprite = value ? "panel_d_" : "panel_d";
    if (img_bg) {
        img_bg->SetSprite(sprite);
        img_bg->SetColor(value ? color_select : White);
    }
    if (img_bg_title) {
        img_bg_title->SetSprite(sprite);
        img_bg_title->SetColor(value ? kTitleSelected : kTitle);
    }
    // The name turns black to stay readable on the light selection colour.
    SetColor(text_name, value ? Black : White);
}

void PaiqianUnitItem::OnClick() {
    // This is the state at the last Refresh; a unit unlocked since then still toasts until the
    // cell is refreshed.
    if (img_icon && img_icon->GetColor() == Black) {
        Toast(Tr("还未解锁"));
        return;
    }
    if (EventClick) EventClick(*this);
}
