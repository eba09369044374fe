#pragma once
// EAchievementType: what an achievement measures; the value is the row's `c_type`, and the bus's achi_check
// carries it. A kind outside this list is never measured.
enum class EAchievementType {
    coin_owned = 8,             // coins on hand, polled every second
    guests_served = 9,          // lifetime orders taken by waiters
    special_guests_served = 11, // lifetime VIP visits
    products_unlocked = 13,     // goods on sale over the unlocked factories
    factory_unlocked = 14,      // the factory `c_num` is unlocked
    stock_rounds = 17,          // lifetime stock rounds
    business_wars = 18,         // lifetime business wars
    managers_unlocked = 23,     // managers with at least one copy
    manager_star = 24,          // managers whose stars equal `c_num` exactly
    reputation_stage = 25,      // the reputation stage of the scene
    ads_watched = 26,           // rewarded videos that paid in the scene
    rival_acquired = 27,        // the rival `c_num` is bought out
};
