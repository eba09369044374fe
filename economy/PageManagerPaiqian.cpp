/*
 * Fills the dispatch page of one unit and sends managers to it, one picked by hand or all in one
 * go. Open shows the unit and its current manager, then RebuildList fills the list with pooled
 * cells whose taps lead to Select. The selection is the shared state: Select sets it and turns the
 * dispatch button on, OnClick_paiqian reads it, and Close drops it. The single dispatch is only
 * announced here, while the one-key dispatch calls the unit manager itself and passes its lines to
 * the result page.
 */
#include "economy/PageManagerPaiqian.h"

#include "core/Announce.h"
#include "core/GeneralUtils.h"
#include "core/LocalSave.h"
#include "core/ObserverConfig.h"
#include "economy/CarModelManager.h"
#include "economy/EconomyUi.h"
#include "economy/FactoryManager.h"
#include "economy/FactoryUnitManager.h"
#include "economy/FactoryUnitTable.h"
#include "economy/ManagerItem.h"
#include "economy/ManagerStarItem.h"
#include "economy/PageManagerPaiqianResult.h"
#include "economy/PaiqianUnitItem.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "progression/GuideManager.h"
#include "ui/UiPool.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/ShowPage.h"

#include <fmt/format.h>

using namespace economy_ui;

void PageManagerPaiqian::Describe(engine::ComponentFields<PageManagerPaiqian>& fields) {
    DescribePage(fields);
    fields.Setting("itemTemplate", &PageManagerPaiqian::itemTemplate)
        .Bind("panel_top_noManager", &PageManagerPaiqian::panel_top_noManager)
        .Bind("panel_top_manager", &PageManagerPaiqian::panel_top_manager)
        .Bind("panel_bottom_noManager", &PageManagerPaiqian::panel_bottom_noManager)
        .Bind("panel_bottom_manager", &PageManagerPaiqian::panel_bottom_manager)
        .Bind("text_factory_name", &PageManagerPaiqian::text_factory_name)
        .Bind("unitItem", &PageManagerPaiqian::unitItem)
        .Bind("img_photo", &PageManagerPaiqian::img_photo)
        .Bind("text_level", &PageManagerPaiqian::text_level)
        .Bind("text_name", &PageManagerPaiqian::text_name)
        .Bind("starItem", &PageManagerPaiqian::starItem)
        .Bind("btn_paiqian", &PageManagerPaiqian::btn_paiqian)
        .Bind("btn_paiqian_oneKey", &PageManagerPaiqian::btn_paiqian_oneKey)
        .Bind("scrollRect", &PageManagerPaiqian::scrollRect)
        .Bind("panel_manager", &PageManagerPaiqian::panel_manager);
}

void PageManagerPaiqian::Awake() {
    PageBase::Awake();
    if (btn_paiqian) btn_paiqian->AddListener([this] { OnClick_paiqian(); });
    if (btn_paiqian_oneKey) btn_paiqian_oneKey->AddListener([this] { OnClick_oneKey(); });
}

bool PageManagerPaiqian::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    unitID = ArgsFrom<Args>(args).unitID;
    const int fid = FactoryUnitTable::Instance().GetUnitInFactoryID(unitID);
    // A unit that belongs to no factory gets an empty name, not the text left from the last
    // opening.
    SetText(text_factory_name, fid > 0 ? FactoryName(fid) : "");
    if (unitItem) unitItem->SetData(unitID);
    const FactoryUnitManager* units = FactoryUnitManager::Instance();
    const UnitData* unit = units ? units->GetUnitData(unitID) : nullptr;
    // A unit without data passes 0, which ShowCurrentManager treats as having no manager.
    ShowCurrentManager(unit ? unit->CarModelID() : 0);
    CarModelManager* managers = CarModelManager::Instance();
    const bool anyCollected = managers && managers->GetUnlockModelNum() > 0;
    Show(panel_bottom_noManager, !anyCollected);
    Show(panel_bottom_manager, anyCollected);
    if (anyCollected) RebuildList();
    if (btn_paiqian) btn_paiqian->SetInteractable(false);
    return opened;
}

// Exactly one of the two top panels ends up shown. An id of 0 and an id without a record both
// count as no manager, and the photo, level, name and stars are then left untouched behind the
// hidden panel.
void PageManagerPaiqian::ShowCurrentManager(int mid) {
    CarModelManager* managers = CarModelManager::Instance();
    const CarModelData* data = managers && mid > 0 ? managers->GetCarModelData(mid) : nullptr;
    Show(panel_top_noManager, !data);
    Show(panel_top_manager, data != nullptr);
    if (!data) return;
    SetPhoto(img_photo, CarModelManager::GetModelPhoto(mid));
    SetText(text_level, fmt::format("Lv.{0}", data->ModelLevel()));
    SetText(text_name, CarModelManager::GetModelName(mid));
    if (starItem) starItem->Refresh(mid);
}

