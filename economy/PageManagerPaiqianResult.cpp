/*
 * Reports how a dispatch changed the coin speed, either as one sentence or as a growing list.
 * SetUI_single and SetUI_all each show their own panel, hide the other and share ShowSpeeds for
 * the figures. SetUI_all also starts the AddLines coroutine; the listing flag and the lines id let
 * a second call or Close stop it midway. Close then returns the lines in infoItems to the pool.
 */
#include "economy/PageManagerPaiqianResult.h"

#include "core/CoinSpeedText.h"
#include "core/GeneralUtils.h"
#include "economy/CarModelManager.h"
#include "economy/EconomyUi.h"
#include "economy/FactoryManager.h"
#include "economy/FactoryUnitManager.h"
#include "economy/FactoryUnitTable.h"
#include "economy/paiqianInfoItem.h"
#include "engine/coro/Wait.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/UiPool.h"

#include <fmt/format.h>

using namespace economy_ui;

void PageManagerPaiqianResult::Describe(engine::ComponentFields<PageManagerPaiqianResult>& fields) {
    DescribePage(fields);
    fields.Setting("infoItemTemplate", &PageManagerPaiqianResult::infoItemTemplate)
        .Bind("text_tip", &PageManagerPaiqianResult::text_tip)
        .Bind("text_old", &PageManagerPaiqianResult::text_old)
        .Bind("text_new", &PageManagerPaiqianResult::text_new)
        .Bind("text_profit", &PageManagerPaiqianResult::text_profit)
        .Bind("img_arrow", &PageManagerPaiqianResult::img_arrow)
        .Bind("panel_1", &PageManagerPaiqianResult::panel_1)
        .Bind("panel_2", &PageManagerPaiqianResult::panel_2)
        .Bind("infoItemPanel", &PageManagerPaiqianResult::infoItemPanel)
        .Bind("scrollRect", &PageManagerPaiqianResult::scrollRect);
}

// The smaller speed is always taken from the larger, so the sign comes from the format text alone.
// From 200 to 250 it is 50 / 200 * 100, a rise of 25 percent; from 200 to 150 a fall of 25
// percent.
std::string PageManagerPaiqianResult::ProfitText(const BigNumber& o, const BigNumber& n) {
    // No speed before: the change is shown as 0 rather than divided by zero.
    if (o == BigNumber::Zero) return "+0%";
    if (n >= o) return fmt::format("+{0}%", ((n - o) / o * 100.0).ToString());
    return fmt::format("-{0}%", ((o - n) / o * 100.0).ToString());
}

void PageManagerPaiqianResult::ShowSpeeds(const BigNumber& oldSpeed, const BigNumber& newSpeed) {
    SetText(text_old, CoinSpeedText(oldSpeed));
    SetText(text_new, CoinSpeedText(newSpeed));
    SetText(text_profit, ProfitText(oldSpeed, newSpeed));
    // Uses the same comparison as ProfitText, so arrow and sign agree. From an old speed of 0 to a
    // positive one the arrow is red beside "+0%".
    if (img_arrow) img_arrow->SetColor(newSpeed >= oldSpeed ? Red : Green);
}

// Reads the new speed itself, so the dispatch must already have taken effect when this is called;
// the old speed must come from the caller, who read it earlier.
void PageManagerPaiqianResult::SetUI_single(int mid, int uid, const BigNumber& oldSpeed) {
    Show(panel_1, true);
    Show(panel_2, false);
    const FactoryUnitManager* units = FactoryUnitManager::Instance();
    const int fid = FactoryUnitTable::Instance().GetUnitInFactoryID(uid);
    // The pattern is translated, hence known only at run time. A translation must keep the
    // argument numbers: 0 manager, 1 factory, 2 unit, 3 colour, the last used twice.
    SetText(text_tip, fmt::format(fmt::runtime(Tr("经理<color={3}>{0}</color>被派遣到{1}的<color={3}>{2}</color>。")),
                                  CarModelManager::GetModelName(mid), fid > 0 ? FactoryName(fid) : "",
                                  units ? units->GetUnitCurName(uid) : "", DispatchNameColour));
    ShowSpeeds(oldSpeed, CoinSpeedNow());
}

void PageManagerPaiqianResult::SetUI_all(const std::vector<std::string>& strs, const BigNumber& oldSpeed,
                                         const BigNumber& newSpeed) {
    Show(panel_1, false);
    Show(panel_2, true);
    ShowSpeeds(oldSpeed, newSpeed);
    // Two listings running at once would mix their lines in the same panel.
    if (listing) StopCoroutine(lines);
    lines = StartCoroutine(AddLines(strs));
}

// Takes the lines by value on purpose: the coroutine outlives the call, and the caller's vector
// may be a local that is gone after the first wait.
engine::Coroutine PageManagerPaiqianResult::AddLines(std::vector<std::string> strs) {
    listing = true;
    if (!lineTemplate.IsSet()) lineTemplate = ui_pool::PoolTemplateAt(infoItemTemplate);
    for (const std::string& line : strs) {
        engine::GameObject* object = infoItemPanel ? ui_pool::Take(lineTemplate, *infoItemPanel) : nullptr;
        auto* item = object ? object->GetComponent<paiqianInfoItem>() : nullptr;
        if (!item) break;
        SetText(item->text_info, "");
        // Recorded before the wait, so a Close during the pause still finds this line and gives it
        // back.
        infoItems.emplace_back(item);
        co_await engine::WaitForSeconds(LineSeconds);
        // Scrolls to the bottom end after the pause, when the new row has had time to join the
        // layout, so the line is in view as its text starts.
        if (scrollRect) scrollRect->SetNormalizedPosition({0, 0});
        item->SetData(line);
    }
    co_await engine::EndOfFrame();
    listing = false;
}

void PageManagerPaiqianResult::Close(bool isEnableObserverClose) {
    // The listing stops with the page: lines added after the close would show at the next opening.
    if (listing) StopCoroutine(lines);
    // A stopped coroutine never reaches its own reset at the end, so the flag is cleared here.
    listing = false;
    for (const auto& item : infoItems) {
        if (item) GeneralUtils::RecylseToPool(item->GetGameObject(), true);
    }
    infoItems.clear();
    PageBase::Close(isEnableObserverClose);
}
