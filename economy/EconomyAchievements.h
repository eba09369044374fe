/*
 * Gives names to the achievement numbers sent with achi_check; the casts yield EAchievementType
 * values without relying on enumerators of the same name.
 */
#pragma once
// The achievement kinds the economy announces with achi_check.
#include "core/ObserverConfig.h"

struct EconomyAchievements {
    static constexpr auto ProductsUnlocked = static_cast<EAchievementType>(13);
    static constexpr auto FactoryUnlocked = static_cast<EAchievementType>(14);
    static constexpr auto ManagersUnlocked = static_cast<EAchievementType>(23);
    static constexpr auto ManagerStars = static_cast<EAchievementType>(24);
};