void PageManagerPaiqian::RebuildList() {
    for (const auto& item : managerItemList) {
        if (!item) continue;
        // The handler captures this page, so it must be gone before the cell returns to the pool;
        // otherwise a later user of the cell would still call Select here. The highlight is taken
        // off for the same reason.
        item->EventClick = nullptr;
        item->SetIsSelect(false);
        GeneralUtils::RecylseToPool(item->GetGameObject(), true);
    }
    // Cleared before the early return below, so the list never keeps cells that the pool already
    // owns.
    managerItemList.clear();
    CarModelManager* managers = CarModelManager::Instance();
    if (!managers || !panel_manager) return;
    if (!cellTemplate.IsSet()) cellTemplate = ui_pool::PoolTemplateAt(itemTemplate);
    for (const CarModelData* data : managers->GetCurGetModelList()) {
        engine::GameObject* object = ui_pool::Take(cellTemplate, *panel_manager);
        auto* item = object ? object->GetComponent<ManagerItem>() : nullptr;
        // All cells come from the same template, so one that cannot be taken ends the list there;
        // the cells already added stay usable.
        if (!item) break;
        if (item->img_redDot) item->img_redDot->GetGameObject().SetActive(false);
        // The id goes in before Refresh, which takes no argument; a reused cell may still carry
        // the id of another manager.
        item->ManagerID = data->ID;
        item->SetIsSelect(false);
        item->Refresh();
        item->EventClick = [this](ManagerItem& tapped) { Select(tapped); };
        managerItemList.emplace_back(item);
    }
    if (scrollRect) scrollRect->SetNormalizedPosition({0, 1});
}

// The old highlight goes off before the new one goes on. In this order a second tap on the
// selected cell leaves it selected.
void PageManagerPaiqian::Select(ManagerItem& item) {
    if (curSelect_manager) curSelect_manager->SetIsSelect(false);
    curSelect_manager = engine::Ref<ManagerItem>(&item);
    item.SetIsSelect(true);
    if (btn_paiqian) btn_paiqian->SetInteractable(true);
}

void PageManagerPaiqian::OnClick_paiqian() {
    if (!curSelect_manager) return;
    // Announced before Close, because Close resets the selection that the manager id is read from.
    Announce(ObserverConfig::manager_pai_qian, curSelect_manager->ManagerID, unitID);
    Close(false);
    Click();
}

void PageManagerPaiqian::OnClick_oneKey() {
    // Lives until the function returns, so it spans the dispatch, the result page and the end of
    // the guide.
    const LocalSave::OneCommit commit;
    // Has to be read before the dispatch; afterwards the old speed can no longer be had.
    const BigNumber oldSpeed = CoinSpeedNow();
    FactoryUnitManager* units = FactoryUnitManager::Instance();
    const std::vector<std::string> lines = units ? units->HandleOneKeyPaiqian() : std::vector<std::string>{};
    // Nobody sent is no success to report.
    if (lines.empty()) return Toast(Tr("暂无经理"));
    const BigNumber newSpeed = CoinSpeedNow();
    Announce(ObserverConfig::mainLine_notice_over, CarModelManager::ManagerGuideQuestID);
    Close(false);
    // If the page does not open or is of another type, only the report is skipped; the dispatch
    // stands.
    if (auto* result = dynamic_cast<PageManagerPaiqianResult*>(ShowPage_noPool(PageConfig::PageManagerPaiqianResult)))
        result->SetUI_all(lines, oldSpeed, newSpeed);
    // Reached only when somebody was sent; the early return above leaves the guide running.
    if (GuideManager* guide = GuideManager::Instance()) guide->EndGuideManager();
    Click();
}

// Clears the selection and switches the button off, so neither carries over to the next unit. The
// cells stay in managerItemList until the next RebuildList gives them back.
void PageManagerPaiqian::Close(bool isEnableObserverClose) {
    if (curSelect_manager) curSelect_manager->SetIsSelect(false);
    curSelect_manager.Reset();
    if (btn_paiqian) btn_paiqian->SetInteractable(false);
    PageBase::Close(isEnableObserverClose);
}
