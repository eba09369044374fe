/*
 * Runs the upgrade buttons of the three staff lines through one class, with everything that
 * differs between them held in a StaffLine constant of member pointers and flags. Start hooks up
 * the button and the events and draws once; a factory change or unlock goes through Bind to
 * UpdateItem, which redraws texts, progress and colour, while a coin change only renews the
 * button's state. OnClickUpgrade pays, raises the level in FactoryData, redraws and then
 * announces. Levels live in FactoryData and prices in the staff table, so each call looks both up
 * afresh.
 */
#include "economy/StaffLineLogic.h"

#include "core/Announce.h"
#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "core/LocalSave.h"
#include "core/ObserverConfig.h"
#include "economy/CoinPurchase.h"
#include "economy/EconomyUi.h"
#include "economy/FactoryItem.h"
#include "economy/FactoryManager.h"
#include "economy/FactoryTable.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/GuideManager.h"
#include "services/AnalyticsManager.h"
#include "ui/widgets/FuncButton.h"

#include <algorithm>
#include <fmt/format.h>

using namespace economy_ui;

namespace {

// Stored in StaffLine as a function, so the table is fetched at each use and not while the
// constants below are initialised.
template <class Table> StaffLevelTable& TableOf() {
    return Table::Instance();
}

// The values are matched to StaffLine's fields by position, so a field added or moved there must
// be added or moved in all three constants.
const StaffLine kGuestLine{&TableOf<GuestTable>,
                           &FactoryData::CurGuestLevel,
                           &FactoryData::SetCurGuestLevel,
                           &FactoryInfo::name_factory,
                           false,
                           true,
                           nullptr,
                           &ObserverConfig::guest_change,
                           3,
                           false,
                           8,
                           "Guide_16",
                           true};
const StaffLine kWaiterLine{&TableOf<WaiterTable>,
                            &FactoryData::CurWaiterLevel,
                            &FactoryData::SetCurWaiterLevel,
                            &FactoryInfo::name_waiter,
                            true,
                            false,
                            &FactoryItem::PlayWaiterUpgradeEffect,
                            &ObserverConfig::waiter_change,
                            5,
                            false,
                            6,
                            "Guide_12",
                            false};
const StaffLine kChefLine{&TableOf<ChefTable>,
                          &FactoryData::CurChefLevel,
                          &FactoryData::SetCurChefLevel,
                          &FactoryInfo::name_unit,
                          true,
                          false,
                          &FactoryItem::PlayChefUpgradeEffect,
                          &ObserverConfig::chef_change,
                          4,
                          true,
                          7,
                          "Guide_14",
                          false};

// Gives 0 when there is no scene data.
int ShownFactory() {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    return scene ? scene->CurShowFactoryID() : 0;
}

// Null covers three cases alike: no manager, no data for the factory, and a factory still locked.
FactoryData* UnlockedFactory(int fid) {
    FactoryManager* factories = FactoryManager::Instance();
    FactoryData* data = factories ? factories->GetFactoryData(fid) : nullptr;
    return data && data->IsUnlock() ? data : nullptr;
}

} // namespace

// Only a reference is kept, so the StaffLine must outlive the object; the constants above last as
// long as the program.
StaffLineLogic::StaffLineLogic(const StaffLine& line) : line(line) {}

GuestLogic::GuestLogic() : StaffLineLogic(kGuestLine) {}
WaiterLogic::WaiterLogic() : StaffLineLogic(kWaiterLine) {}
ChefLogic::ChefLogic() : StaffLineLogic(kChefLine) {}
// None of the three lines describes a field; funcButtom is looked up in Awake instead.
void GuestLogic::Describe(engine::ComponentFields<GuestLogic>&) {}
void WaiterLogic::Describe(engine::ComponentFields<WaiterLogic>&) {}
void ChefLogic::Describe(engine::ComponentFields<ChefLogic>&) {}

void StaffLineLogic::Awake() {
    // May come out empty when the object has no FuncButton, which is why the methods that draw
    // test it first.
    funcButtom = engine::Ref<FuncButton>(GetGameObject().GetComponent<FuncButton>());
}

