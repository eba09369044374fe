/*
 * Offers the way into the trading game and keeps today's remaining plays in view. Awake wires the
 * two controls, and Open turns the current count into the label and the state of OK. The OK
 * handler reads the count again before it acts, so it doesn't depend on what Open saw. The count
 * is only read here, never lowered.
 */
#include "sidegames/PageStockGetReward.h"

#include "core/GlobalData.h"
#include "engine/res/ComponentFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/boosts/PageControls.h"
#include "ui/pages/FlyMsgManager.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/ShowPage.h"

#include <string>

void PageStockGetReward::Describe(engine::ComponentFields<PageStockGetReward>& fields) {
    DescribePage(fields);
    fields.Bind("text_can_num", &PageStockGetReward::text_can_num)
        .Bind("btn_ok", &PageStockGetReward::btn_ok)
        .Bind("btn_refuse", &PageStockGetReward::btn_refuse);
}

void PageStockGetReward::Awake() {
    PageBase::Awake();
    PageControls::OnClick(btn_ok, [this] { OnClick_ok(); });
    PageControls::OnClick(btn_refuse, [this] { OnClick_refuse(); });
}

bool PageStockGetReward::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    // One reading feeds both: at 0 the label shows 0 and OK goes off, at 1 or more OK is on.
    const int left = GlobalData::DailyCanStockNum();
    if (text_can_num)
        text_can_num->SetText(PageControls::FillIn("今日还可炒股<color=#ffaa00>{0}</color>次", std::to_string(left)));
    if (btn_ok) btn_ok->SetInteractable(left > 0);
    return opened;
}

void PageStockGetReward::OnClick_ok() {
    if (GlobalData::DailyCanStockNum() <= 0) {
        if (FlyMsgManager* toasts = FlyMsgManager::Instance()) toasts->PlayFlyMsg("今日次数已用尽！", 2);
        return;
    }
    Close(false);
    ShowPage_noPool(PageConfig::PageStock);
    PageControls::PlayClick();
}

void PageStockGetReward::OnClick_refuse() {
    Close(true);
    PageControls::PlayClick();
}
