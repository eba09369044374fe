/*
 * Shows one manager's details and sells its level upgrades for coins, diamonds or a watched
 * advert. Open picks the manager and branches: one without copies gets the list of ways to obtain
 * it, one with copies gets its work place and the figures drawn by refresh. The refresh method
 * also stores the current offer in onekey_can_num, onekey_can_need_coin and need_diamond, which
 * the click handlers test later. After an upgrade refresh runs again before the change is
 * announced, so the page and its stored offer are already up to date.
 */
#include "economy/PageManagerInfo.h"

#include "core/Announce.h"
#include "core/GlobalData.h"
#include "core/LocalSave.h"
#include "core/ObserverConfig.h"
#include "economy/CarModelManager.h"
#include "economy/CarModelTable.h"
#include "economy/CarModelUpgradeTable.h"
#include "economy/EconomyUi.h"
#include "economy/FactoryUnitManager.h"
#include "economy/FactoryUnitTable.h"
#include "economy/ManagerStarItem.h"
#include "economy/PagePaiqian.h"
#include "economy/TableText.h"
#include "engine/platform/Log.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/AdVideoManager.h"
#include "services/AnalyticsManager.h"
#include "ui/effects/EffectManager.h"
#include "ui/pages/FlyMsgManager.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/ShowPage.h"

#include <charconv>
#include <fmt/format.h>

using namespace economy_ui;

namespace {

constexpr int kManagerUpgradeTask = 12;

// Null both when there is no registry and when the registry returns no record, so callers need a
// single test.
CarModelData* Record(int mid) {
    CarModelManager* managers = CarModelManager::Instance();
    return managers ? managers->GetCarModelData(mid) : nullptr;
}

// The diamond price of a level, or nothing when its text is not a whole number (never a free level).
std::optional<int> DiamondPrice(const CarModelUpgradeInfo& row) {
    int price = 0;
    const std::string& text = row.upgradeCostNum__value;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), price);
    // The parse must use up the whole text: "120" gives 120, "12.5" stops at the point and is
    // refused, and "-5" parses but fails the sign test.
    if (error != std::errc() || end != text.data() + text.size() || price < 0) {
        engine::Log::Error("managerUpgrade: level {} has a diamond price that is not a whole number: \"{}\"", row.level,
                           text);
        return std::nullopt;
    }
    return price;
}

} // namespace

void PageManagerInfo::Describe(engine::ComponentFields<PageManagerInfo>& fields) {
    DescribePage(fields);
    fields.Bind("img_photo", &PageManagerInfo::img_photo)
        .Bind("text_name", &PageManagerInfo::text_name)
        .Bind("text_level", &PageManagerInfo::text_level)
        .Bind("starItem", &PageManagerInfo::starItem)
        .Bind("text_dis", &PageManagerInfo::text_dis)
        .Bind("progressBar", &PageManagerInfo::progressBar)
        .Bind("text_price_star", &PageManagerInfo::text_price_star)
        .Bind("text_price_level", &PageManagerInfo::text_price_level)
        .Bind("text_factory_unit", &PageManagerInfo::text_factory_unit)
        .Bind("text_need_diamond", &PageManagerInfo::text_need_diamond)
        .Bind("text_need_coin", &PageManagerInfo::text_need_coin)
        .Bind("text_progress", &PageManagerInfo::text_progress)
        .Bind("textList_getWay", &PageManagerInfo::textList_getWay)
        .Bind("panel_middle_1", &PageManagerInfo::panel_middle_1)
        .Bind("panel_middle_2", &PageManagerInfo::panel_middle_2)
        .Bind("panel_bottom_1", &PageManagerInfo::panel_bottom_1)
        .Bind("panel_bottom_2", &PageManagerInfo::panel_bottom_2)
        .Bind("btn_onekey", &PageManagerInfo::btn_onekey)
        .Bind("btn_diamond", &PageManagerInfo::btn_diamond)
        .Bind("btn_ad", &PageManagerInfo::btn_ad)
        .Bind("btn_change", &PageManagerInfo::btn_change)
        .Bind("btn_test", &PageManagerInfo::btn_test)
        .Bind("img_redDot_oneKey", &PageManagerInfo::img_redDot_oneKey);
}

