/*
 * Celebrates a manager's new stars by showing its photo, name, stars and the profit percent before
 * and after. Open fills everything from the arguments and starts the fireworks, and Close, which
 * the OK button also goes through, stops them.
 */
#include "economy/PageManagerStarUpgrade.h"

#include "economy/CarModelManager.h"
#include "economy/CarModelTable.h"
#include "economy/EconomyUi.h"
#include "economy/ManagerStarItem.h"
#include "engine/res/ComponentFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/effects/EffectManager.h"
#include "ui/pages/PageConfig.h"

#include <fmt/format.h>

using namespace economy_ui;

void PageManagerStarUpgrade::Describe(engine::ComponentFields<PageManagerStarUpgrade>& fields) {
    DescribePage(fields);
    fields.Bind("img_model", &PageManagerStarUpgrade::img_model)
        .Bind("text_model_name", &PageManagerStarUpgrade::text_model_name)
        .Bind("text_profit_old", &PageManagerStarUpgrade::text_profit_old)
        .Bind("text_profit_new", &PageManagerStarUpgrade::text_profit_new)
        .Bind("starItem", &PageManagerStarUpgrade::starItem)
        .Bind("btn_ok", &PageManagerStarUpgrade::btn_ok);
}

void PageManagerStarUpgrade::Awake() {
    PageBase::Awake();
    if (btn_ok) btn_ok->AddListener([this] { OnClick_ok(); });
}

// 15 gives "+15%", 0 gives "0%" and -5 gives "-5%", where the minus comes from the number itself.
std::string PageManagerStarUpgrade::PercentText(int percent) {
    return fmt::format("{0}{1}%", percent > 0 ? "+" : "", percent);
}

bool PageManagerStarUpgrade::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    const Args sent = ArgsFrom<Args>(args);
    const int mid = sent.managerID;
    const CarModelInfo* row = CarModelTable::Instance().GetCarModelInfo(mid);
    // An id without a table row blanks the name and leaves the photo as it was; the stars and
    // percents are still filled in.
    SetText(text_model_name, row ? row->nameId : "");
    if (row) SetPhoto(img_model, CarModelManager::GetModelPhoto(mid));
    if (starItem) starItem->Refresh(mid);
    SetText(text_profit_old, PercentText(sent.oldPercent));
    SetText(text_profit_new, PercentText(sent.newPercent));
    if (EffectManager* effects = EffectManager::Instance()) effects->PlayYanhuaEffect();
    return opened;
}

void PageManagerStarUpgrade::Close(bool isEnableObserverClose) {
    PageBase::Close(isEnableObserverClose);
    // Pairs with the start in Open, so the fireworks do not outlast the page whichever way it is
    // closed.
    if (EffectManager* effects = EffectManager::Instance()) effects->StopYanhuaEffect();
}

void PageManagerStarUpgrade::OnClick_ok() {
    // Passes true, unlike the dispatch page, which closes itself with false after sending.
    Close(true);
    Click();
}
