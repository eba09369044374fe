/*
 * Drives one unit's upgrade button from events and taps. Start subscribes and draws once; factory
 * events pick the unit through BindTo and then redraw everything in UpdateItem, while a coin
 * change only refreshes the button look and the lock's pulse. The look is stored in `state`, which
 * OnClickUpgrade later reads to decide whether to act and whether the tap is a stage upgrade, so
 * it must be current before a tap arrives. The upgrade itself runs in FactoryUnitManager, whose
 * callback leads to AfterUpgrade for the price effect, the redraw and the follow-up events.
 */
#include "economy/UnitLogic.h"

#include "core/Announce.h"
#include "core/GameManager.h"
#include "core/GlobalConfig.h"
#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "economy/EconomyUi.h"
#include "economy/FactoryManager.h"
#include "economy/FactoryTable.h"
#include "economy/FactoryUnitManager.h"
#include "economy/FactoryUnitTable.h"
#include "economy/UnitSellCoinTable.h"
#include "economy/UnitUpgradeCoinTable.h"
#include "economy/unitButton_lock.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/GuideManager.h"
#include "services/AnalyticsManager.h"
#include "ui/effects/EffectManager.h"

#include <fmt/format.h>

using namespace economy_ui;

namespace {

// First argument of the check_task event sent after an upgrade; the 1 beside it is the second.
constexpr int kDailyUnitTask = 2;
constexpr int kFirstUnitGuideStage = 5;

// Null stands for both a missing manager and whatever GetFactoryData finds no data for, so callers
// need one test.
const FactoryData* Factory(int fid) {
    const FactoryManager* factories = FactoryManager::Instance();
    return factories ? factories->GetFactoryData(fid) : nullptr;
}

// Without a scene the id is 0, which callers pass through Factory and test there.
int ShownFactory() {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    return scene ? scene->CurShowFactoryID() : 0;
}

// These names become the background object's name in changeButtonBg. The return after the switch
// covers a value outside the enumerators.
const char* StateName(emUnitButtonState state) {
    switch (state) {
    case emUnitButtonState::grey:
        return "grey";
    case emUnitButtonState::orange:
        return "orange";
    case emUnitButtonState::green:
        return "green";
    case emUnitButtonState::blue:
        return "blue";
    }
    return "grey";
}

} // namespace

void UnitLogic::Describe(engine::ComponentFields<UnitLogic>& fields) {
    fields.Setting("index", &UnitLogic::index)
        .Bind("text_needCoin", &UnitLogic::text_needCoin)
        .Bind("text_level", &UnitLogic::text_level)
        .Bind("img_progress", &UnitLogic::img_progress)
        .Bind("img_btn_bg", &UnitLogic::img_btn_bg)
        .Bind("img_btn_icon", &UnitLogic::img_btn_icon)
        .Bind("img_icon", &UnitLogic::img_icon)
        .Bind("panel_lock", &UnitLogic::panel_lock)
        .Bind("btn", &UnitLogic::btn);
}

void UnitLogic::Awake() {
    if (btn) btn->AddListener([this] { OnClickUpgrade(); });
}

// The subscriptions are kept in a member so that they last beyond this method.
void UnitLogic::Start() {
    if (ObserverManager* bus = ObserverManager::Instance()) {
        subscriptions.push_back(bus->AddListener(ObserverConfig::coin_change, this, &UnitLogic::onHandleCoinChange));
        subscriptions.push_back(
            bus->AddListener(ObserverConfig::factory_change, this, &UnitLogic::onHandleFactoryChange));
        subscriptions.push_back(
            bus->AddListener(ObserverConfig::factory_unlock, this, &UnitLogic::onHandleFactoryUnlock));
    }
    // An event sent before this point was not heard, so the first draw is made by hand.
    onHandleFactoryChange();
}

// Picks the unit by its place in the factory's list: with 3 units, index 3 takes element 2 and
// index 4 fails. On failure unitInfo keeps its former value, so the caller must check the result
// before drawing.
bool UnitLogic::BindTo(int fid) {
    const auto* units = FactoryUnitTable::Instance().GetUnitsInFactory(fid);
    if (!units || index < 1 || static_cast<int>(units->size()) < index) return false;
    unitInfo = (*units)[static_cast<std::size_t>(index - 1)];
    return true;
}

void UnitLogic::onHandleFactoryChange() {
    const FactoryData* data = Factory(ShownFactory());
    if (!data || !data->IsUnlock()) return;
    const bool bound = BindTo(ShownFactory());
    // Activity follows the binding both ways. A hidden button still holds its former unit, and
    // onHandleCoinChange skips it by testing ActiveSelf.
    GetGameObject().SetActive(bound);
    if (bound) UpdateItem();
}

