#pragma once
// GreedyBuyer: plays the shipped economy headless, with the game's own factory, unit and staff classes and no
// floors, buying what a greedy player buys (or, for comparison, what a player who takes the cheapest step buys).
// - Income is CoinSpeed credited each second (as off-screen factories earn), doubled while double time runs.
// - Hot sales cost the meter the game sets (10 stars, then 20) and are priced by the factory manager.
// - Each purchase is the level (unit or staff line of the newest factory) with the best gain in coins per minute
//   per coin, the next level of its line counted with it where that pays better (so the level before a count
//   step, which gains nothing by itself, is bought for the staff member after it); when nothing gains, the
//   cheapest. The cheapest-first player always takes the cheapest. A factory opens once every unlock condition
//   of its row set holds.
// - The levels held are noted at each factory's opening and at each whole hour of play.
// - Conditions the classes do not hold yet are stood in for by the coins they take: a title is reached when the
//   lifetime coins reach its threshold (its award is paid); a rival is bought out by waiting for its wealth in
//   lifetime coins and paying its price.
#include "core/BigNumber.h"

#include <array>
#include <string>
#include <vector>

namespace balance {

struct Boosts {
    bool doubleTime = false; // double profit kept running by adverts
    int sponsorOffers = 0;   // coin-shortage offers of 300 s of income taken per factory
    // Stars collected a minute from the newest factory's sales: each full meter is a hot sale, paid as the game
    // pays it (its length of income as the bonus, and that length again from the double speed).
    double starsPerMinute = 0;
};

enum class Buyer { Greedy, CheapestFirst };

struct Opening {
    int factoryId = 0;
    double seconds = 0; // play time from a new game
    int purchases = 0;  // levels bought in the factory before
};

// The levels of one open factory; a unit at level 0 is not bought (the first unit opens with its factory).
struct HeldLevels {
    int factoryId = 0;
    std::array<int, 3> units{};
    int guest = 1, waiter = 1, chef = 1;
};

// What the player holds at a moment of the run: every open factory, the newest last.
struct Holding {
    double seconds = 0;
    std::string when; // "opening 3", "hour 5"
    std::vector<HeldLevels> factories;
};

struct Playthrough {
    std::vector<Opening> openings;
    std::vector<Holding> holdings;
};

// One run from a new profile, over the tables under `resourcesRoot`.
Playthrough Play(const std::string& resourcesRoot, const Boosts& boosts, Buyer buyer = Buyer::Greedy);

} // namespace balance
