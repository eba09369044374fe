/*
 * Grants double-profit time in exchange for a watched advert. Open re-arms the page for one payout
 * and picks the label, the button starts the video, and its success callback ends in onSuccess,
 * which pays and closes. The paid flag carries the once-per-opening rule between Open and
 * onSuccess.
 */
#include "ui/boosts/PageDouble.h"

#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "engine/res/ComponentFields.h"
#include "engine/ui/Text.h"
#include "services/AdVideoManager.h"
#include "ui/boosts/BoostTime.h"
#include "ui/boosts/PageControls.h"

void PageDouble::Describe(engine::ComponentFields<PageDouble>& fields) {
    DescribePage(fields);
    fields.Bind("text_btn", &PageDouble::text_btn).Bind("btn_open", &PageDouble::btn_open);
}

void PageDouble::Awake() {
    PageBase::Awake();
    PageControls::OnClick(btn_open, [this] { OnClick_open(); });
}

bool PageDouble::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    const GameSceneData* scene = GameManager::CurGameSceneData;
    // With no scene data the offer reads as idle.
    const bool idle = !scene || scene->DoubleTime() <= 0;
    if (text_btn) text_btn->SetText(LanguageManager::GetLanguageString(idle ? "开启" : "+15分钟"));
    paid = false;
    return opened;
}

void PageDouble::OnClick_open() {
    AdVideoManager::ViewVideoFor(
        *this, [this] { onSuccess(); }, {}, "Ad_doubleprofit_open");
    PageControls::PlayClick();
}

void PageDouble::onSuccess() {
    if (paid) return;
    paid = true;
    BoostTime::AddDoubleProfit();
    Close(true);
}
