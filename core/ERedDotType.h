#pragma once
// ERedDotType: the main menu's red dots, as redDot_change names them.
enum class ERedDotType {
    task_red = 0,
    manager_red = 1,
    sieve_red = 2,
    mainLine_red = 3,
    battle_red = 4,
    rank_red = 5,
    shop_red = 6,
};
