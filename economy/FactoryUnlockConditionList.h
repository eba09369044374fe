#pragma once
// FactoryUnlockConditionList: the condition lines of one locked factory's card and the events that re-check them.
// - Built with the card's number of lines; each line sets itself up and evaluates at once.
// - Staff, unit-top and income changes re-check only the card of the factory after the one that changed (income:
//   after the current factory); title changes and the end of a buy-out re-check every card.
// - Start() runs the card's first full check; after every re-check onRefreshed runs, so the card can update its
//   unlock button from CheckIsCanUnlock().
#include "core/ObserverManager.h"
#include "economy/FactoryUnlockConditionItem.h"

#include <functional>
#include <vector>

class FactoryUnlockConditionList {
public:
    FactoryUnlockConditionList(int factoryID, int lineCount);
    // Its listeners hold this object.
    FactoryUnlockConditionList(const FactoryUnlockConditionList&) = delete;
    FactoryUnlockConditionList& operator=(const FactoryUnlockConditionList&) = delete;

    const std::vector<FactoryUnlockConditionItem>& Items() const { return items; }
    // Every shown line is met; true when no line is shown.
    bool CheckIsCanUnlock() const;
    void Start();
    void refreshConditionItem(EnFactoryUnlockConditionKey key);

    std::function<void()> onRefreshed;

private:
    bool IsNextTo(int fid) const { return fid + 1 == factoryID; }
    bool IsNextToCurrent() const;
    void Listen();
    // The listener of an event about factory fid.
    void RefreshAfter(EnFactoryUnlockConditionKey key, int fid);

    int factoryID;
    std::vector<FactoryUnlockConditionItem> items;
    std::vector<Subscription> subscriptions;
};
