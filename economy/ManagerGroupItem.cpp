/*
 * Shows one manager group and lets the player activate it. Refresh drives the row: it builds the
 * cells if there are none, then sets the button and dot from the group's flag and the managers'
 * copies. ChechRedDot decides whether activation is open and leaves the answer in IsCanActive
 * through Refresh. OnClick_active relies on that stored answer, so Refresh must have run before a
 * tap can do anything.
 */
#include "economy/ManagerGroupItem.h"

#include "core/Announce.h"
#include "core/GameContext.h"
#include "core/ObserverConfig.h"
#include "economy/CarModelGroupTable.h"
#include "economy/CarModelManager.h"
#include "economy/CarModelTable.h"
#include "economy/EconomyUi.h"
#include "economy/ManagerItem.h"
#include "economy/PageManagerInfo.h"
#include "engine/res/ComponentFields.h"
#include "engine/res/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/ShowPage.h"

#include <algorithm>

using namespace economy_ui;

void ManagerGroupItem::Describe(engine::ComponentFields<ManagerGroupItem>& fields) {
    fields.Setting("ManagerGroupID", &ManagerGroupItem::ManagerGroupID)
        .Setting("itemTemplate", &ManagerGroupItem::itemTemplate)
        .Bind("text_group_name", &ManagerGroupItem::text_group_name)
        .Bind("itemPanel", &ManagerGroupItem::itemPanel)
        .Bind("btn_active", &ManagerGroupItem::btn_active)
        .Bind("text_btn_active", &ManagerGroupItem::text_btn_active)
        .Bind("img_redDot", &ManagerGroupItem::img_redDot);
}

void ManagerGroupItem::Awake() {
    if (btn_active) btn_active->AddListener([this] { OnClick_active(); });
}

// Looked up on each call instead of being kept; null when the manager or the group's data is
// absent.
ModelGroupData* ManagerGroupItem::groupData() {
    CarModelManager* managers = CarModelManager::Instance();
    return managers ? managers->GetModelGroupData(ManagerGroupID) : nullptr;
}

void ManagerGroupItem::Refresh() {
    // Cells must exist before the check below, which reads itemList. A build that produced no
    // cells is tried again at the next Refresh.
    if (itemList.empty()) buildItem();
    const ModelGroupData* group = groupData();
    if (group && group->IsActive()) {
        IsCanActive = false;
        ShowDot(false);
        ShowActivated();
    } else {
        // Sets the dot as well as returning the answer, so dot and button agree.
        IsCanActive = ChechRedDot();
        if (btn_active) btn_active->SetInteractable(IsCanActive);
        SetText(text_btn_active, Tr(IsCanActive ? "激活" : "未激活"));
    }
    // For an active group this is the only place the cells are refreshed, since ChechRedDot is
    // skipped.
    for (const auto& item : itemList) {
        if (item) item->Refresh();
    }
}

void ManagerGroupItem::buildItem() {
    const CarModelGroupInfo* row = CarModelGroupTable::Instance().GetCarModelGroupInfo(ManagerGroupID);
    engine::Templates* templates = GameContext::GetTemplates();
    // Leaves before anything is created, so itemList stays empty and a later Refresh can retry.
    if (!row || !templates) return;
    SetText(text_group_name, row->name);
    const auto* members = CarModelTable::Instance().GetModelGroupList(ManagerGroupID);
    if (!members) return;
    for (const CarModelInfo* member : *members) {
        engine::GameObject* cell = templates->Instantiate(GetWorld(), itemTemplate, itemPanel.Get());
        auto* item = cell ? cell->GetComponent<ManagerItem>() : nullptr;
        if (!item) continue;
        cell->GetTransform().SetLocalScale({1, 1, 1});
        // Must be set before the cell's first Refresh, which looks up photo, name and data by this
        // id.
        item->ManagerID = member->id;
        // Captures nothing: the id is read from the tapped cell, so the handler does not depend on
        // this row.
        item->EventClick = [](ManagerItem& tapped) { ShowPage_noPool(PageManagerInfo::Args{tapped.ManagerID}); };
        itemList.emplace_back(item);
    }
}

bool ManagerGroupItem::ChechRedDot() {
    CarModelManager* managers = CarModelManager::Instance();
    // Starting from the list's emptiness keeps a group without cells from counting as complete.
    // Copies of 2, 1 and 0 give false; once the third manager has one, the result is true.
    bool all = !itemList.empty();
    for (const auto& item : itemList) {
        // A cell that is gone is passed over and does not count against the group.
        if (!item) continue;
        item->Refresh();
        const CarModelData* data = managers ? managers->GetCarModelData(item->ManagerID) : nullptr;
        // Missing data counts as not owned. The loop does not stop at the first failure, because
        // the remaining cells still need their Refresh.
        all = all && data && data->CollectNum() > 0;
    }
    ShowDot(all);
    return all;
}

// One owned manager with an upgrade on offer is enough. It changes nothing on screen and answers
// false until the cells are built.
bool ManagerGroupItem::IsHaveCanUpgradeManager() {
    CarModelManager* managers = CarModelManager::Instance();
    return std::ranges::any_of(itemList, [managers](const engine::Ref<ManagerItem>& item) {
        const CarModelData* data = item && managers ? managers->GetCarModelData(item->ManagerID) : nullptr;
        return data && data->CollectNum() > 0 && data->CanUpgradeLevelNum > 0;
    });
}

void ManagerGroupItem::OnClick_active() {
    ModelGroupData* group = groupData();
    // The button is on only while the group may be activated; a stale tap changes nothing.
    if (!group || group->IsActive() || !IsCanActive) return;
    ShowDot(false);
    // The flag is stored before the announcement, so listeners that read the group find it active.
    group->SetIsActive(true);
    IsCanActive = false;
    ShowActivated();
    Announce(ObserverConfig::model_group_active, ManagerGroupID);
}

void ManagerGroupItem::ShowActivated() {
    if (btn_active) btn_active->SetInteractable(false);
    SetText(text_btn_active, Tr("已激活"));
}

void ManagerGroupItem::ShowDot(bool shown) {
    // The dot is switched by colour only; its object's active state is left alone.
    if (img_redDot) img_redDot->SetColor(shown ? White : Clear);
}
