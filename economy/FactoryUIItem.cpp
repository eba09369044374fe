/*
 * Keeps a locked factory's card in step with its unlock conditions and turns the unlock tap into
 * the unlocking itself. Start settles the factory id, builds the condition list through
 * RegisterObserver and then starts that list. From then on the list calls OnRefreshed, which
 * redraws the lines, sets the button and may begin the celebration or the rank tip. The list is
 * built from factoryID and the number of line slots, so both must be final before it is created.
 */
#include "economy/FactoryUIItem.h"

#include "core/Announce.h"
#include "core/GlobalData.h"
#include "core/LocalSave.h"
#include "core/ObserverConfig.h"
#include "economy/EconomyUi.h"
#include "economy/FactoryItem.h"
#include "economy/FactoryManager.h"
#include "economy/FactoryUnitManager.h"
#include "economy/FactoryUnitTable.h"
#include "economy/FactoryUnlockConditionLine.h"
#include "economy/FactoryUnlockConditionList.h"
#include "engine/components/TransformTweens.h"
#include "engine/components/TweenSystem.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/effects/EffectManager.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageUniversalTip.h"
#include "ui/pages/ShowPage.h"

#include <algorithm>

using namespace economy_ui;
using Key = EnFactoryUnlockConditionKey;

namespace {

constexpr std::size_t kShownProducts = 3;

} // namespace

// Defined here because the header only forward-declares FactoryUnlockConditionList, and the
// unique_ptr needs the complete type to destroy it.
FactoryUIItem::FactoryUIItem() = default;
FactoryUIItem::~FactoryUIItem() = default;

void FactoryUIItem::Describe(engine::ComponentFields<FactoryUIItem>& fields) {
    fields.Setting("factoryID", &FactoryUIItem::factoryID)
        .Bind("img_products", &FactoryUIItem::img_products)
        .Bind("text_products", &FactoryUIItem::text_products)
        .Bind("img_guests", &FactoryUIItem::img_guests)
        .Bind("btn_unlock", &FactoryUIItem::btn_unlock)
        .Bind("rt_panel_help", &FactoryUIItem::rt_panel_help)
        .Bind("btn_bg", &FactoryUIItem::btn_bg)
        .Bind("items", &FactoryUIItem::items);
}

void FactoryUIItem::Awake() {
    if (btn_unlock) btn_unlock->AddListener([this] { OnClickUnlock(); });
    if (btn_bg) btn_bg->AddListener([this] { OnClick_bg(); });
}

// Looked up on each use instead of being stored, so callers must handle null, for instance when no
// FactoryManager exists.
FactoryData* FactoryUIItem::Data() const {
    FactoryManager* factories = FactoryManager::Instance();
    return factories ? factories->GetFactoryData(factoryID) : nullptr;
}

void FactoryUIItem::Start() {
    // The enclosing floor's id replaces the configured one. This has to come first, since Data and
    // RegisterObserver both work from factoryID.
    if (const auto* floor = GetGameObject().GetComponentInParent<FactoryItem>(true)) factoryID = floor->factoryID;
    const FactoryData* data = Data();
    if (data && data->IsUnlock()) {
        GetWorld().Destroy(GetGameObject());
        // The object lives on until the frame's end, so leaving here keeps a card that is going
        // away from building its conditions.
        return;
    }
    for (const auto& line : items) {
        if (line) line->ClickHelpCallback = [this](engine::Transform& at) { showHelp(at); };
    }
    RegisterObserver();
    // Comes after RegisterObserver, which creates the list and sets its callback; a refresh raised
    // while starting then already reaches OnRefreshed.
    conditions->Start();
    // Zero width and height hide the bubble without deactivating it.
    if (rt_panel_help) rt_panel_help->GetTransform().SetLocalScale({0, 0, 1});
    setUI();
}

// Calling this again replaces the list and drops the former one. The lines are drawn at once,
// without waiting for a refresh.
void FactoryUIItem::RegisterObserver() {
    conditions = std::make_unique<FactoryUnlockConditionList>(factoryID, static_cast<int>(items.size()));
    conditions->onRefreshed = [this] { OnRefreshed(); };
    ShowLines();
}

// Without a list, refreshConditionItem and ShowLines do nothing, and itemIsUnlock answers false.
void FactoryUIItem::UnRegisterObserver() {
    conditions.reset();
}

void FactoryUIItem::refreshConditionItem(Key key) {
    if (conditions) conditions->refreshConditionItem(key);
}

void FactoryUIItem::ShowLines() {
    if (!conditions) return;
    const auto& lines = conditions->Items();
    // Stops at the shorter of the two lists; slots beyond the conditions keep their present look.
    for (std::size_t i = 0; i < items.size() && i < lines.size(); ++i) {
        if (items[i]) items[i]->Show(lines[i]);
    }
}

