#include "economy/FactoryProfit.h"

#include "core/GameManager.h"
#include "economy/FactoryData.h"
#include "economy/FactoryUnitManager.h"
#include "economy/FactoryUnitTable.h"
#include "economy/ManagerTerms.h"
#include "economy/StaffLevelTable.h"

#include <cmath>

namespace {

constexpr float kBaseFactor = 4.87013f;
constexpr float kGuestFactor = 0.4f;

// Staff at work beyond the first; a negative count adds none.
int ExtraStaff(int count) {
    return count >= 0 ? count - 1 : 0;
}

int ReputationPercent() {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    return scene ? scene->CurHappyProfitPercent() : 0;
}

} // namespace

BigNumber FactoryProfit::GetUnitSellPrice_average(const FactoryUnitManager& units, int fid) {
    const auto* rows = FactoryUnitTable::Instance().GetUnitsInFactory(fid);
    if (!rows) return BigNumber::Zero;
    BigNumber sum;
    int count = 0;
    for (const FactoryUnitInfo* row : *rows) {
        const UnitData* unit = units.GetUnitData(row->id);
        if (!unit || !unit->IsUnlock()) continue;
        sum = sum + unit->GetSellPrice();
        ++count;
    }
    return count == 0 ? BigNumber::Zero : sum / static_cast<double>(count);
}

BigNumber FactoryProfit::CountMinuteProfit(const FactoryUnitManager& units, const FactoryData& data) {
    const int fid = data.FactoryID;
    const BigNumber a = GetUnitSellPrice_average(units, fid);
    const BigNumber base = a * static_cast<double>(kBaseFactor);

    const WaiterTable& waiters = WaiterTable::Instance();
    const float w = waiters.GetWaiterSpeedAddition(fid, data.CurWaiterLevel());
    const int m = ExtraStaff(waiters.GetActivateWaiterNum(fid, data.CurWaiterLevel()));
    const BigNumber waiterTerm = a * static_cast<double>(w + static_cast<float>(m));

    const ChefTable& chefs = ChefTable::Instance();
    const float c = chefs.GetMakeSpeedAddition(fid, data.CurChefLevel());
    const int j = ExtraStaff(chefs.GetActivateChefNum(fid, data.CurChefLevel()));
    const BigNumber chefTerm = (a * static_cast<double>(c + static_cast<float>(j))) * 2.0;

    const float g = GuestTable::Instance().GetGuestTimeSpanAddition(fid, data.CurGuestLevel());
    const BigNumber guestTerm = (a * static_cast<double>(kGuestFactor)) * static_cast<double>(g);

    const BigNumber total = ((base + waiterTerm) + chefTerm) + guestTerm;

    const float groups = ManagerTerms::Current().GetModelGroupProfit() / 100.0f;
    const BigNumber withGroups = total + total * static_cast<double>(groups);

    const float reputation = static_cast<float>(ReputationPercent()) / 100.0f;
    const BigNumber reputationTerm = total * static_cast<double>(std::abs(reputation));
    return reputation > 0 ? withGroups + reputationTerm : withGroups - reputationTerm;
}