void PageManagerInfo::Awake() {
    PageBase::Awake();
    if (btn_onekey) btn_onekey->AddListener([this] { OnClick_upgrade_coin_onekey(); });
    if (btn_diamond) btn_diamond->AddListener([this] { OnClick_upgrade_diamond(); });
    if (btn_ad) btn_ad->AddListener([this] { OnClick_ad(); });
    if (btn_change) btn_change->AddListener([this] { OnClick_change(); });
}

void PageManagerInfo::Start() {
    if (btn_test) btn_test->GetGameObject().SetActive(false);
}

std::string PageManagerInfo::SourceText(int source) {
    switch (static_cast<EmModelSourceType>(source)) {
    case EmModelSourceType::ScratchCard:
        return Tr("刮刮乐");
    case EmModelSourceType::ShopHire:
        return Tr("商城雇佣");
    case EmModelSourceType::BossRescue:
        return Tr("老板救美");
    case EmModelSourceType::SevenDaySignIn:
        return Tr("七日签到");
    case EmModelSourceType::FollowOfficialAccount:
        return Tr("关注微信公众号");
    case EmModelSourceType::SpringFestivalSignIn:
        return Tr("春节签到");
    }
    // A source without a case of its own is shown as its number.
    return fmt::format("{}", source);
}

bool PageManagerInfo::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    // Listening starts before the record is checked; the early exit below goes through Close,
    // which disconnects again.
    if (ObserverManager* bus = ObserverManager::Instance())
        paiqianRefresh =
            bus->AddListener(ObserverConfig::manager_pai_qian_refresh, this, &PageManagerInfo::OnPaiqianRefresh);
    managerID = ArgsFrom<Args>(args).managerID;
    const CarModelData* data = Record(managerID);
    const CarModelInfo* row = data ? CarModelTable::Instance().GetCarModelInfo(managerID) : nullptr;
    // A manager without a record or table row has nothing to show, so the page closes itself; the
    // caller still gets the base page's result.
    if (!row) {
        Close(false);
        return opened;
    }
    SetPhoto(img_photo, CarModelManager::GetModelPhoto(managerID));
    // An uncollected manager's photo is tinted black, leaving a dark shape in place of the
    // picture.
    if (img_photo) img_photo->SetColor(data->CollectNum() > 0 ? White : Black);
    SetText(text_name, row->nameId);
    SetText(text_dis, row->description);
    if (starItem) starItem->Refresh(managerID);
    if (data->CollectNum() <= 0) {
        ShowSources();
        return opened;
    }
    Show(panel_middle_1, true);
    Show(panel_middle_2, false);
    if (data->UnitID <= 0)
        SetText(text_factory_unit, Tr("未派遣"));
    else
        ShowWorkPlace(data->UnitID);
    refresh();
    return opened;
}

void PageManagerInfo::ShowSources() {
    Show(panel_middle_2, true);
    Show(panel_middle_1, false);
    Show(panel_bottom_1, false);
    Show(panel_bottom_2, false);
    SetText(text_level, "");
    const CarModelInfo* row = CarModelTable::Instance().GetCarModelInfo(managerID);
    const auto pieces = row ? tabletext::Split(row->obtainMethodList, ',') : std::vector<std::string>{};
    // Labels and sources are paired by position. With two sources and three labels the third label
    // is hidden; sources beyond the last label are not shown.
    for (std::size_t i = 0; i < textList_getWay.size(); ++i) {
        if (!textList_getWay[i]) continue;
        const bool shown = i < pieces.size();
        textList_getWay[i]->GetGameObject().SetActive(shown);
        // Stays 0 when the piece does not start with a number, so SourceText still has a defined
        // value to work on.
        int source = 0;
        if (shown) std::from_chars(pieces[i].data(), pieces[i].data() + pieces[i].size(), source);
        if (shown) textList_getWay[i]->SetText(SourceText(source));
    }
}

