/*
 * Lets the player pick one unit cell and announces it together with the manager's id. Start
 * gathers the groups' cells into one list and routes their taps to Select, which keeps a single
 * selection and enables the dispatch button; Close undoes both.
 */
#include "economy/PagePaiqian.h"

#include "core/Announce.h"
#include "core/ObserverConfig.h"
#include "economy/EconomyUi.h"
#include "economy/PaiqianUnitGroupItem.h"
#include "economy/PaiqianUnitItem.h"
#include "engine/res/ComponentFields.h"
#include "engine/ui/Button.h"
#include "ui/pages/PageConfig.h"

using namespace economy_ui;

void PagePaiqian::Describe(engine::ComponentFields<PagePaiqian>& fields) {
    DescribePage(fields);
    fields.Bind("groupItemList", &PagePaiqian::groupItemList).Bind("btn_paiqian", &PagePaiqian::btn_paiqian);
}

void PagePaiqian::Awake() {
    PageBase::Awake();
    if (btn_paiqian) btn_paiqian->AddListener([this] { OnClick_paiqian(); });
}

void PagePaiqian::Start() {
    for (const auto& group : groupItemList) {
        if (!group) continue;
        for (const auto& item : group->itemList) {
            if (!item) continue;
            unitItemList.push_back(item);
            // A cell calls this after its own lock test, so Select does not test for locked units.
            item->EventClick = [this](PaiqianUnitItem& tapped) { Select(tapped); };
        }
    }
}

bool PagePaiqian::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    managerID = ArgsFrom<Args>(args).managerID;
    for (const auto& item : unitItemList) {
        if (item) item->Refresh();
    }
    return opened;
}

void PagePaiqian::Select(PaiqianUnitItem& item) {
    // The old cell is cleared before the new one is set, so tapping the selected cell again leaves
    // it selected.
    if (curSelectUnitItem) curSelectUnitItem->SetIsSelect(false);
    curSelectUnitItem = engine::Ref<PaiqianUnitItem>(&item);
    item.SetIsSelect(true);
    if (btn_paiqian) btn_paiqian->SetInteractable(true);
}

void PagePaiqian::OnClick_paiqian() {
    if (!curSelectUnitItem) {
        Toast(Tr("请选择一个单位"));
        return;
    }
    // Has to come before Close, which resets the selection that unitID is read from.
    Announce(ObserverConfig::manager_pai_qian, managerID, curSelectUnitItem->unitID);
    Close(false);
    Click();
}

void PagePaiqian::Close(bool isEnableObserverClose) {
    PageBase::Close(isEnableObserverClose);
    // With nothing selected there is no highlight to clear, and the button keeps its state.
    if (!curSelectUnitItem) return;
    curSelectUnitItem->SetIsSelect(false);
    if (btn_paiqian) btn_paiqian->SetInteractable(false);
    curSelectUnitItem.Reset();
}
