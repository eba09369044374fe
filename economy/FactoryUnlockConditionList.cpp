/*
 * Owns the condition lines of one factory's card and routes game events to them. The constructor
 * builds and evaluates the lines, then subscribes to the events. Each event ends in
 * refreshConditionItem, which offers its kind to every line and then tells the card through
 * onRefreshed. CheckIsCanUnlock only reads the results stored in the lines.
 */
#include "economy/FactoryUnlockConditionList.h"

#include "core/GameManager.h"
#include "core/GameSceneData.h"
#include "core/ObserverConfig.h"

#include <algorithm>

using Key = EnFactoryUnlockConditionKey;

FactoryUnlockConditionList::FactoryUnlockConditionList(int factoryID, int lineCount) : factoryID(factoryID) {
    // Starts at 1 because lines count their rows from 1.
    for (int index = 1; index <= lineCount; ++index) {
        items.emplace_back(factoryID, index);
        items.back().Init();
    }
    Listen();
}

bool FactoryUnlockConditionList::CheckIsCanUnlock() const {
    // Reads the latched IsOK and evaluates nothing, so the answer is as fresh as the last refresh.
    return std::ranges::all_of(items, [](const auto& item) { return !item.isShown || item.IsOK; });
}

bool FactoryUnlockConditionList::IsNextToCurrent() const {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    return scene && IsNextTo(scene->CurFactoryID());
}

// onRefreshed runs once per kind: seven times for the card after the current factory, twice for
// any other card.
void FactoryUnlockConditionList::Start() {
    if (IsNextToCurrent()) {
        for (const Key key : {Key::chefLevel, Key::incomeSpeed, Key::guestLevel, Key::unitTopLevel, Key::waiterLevel})
            refreshConditionItem(key);
    }
    refreshConditionItem(Key::rankBuy);
    refreshConditionItem(Key::userTitle);
}

void FactoryUnlockConditionList::refreshConditionItem(Key key) {
    // Every line is asked, since several rows may share a kind; lines of other kinds ignore the
    // call.
    for (FactoryUnlockConditionItem& item : items)
        item.Refresh(key);
    if (onRefreshed) onRefreshed();
}

void FactoryUnlockConditionList::RefreshAfter(Key key, int fid) {
    // For the card of factory 3, only an event about factory 2 passes.
    if (IsNextTo(fid)) refreshConditionItem(key);
}

void FactoryUnlockConditionList::Listen() {
    ObserverManager* bus = ObserverManager::Instance();
    if (!bus) return;
    // Makes a listener for one kind. The inner lambda copies key, because it outlives this call.
    const auto after = [this](Key key) { return [this, key](const int& fid) { RefreshAfter(key, fid); }; };
    subscriptions.push_back(bus->AddListener(ObserverConfig::chef_change_check_condition, after(Key::chefLevel)));
    subscriptions.push_back(bus->AddListener(ObserverConfig::guest_change_check_condition, after(Key::guestLevel)));
    subscriptions.push_back(bus->AddListener(ObserverConfig::waiter_change_check_condition, after(Key::waiterLevel)));
    subscriptions.push_back(bus->AddListener(ObserverConfig::unit_topLevel_change, after(Key::unitTopLevel)));
    // This event carries no factory id, so the current factory is read when it fires.
    subscriptions.push_back(bus->AddListener(ObserverConfig::coinSpeed_change, [this] {
        if (IsNextToCurrent()) refreshConditionItem(Key::incomeSpeed);
    }));
    subscriptions.push_back(
        bus->AddListener(ObserverConfig::title_change, [this] { refreshConditionItem(Key::userTitle); }));
    subscriptions.push_back(
        bus->AddListener(ObserverConfig::rank_sale_effect_over, [this] { refreshConditionItem(Key::rankBuy); }));
}
