/*
 * Binds one condition row to a card line and keeps the line's texts and met state. Init picks the
 * row, writes the fixed texts and evaluates once. Later Refresh calls re-evaluate through
 * OnHandleChange, which takes the result from FactoryUnlockConditionProgress.
 */
#include "economy/FactoryUnlockConditionItem.h"

#include "core/BigNumber.h"
#include "economy/FactoryUnlockConditionProgress.h"

namespace {

constexpr std::string_view kAmountPlace = "{0}";

std::string WithAmount(std::string description, const std::string& amount) {
    // Replaces the first placeholder only; a description without one comes back unchanged.
    if (const auto at = description.find(kAmountPlace); at != std::string::npos)
        description.replace(at, kAmountPlace.size(), amount);
    return description;
}

} // namespace

FactoryUnlockConditionItem::FactoryUnlockConditionItem(int facrotyID, int index) : facrotyID(facrotyID), index(index) {}

// A bound row whose key is 0 still counts as not set up, so it is never evaluated.
bool FactoryUnlockConditionItem::IsSetUp() const {
    return conditionInfo && conditionInfo->Key() != EnFactoryUnlockConditionKey::none;
}

void FactoryUnlockConditionItem::Init() {
    if (IsSetUp()) return;
    const auto& rows = FactoryUnlockConditionTable::Instance().GetFactoryConditions(facrotyID);
    if (!rows.empty()) {
        // With two rows, index 2 binds rows[1] and index 3 hides the line.
        isShown = index >= 1 && index <= static_cast<int>(rows.size());
        if (isShown) conditionInfo = rows[index - 1];
    }
    if (!IsSetUp()) return;
    const bool income = conditionInfo->Key() == EnFactoryUnlockConditionKey::incomeSpeed;
    text_conditionDes = income ? WithAmount(conditionInfo->description, BigNumber(conditionInfo->value).ToString())
                               : conditionInfo->description;
    // The income evaluation returns no target text, so the "1" written here stays.
    if (income) text_top = "1";
    isHelpShown = income;
    OnHandleChange();
}

void FactoryUnlockConditionItem::Refresh(EnFactoryUnlockConditionKey key) {
    if (!isShown) return;
    // A shown line without a usable row tries to bind again at each Refresh.
    Init();
    if (IsSetUp() && conditionInfo->Key() == key) OnHandleChange();
}

void FactoryUnlockConditionItem::OnHandleChange() {
    const FactoryUnlockConditionProgress progress = FactoryUnlockConditionProgress::Evaluate(*conditionInfo);
    if (progress.cur) text_cur = *progress.cur;
    if (progress.top) text_top = *progress.top;
    if (!progress.met) return;
    IsOK = true;
    isGreen = true;
}
