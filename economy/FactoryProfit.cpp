/*
 * Collects the inputs of one factory's minute income and passes them to MinuteProfit. The sell
 * prices come from the unit manager, the staff terms from three tables, the group percentage from
 * ManagerTerms and the reputation from the current scene. Nothing is kept between calls, so a
 * result reflects the state at the time of asking. The average price and the income share one
 * price list and therefore skip the same locked units.
 */
#include "economy/FactoryProfit.h"

#include "core/GameManager.h"
#include "economy/FactoryData.h"
#include "economy/FactoryUnitManager.h"
#include "economy/FactoryUnitTable.h"
#include "economy/ManagerTerms.h"
#include "economy/MinuteProfit.h"
#include "economy/StaffLevelTable.h"

#include <vector>

namespace {

int ReputationPercent() {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    return scene ? scene->CurHappyProfitPercent() : 0;
}

// Looks at the unit's own unlock flag, not the factory's. A factory without rows gives an empty
// list, which is handed on as it is to MeanSellPrice or MinuteProfit.
std::vector<BigNumber> UnlockedPrices(const FactoryUnitManager& units, int fid) {
    std::vector<BigNumber> prices;
    const auto* rows = FactoryUnitTable::Instance().GetUnitsInFactory(fid);
    if (!rows) return prices;
    for (const FactoryUnitInfo* row : *rows) {
        const UnitData* unit = units.GetUnitData(row->id);
        if (unit && unit->IsUnlock()) prices.push_back(unit->GetSellPrice());
    }
    return prices;
}

} // namespace

BigNumber FactoryProfit::GetUnitSellPrice_average(const FactoryUnitManager& units, int fid) {
    return MeanSellPrice(UnlockedPrices(units, fid));
}

BigNumber FactoryProfit::CountMinuteProfit(const FactoryUnitManager& units, const FactoryData& data) {
    const StaffTables staff{GuestTable::Instance(), WaiterTable::Instance(), ChefTable::Instance()};
    // The levels are matched by position: guest, waiter, chef, the same order as the tables in
    // staff.
    MinuteProfitTerms terms =
        StaffTerms(staff, data.FactoryID, {data.CurGuestLevel(), data.CurWaiterLevel(), data.CurChefLevel()});
    terms.unitPrices = UnlockedPrices(units, data.FactoryID);
    terms.groupPercent = ManagerTerms::Current().GetModelGroupProfit();
    terms.reputationPercent = ReputationPercent();
    return MinuteProfit(terms);
}