void StaffLineLogic::Start() {
    if (funcButtom && funcButtom->btn) funcButtom->btn->AddListener([this] { OnClickUpgrade(); });
    if (ObserverManager* bus = ObserverManager::Instance()) {
        subscriptions.push_back(
            bus->AddListener(ObserverConfig::coin_change, this, &StaffLineLogic::onHandleCoinChange));
        subscriptions.push_back(
            bus->AddListener(ObserverConfig::factory_change, this, &StaffLineLogic::onHandleFactoryChange));
        subscriptions.push_back(
            bus->AddListener(ObserverConfig::factory_unlock, this, &StaffLineLogic::onHandleFactoryUnlock));
    }
    // Called by hand so that the button is drawn at once, without waiting for the first event.
    onHandleFactoryChange();
}

// Null when the factory has no row or its stored level lies above the row's limit.
const StaffLevelData* StaffLineLogic::Record(const FactoryData& data) const {
    return line.table().GetLevelData(data.FactoryID, (data.*line.level)());
}

bool StaffLineLogic::IsTop(const FactoryData& data) const {
    const auto* levels = line.table().GetLevels(data.FactoryID);
    // The list holds levels 0 to the limit, so limit 3 gives four records and level 3 or more is
    // the top. A factory without a row counts as at the top too, which keeps it from being
    // upgraded.
    return !levels || (data.*line.level)() >= static_cast<int>(levels->size()) - 1;
}

void StaffLineLogic::Bind(int fid) {
    boundFactory = fid;
    UpdateItem(fid);
}

void StaffLineLogic::onHandleFactoryChange() {
    if (UnlockedFactory(ShownFactory())) Bind(ShownFactory());
}

void StaffLineLogic::onHandleFactoryUnlock(int fid) {
    FactoryManager* factories = FactoryManager::Instance();
    // Asks only that the factory's data exists; unlike onHandleFactoryChange it does not test
    // IsUnlock.
    if (factories && factories->GetFactoryData(fid)) Bind(fid);
}

void StaffLineLogic::UpdateItem(int fid) {
    FactoryManager* factories = FactoryManager::Instance();
    const FactoryData* data = factories ? factories->GetFactoryData(fid) : nullptr;
    if (!data || !funcButtom) return;
    const FactoryInfo* shown = FactoryTable::Instance().GetFactoryInfo(ShownFactory());
    funcButtom->ChangeFuncName(shown ? shown->*line.caption : std::string());
    const int level = (data->*line.level)();
    SetText(funcButtom->text_level, fmt::format("{}", level));
    const StaffLevelData* record = Record(*data);
    // Comes before the top check so that the top level still shows its bonus.
    if (record) ShowTexts(*record);
    // A level above the limit has no record, so this return also guards the reads of record below.
    if (IsTop(*data) || !record) {
        SetText(funcButtom->text_needCoin, Tr("满级"));
        funcButtom->setProgress(0);
        funcButtom->ChangeButtonState(emFuncButtonState::blue);
        return;
    }
    SetText(funcButtom->text_needCoin, record->upgradeNeedCoin.ToString());
    // The casts keep the fraction, since integer division would give 0 for any unfinished step:
    // code "213" fills a third of the bar. A limit of 0 shows an empty bar instead of dividing by
    // zero.
    funcButtom->setProgress(record->subStage_limit > 0
                                ? static_cast<float>(record->subStage_cur) / static_cast<float>(record->subStage_limit)
                                : 0.0f);
    handleButtonState(*record, level);
}

void StaffLineLogic::ShowTexts(const StaffLevelData& data) {
    // Guests show the bonus after the next level-up whatever its kind. At the top that equals the
    // current bonus, because BuildLevels copies it there.
    if (!line.textsByType) {
        SetText(funcButtom->text_attrib, fmt::format("+{}%", data.attribute));
        return;
    }
    switch (data.type) {
    case 0:
        SetText(funcButtom->text_attrib_type, Tr("速度"));
        SetText(funcButtom->text_attrib, fmt::format("+{}%", data.curAttribute));
        break;
    case 2:
        SetText(funcButtom->text_attrib_type, Tr("数量"));
        // A count step shows a fixed +1; the staff counts of the table are not consulted.
        SetText(funcButtom->text_attrib, "+1");
        break;
    default:
        SetText(funcButtom->text_attrib_type, Tr("速度"));
        SetText(funcButtom->text_attrib, fmt::format("+{}%", data.attribute));
        break;
    }
}

