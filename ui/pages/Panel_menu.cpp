/*
 * Expands and collapses a row of menu buttons from one arrow. The arrow's tap flips isOpen and
 * calls Open or Close, which set the row spacing, the buttons and the arrow but do not touch the
 * flag themselves.
 */
#include "ui/pages/Panel_menu.h"

#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/pages/Menu_button.h"
#include "ui/pages/PageMain.h"

void Panel_menu::Describe(engine::ComponentFields<Panel_menu>& fields) {
    fields.Bind("menuBtnList", &Panel_menu::menuBtnList)
        .Bind("btn_arrow", &Panel_menu::btn_arrow)
        .Bind("hgroup", &Panel_menu::hgroup)
        .Bind("btn_guaguale", &Panel_menu::btn_guaguale);
}

void Panel_menu::Awake() {
    // Must be read before the first Close, which overwrites the spacing that Open later restores.
    if (hgroup) openSpacing = hgroup->spacing;
    if (!btn_arrow) return;
    if (auto* arrow = btn_arrow->GetComponent<engine::Button>()) arrow->AddListener([this] { OnClick_arrow(); });
}

void Panel_menu::OnClick_arrow() {
    const bool wasOpen = isOpen;
    isOpen = !isOpen;
    if (wasOpen)
        Close();
    else
        Open();
}

void Panel_menu::Open() {
    if (hgroup) hgroup->spacing = openSpacing;
    for (const auto& button : menuBtnList) {
        if (button) button->Open();
    }
    if (btn_arrow) btn_arrow->GetTransform().SetLocalScale({ArrowScale, ArrowScale, 1});
}

void Panel_menu::Close() {
    if (hgroup) hgroup->spacing = ClosedSpacing;
    // The kept button is only skipped, not opened. If no red dot shows and the first entry is an
    // empty reference, kept is null and every button closes.
    const Menu_button* kept = GetRedDotShowBtn();
    if (!kept && !menuBtnList.empty()) kept = menuBtnList.front().Get();
    for (const auto& button : menuBtnList) {
        if (button && button.Get() != kept) button->Close();
    }
    // A negative x scale mirrors the arrow.
    if (btn_arrow) btn_arrow->GetTransform().SetLocalScale({-ArrowScale, ArrowScale, 1});
    if (PageMain* main = PageMain::Instance.Get()) main->HideHand();
}

// List order decides when several red dots show.
Menu_button* Panel_menu::GetRedDotShowBtn() const {
    for (const auto& button : menuBtnList) {
        if (button && button->RedDotIsShow()) return button.Get();
    }
    return nullptr;
}

Menu_button* Panel_menu::GetMenuBtn(int type) const {
    for (const auto& button : menuBtnList) {
        if (button && static_cast<int>(button->btnType) == type) return button.Get();
    }
    return nullptr;
}