void PageManagerInfo::ShowWorkPlace(int uid) {
    const int fid = FactoryUnitTable::Instance().GetUnitInFactoryID(uid);
    const FactoryUnitManager* units = FactoryUnitManager::Instance();
    // The label keeps its text when the unit belongs to no factory or there is no unit registry.
    if (fid < 0 || !units) return;
    SetText(text_factory_unit, fmt::format("{0}-{1}", FactoryName(fid), units->GetUnitCurName(uid)));
}

void PageManagerInfo::refresh() {
    // Cleared before any return below, so a manager at the top level or without a record leaves no
    // earlier offer for the buttons to act on.
    onekey_can_num = 0;
    onekey_can_need_coin = BigNumber::Zero;
    need_diamond = 0;
    const CarModelData* data = Record(managerID);
    if (!data) return;
    CarModelUpgradeTable& levels = CarModelUpgradeTable::Instance();
    CarModelTable& managers = CarModelTable::Instance();
    const int level = data->ModelLevel();
    const bool top = level >= levels.GetMavLevel();
    SetText(text_level, top ? fmt::format(fmt::runtime(Tr("Lv.{0}<color=#ffaa00>(满级)</color>")), level)
                            : fmt::format("Lv.{0}", level));
    SetText(text_price_level, levels.GetModelLevelProfit(level).ToString());
    const int copies = data->CollectNum();
    SetText(text_price_star,
            fmt::format("{}", managers.GetStarProfit(managerID, managers.GetModelStar(managerID, copies))));
    // The bar counts copies toward the next star, not levels; from GetTopNum copies on it reads
    // MAX and is full.
    if (copies < managers.GetTopNum(managerID)) {
        const int gathered = managers.GetCurStarToUpgradeCurNum(managerID, copies);
        const int needed = managers.GetCurStarToUpgradeNeedNumber(managerID, copies);
        SetText(text_progress, fmt::format("{0}/{1}", gathered, needed));
        // The cast comes before the division, so 3 of 5 fills 0.6 and not 0; a need of 0 leaves
        // the bar empty.
        if (progressBar) progressBar->SetFillAmount(needed > 0 ? static_cast<float>(gathered) / needed : 0.0f);
    } else {
        SetText(text_progress, "MAX");
        if (progressBar) progressBar->SetFillAmount(1);
    }
    // There is no next level to sell, so both price panels go.
    if (top) {
        Show(panel_bottom_1, false);
        Show(panel_bottom_2, false);
        return;
    }
    ShowNextLevelPrice(level);
}

// Shows one of the two price panels, according to how the row of the next level is priced, and
// stores what a click will need.
void PageManagerInfo::ShowNextLevelPrice(int level) {
    const CarModelUpgradeInfo* next = CarModelUpgradeTable::Instance().GetCarModelUpgradeInfo(level + 1);
    const CarModelData* data = Record(managerID);
    if (!next || !data) return;
    if (!next->IsCoinPriced()) {
        Show(panel_bottom_1, false);
        Show(panel_bottom_2, true);
        SetText(text_need_diamond, BigNumber(next->upgradeCostNum__value).ToString());
        const std::optional<int> price = DiamondPrice(*next);
        // An unreadable price becomes 0, which OnClick_upgrade_diamond refuses, so such a level is
        // never given away; the button is disabled as well.
        need_diamond = price.value_or(0);
        if (btn_diamond) btn_diamond->SetInteractable(price && GlobalData::Diamond() >= need_diamond);
        return;
    }
    Show(panel_bottom_1, true);
    Show(panel_bottom_2, false);
    // The record says how many levels the coins can buy now. With an offer the label shows the
    // cost of all those levels together; without one it shows the price of the next level alone
    // and the button is disabled.
    const bool offer = data->CanUpgradeLevelNum > 0;
    if (offer) {
        onekey_can_need_coin = data->CanUpgradeCoin;
        onekey_can_num = data->CanUpgradeLevelNum;
    }
    SetText(text_need_coin, offer ? onekey_can_need_coin.ToString() : next->upgradeCostNum.ToString());
    if (btn_onekey) btn_onekey->SetInteractable(offer);
    // The dot marks an affordable upgrade only while the manager is still at level 1.
    if (img_redDot_oneKey) img_redDot_oneKey->GetGameObject().SetActive(offer && data->ModelLevel() == 1);
}