// Binds to the factory named by the event and does not ask ShownFactory. When the binding fails it
// returns before touching the button's visibility.
void UnitLogic::onHandleFactoryUnlock(int fid) {
    if (!Factory(fid) || !BindTo(fid)) return;
    GetGameObject().SetActive(true);
    UpdateItem();
}

// Looks the unit up afresh on each call, so no pointer to its data is kept between events. Null
// means no manager, nothing bound yet or no such unit.
UnitData* UnitLogic::Unit() const {
    FactoryUnitManager* units = FactoryUnitManager::Instance();
    return units && unitInfo ? units->GetUnitData(unitInfo->id) : nullptr;
}

void UnitLogic::SetRing(float fill) {
    if (img_progress) img_progress->SetFillAmount(fill);
}

bool UnitLogic::LockShown() const {
    return panel_lock && panel_lock->GetGameObject().ActiveSelf();
}

void UnitLogic::ShowLock(bool shown) {
    if (!panel_lock) return;
    // The pulse is ended before the object is switched off, so the picture is back at its normal
    // size and colour when the lock is next shown.
    if (!shown) panel_lock->StopEffect();
    panel_lock->GetGameObject().SetActive(shown);
}

// Redraws the whole button from the unit's present level. The order matters: the lock and ring are
// set before handleButtonState, which reads whether the lock is shown and may empty the ring, and
// the icon comes last because its alpha depends on the final ring.
void UnitLogic::UpdateItem() {
    UnitData* unit = Unit();
    if (!unit) return;
    const int uid = unit->UnitID;
    const UnitUpgradeCoinTable& costs = UnitUpgradeCoinTable::Instance();
    if (unit->Level() < GlobalConfig::UnitLevelLimit) {
        // A cost the table does not hold counts as zero here.
        BigNumber needCoin = costs.GetUpgradeCost(uid, unit->Level()).value_or(BigNumber::Zero);
        if (unit->Level() == 0 && needCoin == BigNumber::Zero) {
            // A first level that costs nothing is given at once.
            unit->SetLevel(1);
            Announce(ObserverConfig::unit_change, FactoryUnitTable::Instance().GetFactoryID(uid), uid);
            // The level has just gone from 0 to 1, so the price shown must be that of the step
            // from 1 to 2.
            needCoin = costs.GetUpgradeCost(uid, 1).value_or(BigNumber::Zero);
        }
        // Read after the possible free level, so the ring and the look belong to the new level.
        const RactoryUnitLeveldata* stage = FactoryUnitTable::Instance().GetLevelData(uid, unit->Level());
        if (unit->Level() == 0) {
            SetRing(0);
            ShowLock(true);
        } else {
            const bool steps = stage && stage->subStage_limit > 0;
            // The casts give a fractional fill: 3 steps of 10 fill 0.3 of the ring. The limit is
            // tested first, which keeps a zero out of the divisor.
            SetRing(steps ? static_cast<float>(stage->subStage_cur) / static_cast<float>(stage->subStage_limit) : 0);
            ShowLock(false);
        }
        SetText(text_needCoin, needCoin.ToString());
        handleButtonState(stage, needCoin);
    } else {
        SetText(text_needCoin, Tr("满级"));
        SetRing(1);
        ChangeButtonState(emUnitButtonState::blue);
        ShowLock(false);
    }
    SetText(text_level, fmt::format("{}", unit->Level()));
    if (const FactoryUnitManager* units = FactoryUnitManager::Instance(); units && img_icon) {
        const std::string icon = units->GetUnitIcon_curStage(uid);
        // The sprite is set only when its name differs, so a redraw with the same icon does not
        // assign it again.
        if (img_icon->SpriteName() != icon) SetSprite(img_icon, icon);
        // An empty or absent ring draws the icon at half alpha; a fill such as 0.3 already makes
        // it opaque.
        const bool empty = !img_progress || img_progress->FillAmount() == 0;
        img_icon->SetColor({1, 1, 1, empty ? 0.5f : 1.0f});
    }
}

// Chooses between grey, green and orange for a unit below the level limit; blue is set by the
// callers. It also starts or stops the lock's pulse, so ShowLock has to come first.
void UnitLogic::handleButtonState(const RactoryUnitLeveldata* stage_data, const BigNumber& needCoin) {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    // Without a scene there are no coins to compare, so the button is grey. Only a strictly
    // smaller amount is too little: 99 coins against a cost of 100.
    if (!scene || scene->Coin() < needCoin) {
        ChangeButtonState(emUnitButtonState::grey);
        if (LockShown()) panel_lock->StopEffect();
        return;
    }
    // In stage 2, 10 steps of 10 give green and 9 of 10 give orange. Stage 0 is left out because
    // its counts may be equal, such as 0 of 0, without a stage being completed.
    const bool stageStep =
        stage_data && stage_data->stage != 0 && stage_data->subStage_cur == stage_data->subStage_limit;
    if (stage_data && stage_data->stage == 0) SetRing(0);
    ChangeButtonState(stageStep ? emUnitButtonState::green : emUnitButtonState::orange);
    if (LockShown()) panel_lock->PlayEffect();
}