void FactoryUIItem::OnRefreshed() {
    // A hidden card ignores the refresh altogether, so its lines and button wait for the next one
    // that arrives while it is active.
    if (!GetGameObject().ActiveInHierarchy()) return;
    ShowLines();
    FactoryData* data = Data();
    if (!data) return;
    if (CheckIsCanUnlock()) {
        if (btn_unlock) btn_unlock->SetInteractable(true);
        if (data->IsPlayPassProcess()) return;
        // Set before the effect starts, so that another refresh during the effect does not start
        // the celebration again.
        data->SetIsPlayPassProcess(true);
        if (EffectManager* effects = EffectManager::Instance())
            effects->PlayAssetsBeyondEffect([] { ShowPage_noPool(PageConfig::PageFactoryPass); });
        else
            ShowPage_noPool(PageConfig::PageFactoryPass);
        return;
    }
    if (btn_unlock) btn_unlock->SetInteractable(false);
    if (!data->IsTipRank && UnitAndFunIsUnlock() && !itemIsUnlock(Key::rankBuy)) {
        data->IsTipRank = true;
        ShowPage(PageUniversalTip::Args{Tr(RankTip)});
    }
}

bool FactoryUIItem::CheckIsCanUnlock() const {
    return !conditions || conditions->CheckIsCanUnlock();
}

// Judges only the chef, guest, waiter and unit top-level lines; any other kind counts as met. With
// those four met and rankBuy unmet this is true, whereas CheckIsCanUnlock still waits for the
// rank.
bool FactoryUIItem::UnitAndFunIsUnlock() const {
    if (!conditions) return true;
    return std::ranges::all_of(conditions->Items(), [](const FactoryUnlockConditionItem& line) {
        if (!line.isShown || !line.conditionInfo) return true;
        const Key key = line.conditionInfo->Key();
        const bool ownFloor =
            key == Key::chefLevel || key == Key::guestLevel || key == Key::waiterLevel || key == Key::unitTopLevel;
        return !ownFloor || line.IsOK;
    });
}

// False does not only mean unmet: a line that is hidden or has no condition info gives the same
// answer.
bool FactoryUIItem::itemIsUnlock(Key key) const {
    if (!conditions) return false;
    return std::ranges::any_of(conditions->Items(), [key](const FactoryUnlockConditionItem& line) {
        return line.isShown && line.conditionInfo && line.conditionInfo->Key() == key && line.IsOK;
    });
}

void FactoryUIItem::setUI() {
    const auto* units = FactoryUnitTable::Instance().GetUnitsInFactory(factoryID);
    const FactoryUnitManager* manager = FactoryUnitManager::Instance();
    if (!units || !manager) return;
    // Each widget list has its own bound. A factory with five units, three images and two texts
    // shows three pictures but only two names.
    for (std::size_t i = 0; i < std::min({units->size(), kShownProducts}); ++i) {
        const int uid = (*units)[i]->id;
        if (i < img_products.size()) SetPhoto(img_products[i], FactoryUnitManager::GetUnitIcon(uid, 1));
        // Names count products from 0 while icons count from 1, so 0 here and 1 above both mean
        // the unit's first product.
        if (i < text_products.size()) SetText(text_products[i], manager->GetUnitName(uid, 0));
        if (i < img_guests.size()) SetPhoto(img_guests[i], FactoryManager::GetGuestPhoto(static_cast<int>(i) + 1));
    }
}

void FactoryUIItem::showHelp(engine::Transform& tr) {
    if (!rt_panel_help) return;
    engine::Transform& bubble = rt_panel_help->GetTransform();
    bubble.SetPosition(tr.Position());
    // A closing tween still running would go on shrinking the bubble against the new one, so it is
    // ended before the scale is reset.
    engine::Tweens().KillTarget(engine::TweenKey(bubble));
    bubble.SetLocalScale({0, 0, 1});
    engine::DOScale(bubble, 1, HelpSeconds).SetUpdate(true);
}

void FactoryUIItem::closeHelp() {
    if (!rt_panel_help) return;
    engine::Transform& bubble = rt_panel_help->GetTransform();
    // Ends a running opening but leaves the scale alone, so the bubble shrinks from whatever size
    // it had reached.
    engine::Tweens().KillTarget(engine::TweenKey(bubble));
    engine::DOScale(bubble, 0, HelpSeconds).SetUpdate(true);
}

void FactoryUIItem::OnClick_bg() {
    closeHelp();
}

void FactoryUIItem::OnClickUnlock() {
    // Lives to the end of the method, so the unlock and what its listeners store go into one
    // commit.
    const LocalSave::OneCommit commit;
    FactoryData* data = Data();
    // The button may still take a tap in the frame of an unlock: the card only goes at the frame's end.
    if (!data || data->IsUnlock() || !CheckIsCanUnlock()) return;
    // Comes before the announcement, so listeners to factory_unlock already find the factory
    // unlocked.
    data->Unlock();
    Announce(ObserverConfig::factory_unlock, factoryID);
    ShowPage_noPool(PageConfig::PageMap, {true});
    Announce(ObserverConfig::mainLine_check);
    GlobalData::SetDailyCoinNotEnoughReceiveNum(0);
    Click();
}
