#pragma once
// EBattleState: where one offered business-war contest stands; stored as its number.

enum class EBattleState : int {
    not_started = 0,
    in_progress = 1,
    won = 2,
    lost = 3,
};