// Both amounts in the event are ignored; handleButtonState reads the scene's coins itself. Level
// text, price and icon are not redrawn, since coins do not change them.
void UnitLogic::onHandleCoinChange(const BigNumber&, const BigNumber&) {
    if (!GetGameObject().ActiveSelf() || !unitInfo) return;
    const FactoryData* shown = Factory(ShownFactory());
    if (shown && !shown->IsUnlock()) return;
    const UnitData* unit = Unit();
    if (!unit) return;
    if (unit->Level() >= GlobalConfig::UnitLevelLimit) {
        ChangeButtonState(emUnitButtonState::blue);
        return;
    }
    handleButtonState(
        FactoryUnitTable::Instance().GetLevelData(unit->UnitID, unit->Level()),
        UnitUpgradeCoinTable::Instance().GetUpgradeCost(unit->UnitID, unit->Level()).value_or(BigNumber::Zero));
}

void UnitLogic::ChangeButtonState(emUnitButtonState look) {
    switch (look) {
    case emUnitButtonState::grey:
        changeButtonBg(button_grey_file_name, look);
        break;
    case emUnitButtonState::orange:
        changeButtonBg(button_orange_file_name, look);
        break;
    case emUnitButtonState::green:
        changeButtonBg(button_green_file_name, look);
        break;
    case emUnitButtonState::blue:
        changeButtonBg(button_blue_file_name, look);
        break;
    }
    // The icon beside the price is hidden only at the top level, where no price is shown.
    if (img_btn_icon) img_btn_icon->SetActive(look != emUnitButtonState::blue);
}

void UnitLogic::changeButtonBg(const char* bgFile, emUnitButtonState look) {
    // Stored before the image test, so taps follow the right look even when no background is
    // bound.
    state = look;
    if (!img_btn_bg) return;
    img_btn_bg->SetSprite(bgFile);
    img_btn_bg->GetGameObject().SetName(StateName(look));
}

void UnitLogic::OnClickUpgrade() {
    const FactoryManager* factories = FactoryManager::Instance();
    UnitData* unit = Unit();
    // The top is read from the level, not from the look, so a unit above a lowered limit never buys on.
    if (!unit || state == emUnitButtonState::blue || unit->Level() >= GlobalConfig::UnitLevelLimit) return;
    // A tap during a running upgrade is dropped, so a second one is not started on top of it.
    if (factories && factories->isUnitUpgrading) return;
    FactoryUnitManager* units = FactoryUnitManager::Instance();
    if (!units) return;
    // Green is the only look that asks for a stage upgrade. Grey is not stopped here, so such a
    // tap is handed on to UnitUpgrade as an ordinary one.
    const bool isUpgradeStage = state == emUnitButtonState::green;
    // Must be read before UnitUpgrade, because the level it depends on may have changed by the
    // time the callback runs; the lambda keeps its own copy.
    const BigNumber oldPrice = UnitSellCoinTable::Instance().GetSellPrice(unit->UnitID, unit->Level());
    units->UnitUpgrade(unit->UnitID, isUpgradeStage, [this, oldPrice] { AfterUpgrade(oldPrice); });
}

// Runs from UnitUpgrade's callback and looks the unit up again, so the new price uses the level
// reached by then.
void UnitLogic::AfterUpgrade(const BigNumber& oldPrice) {
    const UnitData* unit = Unit();
    if (!unit) return;
    // A price going from 120 to 150 floats a gain of 30; an equal or lower price floats nothing,
    // but the rest still runs.
    const BigNumber gain = UnitSellCoinTable::Instance().GetSellPrice(unit->UnitID, unit->Level()) - oldPrice;
    EffectManager* effects = EffectManager::Instance();
    if (effects && gain > BigNumber::Zero)
        effects->PlayPiaoZiEffect_ui(fmt::format(fmt::runtime(Tr("售价+{0}")), gain.ToStringEx("f0")), &GetGameObject(),
                                     true, GainFontSize);
    Spend();
    UpdateItem();
    Announce(ObserverConfig::check_task, kDailyUnitTask, 1);
    Announce(ObserverConfig::mainLine_check);
    const GameSceneData* scene = GameManager::CurGameSceneData;
    // Compares CurFactoryID, not the CurShowFactoryID that selects the unit on this button.
    if (scene && scene->CurFactoryID() == FactoryTable::FactoryCount) Announce(ObserverConfig::check_game_is_over);
    if (GlobalData::GuideStage() == kFirstUnitGuideStage) {
        AnalyticsManager::Track("Guide_10");
        if (GuideManager* guide = GuideManager::Instance()) guide->NextStep();
    }
}