// Takes no payment: the diamond handler has already charged and the advert handler has nothing to
// charge.
void PageManagerInfo::upgradeManager(int n) {
    // Declared first and so destroyed last: it spans the upgrade, the redraw and both
    // announcements.
    const LocalSave::OneCommit commit;
    if (CarModelManager* managers = CarModelManager::Instance()) managers->UpgradeManager(managerID, n);
    refresh();
    Announce(ObserverConfig::manager_upgrade, managerID);
    Announce(ObserverConfig::check_task, kManagerUpgradeTask, 1);
}

void PageManagerInfo::OnClick_upgrade_coin_onekey() {
    const LocalSave::OneCommit commit;
    CarModelManager* managers = CarModelManager::Instance();
    // The stored count only tells whether an offer was shown; the number of levels bought comes
    // from the registry's answer.
    if (onekey_can_num <= 0 || !managers) return;
    // The registry prices the offer again at the coins of this moment and pays it.
    const int bought = managers->BuyOneKeyUpgrade(managerID);
    // Nothing was bought, so the page is redrawn with the present offer and no upgrade is
    // announced.
    if (bought <= 0) {
        refresh();
        return;
    }
    Spend();
    refresh();
    Announce(ObserverConfig::manager_upgrade, managerID);
    Announce(ObserverConfig::check_task, kManagerUpgradeTask, 1);
}

void PageManagerInfo::OnClick_upgrade_diamond() {
    const LocalSave::OneCommit commit;
    // A need_diamond of 0 means that no diamond price is on offer. The balance is compared again
    // because it may have changed since the button was drawn.
    if (need_diamond <= 0 || GlobalData::Diamond() < need_diamond) {
        if (FlyMsgManager* toasts = FlyMsgManager::Instance()) toasts->FlyDiamondNoEnough();
        return;
    }
    AnalyticsManager::Track("Dia_manager_upgrade");
    // Charged before upgradeManager, whose refresh compares the next price with the reduced
    // balance: with 100 diamonds and a price of 30, the next button is judged against 70.
    GlobalData::SetDiamond(GlobalData::Diamond() - need_diamond);
    if (EffectManager* effects = EffectManager::Instance()) effects->PlaySpendDiamondEffec(nullptr, false);
    upgradeManager(1);
    Click();
}

void PageManagerInfo::OnClick_ad() {
    // The answer comes later: it grants to the manager the advert was watched for, if the page is still there.
    AdVideoManager::ViewVideoFor(
        *this,
        [this, mid = managerID] {
            if (managerID == mid) upgradeManager(1);
        },
        {}, "Ad_manager_upgrade");
    Click();
}

void PageManagerInfo::OnClick_change() {
    ShowPage_noPool(PagePaiqian::Args{managerID});
    Click();
}

void PageManagerInfo::OnPaiqianRefresh(int mid, int /*uid*/) {
    const CarModelData* data = Record(mid);
    // The event carries the id of whichever manager was moved, so others are ignored; one without
    // copies has the source list on display and no work place to update.
    if (mid == 0 || mid != managerID || !data || data->CollectNum() <= 0) return;
    // The unit is read from the record, not from the event's second argument.
    ShowWorkPlace(data->UnitID);
}

void PageManagerInfo::Close(bool /*isEnableObserverClose*/) {
    // Disconnected before the base page closes, so a later dispatch does not write to a closed
    // page. Open connects anew.
    paiqianRefresh.Disconnect();
    // The argument is ignored and the base page gets false, whatever the caller passed.
    PageBase::Close(false);
}
