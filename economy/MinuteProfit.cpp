/*
 * Turns the staff levels of a factory into bonuses and head counts, then combines them with the
 * mean unit price into one profit figure.
 */
#include "economy/MinuteProfit.h"

#include "economy/StaffLevelTable.h"

#include <cmath>

namespace {

constexpr float kBaseFactor = 4.87013f;
constexpr float kGuestFactor = 0.4f;

// Staff at work beyond the first; a negative count adds none.
int ExtraStaff(int count) {
    // Three staff give 2 and one gives 0, but a count of 0 gives -1, which lowers the factor it is
    // added to.
    return count >= 0 ? count - 1 : 0;
}

} // namespace

BigNumber MeanSellPrice(const std::vector<BigNumber>& prices) {
    BigNumber sum;
    for (const BigNumber& price : prices)
        sum = sum + price;
    // The empty case is answered first, as there would be no count to divide by.
    return prices.empty() ? BigNumber::Zero : sum / static_cast<double>(prices.size());
}

MinuteProfitTerms StaffTerms(const StaffTables& tables, int fid, const StaffLevels& levels) {
    MinuteProfitTerms terms;
    terms.waiterBonus = tables.waiters.GetWaiterSpeedAddition(fid, levels.waiter);
    terms.waiters = tables.waiters.GetActivateWaiterNum(fid, levels.waiter);
    terms.chefBonus = tables.chefs.GetMakeSpeedAddition(fid, levels.chef);
    terms.chefs = tables.chefs.GetActivateChefNum(fid, levels.chef);
    terms.guestBonus = tables.guests.GetGuestTimeSpanAddition(fid, levels.guest);
    return terms;
}

BigNumber MinuteProfit(const MinuteProfitTerms& terms) {
    const BigNumber a = MeanSellPrice(terms.unitPrices);
    const BigNumber base = a * static_cast<double>(kBaseFactor);
    const float waiterFactor = terms.waiterBonus + static_cast<float>(ExtraStaff(terms.waiters));
    const BigNumber waiterTerm = a * static_cast<double>(waiterFactor);
    const float chefFactor = terms.chefBonus + static_cast<float>(ExtraStaff(terms.chefs));
    const BigNumber chefTerm = (a * static_cast<double>(chefFactor)) * 2.0;
    const BigNumber guestTerm = (a * static_cast<double>(kGuestFactor)) * static_cast<double>(terms.guestBonus);

    const BigNumber total = ((base + waiterTerm) + chefTerm) + guestTerm;

    const float groups = terms.groupPercent / 100.0f;
    const BigNumber withGroups = total + total * static_cast<double>(groups);

    const float reputation = static_cast<float>(terms.reputationPercent) / 100.0f;
    // The product uses the size of the percentage and the sign picks adding or subtracting below.
    // With a total of 200, groups at 10 and reputation at -5, the result is 220 - 10 = 210; the
    // reputation share is taken from 200, not from 220.
    const BigNumber reputationTerm = total * static_cast<double>(std::abs(reputation));
    return reputation > 0 ? withGroups + reputationTerm : withGroups - reputationTerm;
}
