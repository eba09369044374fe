/*
 * Fills one manager's cell from the manager id it carries. Refresh reads the manager's data and
 * updates photo, texts, stars and dot, so the owner must set ManagerID first. Taps go out through
 * EventClick with the cell itself, which lets one handler serve many cells. Selection is held here
 * but changed only through SetIsSelect; a tap alone does not alter it.
 */
#include "economy/ManagerItem.h"

#include "economy/CarModelManager.h"
#include "economy/EconomyUi.h"
#include "economy/FactoryUnitTable.h"
#include "economy/ManagerStarItem.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

using namespace economy_ui;

void ManagerItem::Describe(engine::ComponentFields<ManagerItem>& fields) {
    fields.Setting("ManagerID", &ManagerItem::ManagerID)
        .Bind("img_manager_photo", &ManagerItem::img_manager_photo)
        .Bind("text_level", &ManagerItem::text_level)
        .Bind("text_name", &ManagerItem::text_name)
        .Bind("text_factory", &ManagerItem::text_factory)
        .Bind("starItem", &ManagerItem::starItem)
        .Bind("img_gou", &ManagerItem::img_gou)
        .Bind("img_redDot", &ManagerItem::img_redDot)
        .Bind("btn", &ManagerItem::btn);
}

void ManagerItem::Awake() {
    if (btn) btn->AddListener([this] { OnClick(); });
}

void ManagerItem::Refresh() {
    const std::string photo = CarModelManager::GetModelPhoto(ManagerID);
    if (img_manager_photo && img_manager_photo->GetGameObject().Name() != photo)
        SetPhoto(img_manager_photo, photo, true);
    // Photo and name are looked up by id alone, so they are set before the data check and appear
    // even when the manager has no data.
    SetText(text_name, CarModelManager::GetModelName(ManagerID));
    CarModelManager* managers = CarModelManager::Instance();
    const CarModelData* data = managers ? managers->GetCarModelData(ManagerID) : nullptr;
    // Without data, the level, stars, factory and dot keep what they showed before.
    if (!data) return;
    // An inactive dot object marks a cell that does not use the dot, so the check is skipped.
    if (img_redDot && img_redDot->GetGameObject().ActiveSelf()) ChechRedDot();
    if (img_manager_photo) img_manager_photo->SetColor(data->CollectNum() > 0 ? White : Black);
    SetText(text_level, fmt::format("Lv.{0}", data->ModelLevel()));
    if (starItem) starItem->Refresh(ManagerID);
    // A UnitID of 0 or less means no unit: fid becomes -1 and the factory text is cleared, which
    // also removes the name left from an earlier posting.
    const int fid = data->UnitID > 0 ? FactoryUnitTable::Instance().GetUnitInFactoryID(data->UnitID) : -1;
    SetText(text_factory, fid > 0 ? FactoryName(fid) : "");
}

bool ManagerItem::ChechRedDot() {
    CarModelManager* managers = CarModelManager::Instance();
    const CarModelData* data = managers ? managers->GetCarModelData(ManagerID) : nullptr;
    // Returns before the dot is touched, so its colour stays as it was for a manager without
    // copies.
    if (!data || data->CollectNum() <= 0) return false;
    const bool shown = data->CanUpgradeLevelNum > 0;
    if (img_redDot) img_redDot->SetColor(shown ? White : Clear);
    return shown;
}

void ManagerItem::SetIsSelect(bool value) {
    // The state is kept even when the cell has no tick image, so IsSelect still answers correctly.
    isSelect = value;
    if (img_gou) img_gou->GetGameObject().SetActive(value);
}

void ManagerItem::OnClick() {
    // The handler is optional; Click runs with or without it.
    if (EventClick) EventClick(*this);
    Click();
}
