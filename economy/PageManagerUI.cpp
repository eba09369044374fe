/*
 * Shows the managers by group and keeps the rows current while the page is open. Open subscribes
 * to level-ups, refreshes each row and starts CenterOn for the first row worth acting on. Close
 * undoes both by dropping the subscription and stopping the coroutines, so nothing acts on the
 * page between openings.
 */
#include "economy/PageManagerUI.h"

#include "core/GeneralUtils.h"
#include "core/ObserverConfig.h"
#include "economy/CarModelManager.h"
#include "economy/CarModelTable.h"
#include "economy/EconomyUi.h"
#include "economy/ManagerGroupItem.h"
#include "economy/ManagerItem.h"
#include "engine/coro/Wait.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

using namespace economy_ui;

void PageManagerUI::Describe(engine::ComponentFields<PageManagerUI>& fields) {
    DescribePage(fields);
    fields.Bind("panel_top", &PageManagerUI::panel_top)
        .Bind("panel_middle", &PageManagerUI::panel_middle)
        .Bind("groupList", &PageManagerUI::groupList)
        .Bind("text_curNum", &PageManagerUI::text_curNum)
        .Bind("text_maxNum", &PageManagerUI::text_maxNum)
        .Bind("scrollRect", &PageManagerUI::scrollRect)
        .Bind("viewPointTransform", &PageManagerUI::viewPointTransform)
        .Bind("contentTransform", &PageManagerUI::contentTransform);
}

// The two offsets belong together: on tall screens the top bar sits at 0 and the middle panel
// gives up 40 at its upper edge, while on others the bar moves up 40 and the panel keeps its full
// height.
void PageManagerUI::Start() {
    const bool tall = GeneralUtils::IsiPhoneX();
    if (panel_top) panel_top->SetAnchoredPosition(tall ? engine::Vector2{0, 0} : engine::Vector2{0, 40});
    if (panel_middle) panel_middle->SetOffsetMax(tall ? engine::Vector2{0, -40} : engine::Vector2{0, 0});
}

bool PageManagerUI::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    if (ObserverManager* bus = ObserverManager::Instance())
        managerUpgrade = bus->AddListener(ObserverConfig::manager_upgrade, this, &PageManagerUI::OnManagerUpgrade);
    SetText(text_maxNum, fmt::format("{}", CarModelTable::Instance().Rows().size()));
    const CarModelManager* managers = CarModelManager::Instance();
    SetText(text_curNum, fmt::format("{}", managers ? managers->GetUnlockModelNum() : 0));
    engine::Ref<ManagerGroupItem> first;
    for (const auto& row : groupList) {
        if (!row) continue;
        row->Refresh();
        // Tested after the row's refresh, so the choice rests on its current state. The loop goes
        // on after a match because the later rows still need refreshing.
        if (!first && (row->IsCanActive || row->IsHaveCanUpgradeManager())) first = row;
    }
    if (first) StartCoroutine(CenterOn(first));
    return opened;
}

// Holds a Ref instead of a pointer and checks it again after the wait, since the row may be gone
// by then.
engine::Coroutine PageManagerUI::CenterOn(engine::Ref<ManagerGroupItem> row) {
    co_await engine::WaitForSeconds(CenterDelaySeconds);
    const auto* target = row ? engine::RectTransform::Of(row->GetGameObject()) : nullptr;
    if (scrollRect && viewPointTransform && contentTransform && target)
        GeneralUtils::CenterOnItem(*scrollRect, *viewPointTransform, *contentTransform, *target);
}

// Does not stop at the first match, so a manager listed in more than one group is updated in each.
// Only its cells are refreshed, not the rows or the counts.
void PageManagerUI::OnManagerUpgrade(int mid) {
    for (const auto& row : groupList) {
        if (!row) continue;
        for (const auto& item : row->itemList) {
            if (item && item->ManagerID == mid) item->Refresh();
        }
    }
}

void PageManagerUI::Refresh() {
    for (const auto& row : groupList) {
        if (row) row->Refresh();
    }
}

void PageManagerUI::Close(bool isEnableObserverClose) {
    managerUpgrade.Disconnect();
    // Drops a centring still waiting out its delay; otherwise closing and reopening quickly could
    // scroll the list for the earlier opening.
    StopAllCoroutines();
    PageBase::Close(isEnableObserverClose);
}
