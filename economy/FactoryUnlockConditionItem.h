#pragma once
// FactoryUnlockConditionItem: one line of a locked factory's card, the index-th condition of its factory, with
// the texts the card shows: the description, the current value against the target, green once met.
// - Most conditions read the previous factory (id one less); the title, the coins per minute and the buy-outs
//   read the whole scene. Missing managers, factories or staff rows leave the line unmet, never a fault.
// - IsOK latches: once met, a line stays met and green even when its value falls again.
// - A line past its factory's rows is hidden and takes no part in the card's check; a factory without rows leaves
//   its lines shown and never met.
// - A line evaluates its own kind only: Refresh for another kind is ignored.
#include "economy/FactoryUnlockConditionTable.h"

#include <optional>
#include <string>

class FactoryUnlockConditionItem {
public:
    FactoryUnlockConditionItem(int facrotyID, int index);

    int facrotyID;
    int index; // 1-based: the line shows the index-th row of its factory
    std::string text_conditionDes;
    std::string text_cur;
    std::string text_top;
    bool isShown = true;
    bool isHelpShown = false; // only the income line explains itself
    bool isGreen = false;
    bool IsOK = false;
    std::optional<FactoryUnlockConditionInfo> conditionInfo;

    // Sets the line up once: binds its row, its texts, and evaluates it.
    void Init();
    void Refresh(EnFactoryUnlockConditionKey key);

private:
    bool IsSetUp() const;
    void OnHandleChange();
};
