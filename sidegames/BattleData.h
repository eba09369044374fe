#pragma once
// BattleData: one offered business-war contest: a project of the battle table against a rival of the rank table.
#include "sidegames/EBattleState.h"

struct BattleData {
    int BattleId = 0;
    int RankId = 0;
    EBattleState BattleState = EBattleState::not_started;

    bool IsSettled() const { return BattleState == EBattleState::won || BattleState == EBattleState::lost; }
    bool operator==(const BattleData&) const = default;
};