void StaffLineLogic::handleButtonState(const StaffLevelData& data, int level) {
    if (!funcButtom) return;
    const GameSceneData* scene = GameManager::CurGameSceneData;
    // Coins equal to the price are enough, the same comparison as in OnClickUpgrade, so colour and
    // tap agree.
    if (!scene || scene->Coin() < data.upgradeNeedCoin) {
        funcButtom->ChangeButtonState(emFuncButtonState::grey);
        return;
    }
    bool green = false;
    if (line.greenOnShownObject)
        green = std::ranges::find(FactoryManager::FactoryLevelShowObj, level + 1) !=
                FactoryManager::FactoryLevelShowObj.end();
    else
        green = data.stage != 0 && data.subStage_cur == data.subStage_limit;
    if (data.stage == 0) funcButtom->setProgress(0);
    funcButtom->ChangeButtonState(green ? emFuncButtonState::green : emFuncButtonState::yellow);
}

// Both amounts are ignored, as handleButtonState reads the balance from the scene. Texts depend on
// the level and not on coins, so they are left alone.
void StaffLineLogic::onHandleCoinChange(const BigNumber&, const BigNumber&) {
    const FactoryData* data = UnlockedFactory(ShownFactory());
    if (!data || !funcButtom) return;
    const StaffLevelData* record = Record(*data);
    if (IsTop(*data) || !record)
        funcButtom->ChangeButtonState(emFuncButtonState::blue);
    else
        handleButtonState(*record, (data->*line.level)());
}

void StaffLineLogic::OnClickUpgrade() {
    // Declared first so that it lives until the method returns, spanning the payment, the new
    // level and the announcements.
    const LocalSave::OneCommit commit;
    const int fid = ShownFactory();
    FactoryData* data = UnlockedFactory(fid);
    if (!data || IsTop(*data)) return;
    const StaffLevelData* record = Record(*data);
    if (!record) return;
    // The record of the current level holds the price and kind of the step to the next one, so
    // both are taken before the level is raised.
    const BigNumber cost = record->upgradeNeedCoin;
    const bool bonusStep = record->type == 1;
    const GameSceneData* scene = GameManager::CurGameSceneData;
    if (!scene || scene->Coin() < cost) {
        CoinPurchase::ShowCoinNotEnough();
    } else {
        FactoryManager* factories = FactoryManager::Instance();
        // Null when the floor's item is absent or of another type; the effect is then skipped and
        // the purchase goes on.
        auto* floor = factories ? dynamic_cast<FactoryItem*>(factories->GetFactoryItem(fid)) : nullptr;
        if (bonusStep && line.effect && floor) (floor->*line.effect)();
        // The level is raised right after paying and before the redraw and the announcements, so
        // listeners that read it find the new one.
        CoinPurchase::Pay(cost);
        (data->*line.setLevel)((data->*line.level)() + 1);
        UpdateItem(fid);
        Announce(*line.changed, fid);
        Announce(ObserverConfig::check_task, line.task, 1);
        if (line.mainLineCheck) Announce(ObserverConfig::mainLine_check);
        if (data->FactoryID == FactoryTable::FactoryCount) Announce(ObserverConfig::check_game_is_over);
        Spend();
    }
    TellTutorial();
}

void StaffLineLogic::TellTutorial() const {
    // Taps outside the line's own stage (waiters 6, chefs 7, guests 8) are neither tracked nor
    // passed on to the tutorial.
    if (GlobalData::GuideStage() != line.guideStage) return;
    AnalyticsManager::Track(line.guideEvent);
    if (line.guideWaits) {
        if (GuideManager* guide = GuideManager::Instance()) guide->Wait("");
    } else {
        if (GuideManager* guide = GuideManager::Instance()) guide->NextStep();
    }
}
