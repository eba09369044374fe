/*
 * Grants the advert's reward by adding double-profit time through BoostTime.
 */
#include "sidegames/PageHotSaleRemind.h"

#include "ui/boosts/BoostTime.h"

void PageHotSaleRemind::Grant() {
    BoostTime::AddDoubleProfit();
}
