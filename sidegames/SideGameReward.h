#pragma once
// SideGameReward: what a won side game pays: the coins (counted toward the lifetime total) and diamonds flying
// from their origins, and 8 reputation and 8 stars flying to their counters; the star meter hears of the stars.
// Reputation and stars are the same whatever the coins and diamonds were multiplied by.
#include "core/BigNumber.h"

namespace engine {
class GameObject;
} // namespace engine

struct RewardOrigins {
    engine::GameObject* coin = nullptr;
    engine::GameObject* diamond = nullptr;
    engine::GameObject* happy = nullptr;
    engine::GameObject* star = nullptr;
};

inline constexpr int WinReputation = 8;
inline constexpr int WinStars = 8;

void PayWinReward(const BigNumber& coins, int diamonds, const RewardOrigins& from);
