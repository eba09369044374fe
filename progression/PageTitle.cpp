/*
 * Builds a list of title rows once and afterwards only moves the selection mark between them.
 * Awake clones one row per table entry into items; Open clears the old mark, looks for the scene's
 * title among those rows and starts CenterLater, which scrolls to the marked row. curSelectItem
 * links the two steps: when it is null, nothing is marked and the list does not scroll.
 */
#include "progression/PageTitle.h"

#include "core/GameContext.h"
#include "core/GameManager.h"
#include "core/GeneralUtils.h"
#include "engine/coro/Wait.h"
#include "engine/platform/Log.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "progression/TitleItem.h"
#include "progression/TitleTable.h"

void PageTitle::Describe(engine::ComponentFields<PageTitle>& fields) {
    DescribePage(fields);
    fields.Bind("sv_panel", &PageTitle::sv_panel)
        .Setting("TitleItemTemplate", &PageTitle::TitleItemTemplate)
        .Bind("scrollRect", &PageTitle::scrollRect)
        .Bind("viewPointTransform", &PageTitle::viewPointTransform)
        .Bind("contentTransform", &PageTitle::contentTransform);
}

void PageTitle::Awake() {
    PageBase::Awake();
    engine::Templates* templates = GameContext::GetTemplates();
    if (!sv_panel || !templates) {
        engine::Log::Error("PageTitle: no list or no templates; the title list stays empty");
        return;
    }
    for (const TitleInfo& info : TitleTable::Instance().Rows()) {
        engine::GameObject* row = templates->Instantiate(GetWorld(), TitleItemTemplate, sv_panel.Get());
        auto* item = row ? row->GetComponent<TitleItem>() : nullptr;
        // Each row comes from the same template, so one failure ends the loop instead of repeating
        // the error. The faulty clone is destroyed, and rows added earlier stay in items.
        if (!item) {
            engine::Log::Error("PageTitle: the row template {} has no TitleItem", TitleItemTemplate);
            if (row) GetWorld().Destroy(*row);
            return;
        }
        item->SetData(info);
        item->SetIsSelect(false);
        row->GetTransform().SetLocalScale({1, 1, 1});
        items.emplace_back(item);
    }
}

bool PageTitle::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    // The old mark goes before the search, so a changed title, or one with no row, leaves no stale
    // mark behind.
    if (curSelectItem) curSelectItem->SetIsSelect(false);
    curSelectItem = nullptr;
    const GameSceneData* scene = GameManager::CurGameSceneData;
    for (const auto& item : items) {
        if (item && scene && item->TitleID == scene->CurTitleID()) {
            item->SetIsSelect(true);
            curSelectItem = item;
            break;
        }
    }
    // The scroll is started only on a page that is shown, after the selection is settled.
    if (IsShown()) StartCoroutine(CenterLater());
    return opened;
}

engine::Coroutine PageTitle::CenterLater() {
    // Waits so that the positions used for centring are read after this frame's interface work.
    // The references are tested after the wait because they may have changed during it.
    co_await engine::EndOfFrame();
    if (!curSelectItem || !scrollRect || !viewPointTransform || !contentTransform) co_return;
    if (const auto* target = engine::RectTransform::Of(curSelectItem->GetGameObject()))
        GeneralUtils::CenterOnItem(*scrollRect, *viewPointTransform, *contentTransform, *target);
}
