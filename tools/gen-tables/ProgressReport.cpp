/*
 * Plays a new game on the generated tables with a simulated buyer and turns the opening times into
 * text. ReadLadder takes the titles and rivals out of the tables, while PurchasesOf, GainPerCoin
 * and BestPurchase pick the next buy in the newest factory. GreedyPlayer carries coins, lifetime
 * earnings and seconds through that loop: every wait goes through Earn, which also hands out
 * titles, and Pay takes from the coins alone. EstimateOpenings runs a fresh player per call, so
 * the boosted and the plain run in ProgressReport share no progress.
 */
#include "tools/gen-tables/ProgressReport.h"

#include "tools/gen-tables/AmountText.h"

#include <fmt/format.h>

#include <optional>

namespace gentables {

namespace {

constexpr double kTargetHoursLow = 12.0;
constexpr double kTargetHoursHigh = 18.0;

struct Ladder {
    std::vector<double> titleExp; // title id - 1 -> threshold
    std::vector<double> titleAward;
    std::vector<double> rivalWealth; // rival id - 1
    std::vector<double> rivalPrice;
};

// Rows are stored by position and later looked up by id - 1, so both tables must list their ids
// from 1 in order. A missing or unreadable amount becomes 0.
Ladder ReadLadder(const TableSet& tables) {
    Ladder ladder;
    for (const Json& row : tables.at("title")["itemList"]) {
        ladder.titleExp.push_back(ReadAmount(row.value("exp", "")).value_or(0.0));
        ladder.titleAward.push_back(ReadAmount(row.value("coin", "")).value_or(0.0));
    }
    for (const Json& row : tables.at("rank")["itemList"]) {
        ladder.rivalWealth.push_back(ReadAmount(row.value("num", "")).value_or(0.0));
        ladder.rivalPrice.push_back(ReadAmount(row.value("price", "")).value_or(0.0));
    }
    return ladder;
}

// A purchase of the newest factory: the line it raises (a unit, then the guest, waiter and chef lines), what it
// costs and the state it leads to.
struct Purchase {
    int line = 0;
    double cost = 0.0;
    FactoryState after;
};

// Offers one step up for each line that still has one; an empty result means the factory is maxed.
// Costs are indexed by the current level: at unit level 3, costs[3] buys level 4. Each purchase
// holds its own copy of the state, so a candidate can be valued without touching the real one.
std::vector<Purchase> PurchasesOf(const FactoryModel& factory, const FactoryState& state) {
    std::vector<Purchase> purchases;
    for (size_t u = 0; u < factory.units.size(); ++u) {
        if (state.unitLevels[u] >= kUnitTopLevel) continue;
        Purchase purchase{static_cast<int>(u), factory.units[u].costs[state.unitLevels[u]], state};
        ++purchase.after.unitLevels[u];
        purchases.push_back(purchase);
    }
    const auto staff = [&](int id, const StaffModel& line, int FactoryState::*level) {
        if (state.*level >= line.levelLimit) return;
        Purchase purchase{id, line.costs[state.*level], state};
        ++(purchase.after.*level);
        purchases.push_back(purchase);
    };
    // Staff ids continue after the units: with three units the guest, waiter and chef lines are 3,
    // 4 and 5. GainPerCoin relies on these ids to find the next step of the same line.
    const int units = static_cast<int>(factory.units.size());
    staff(units, factory.guest, &FactoryState::guestLevel);
    staff(units + 1, factory.waiter, &FactoryState::waiterLevel);
    staff(units + 2, factory.chef, &FactoryState::chefLevel);
    return purchases;
}

// The better of the purchase's gain per coin and that of it with the next level of its line, as the balance
// run's buyer counts it.
double GainPerCoin(const EconomyModel& model, const FactoryModel& factory, const Purchase& purchase, double now) {
    // Both ratios measure from the same profit, `now`. A step that gains 0 for 100 coins, followed
    // by one that brings the gain to 50 for 100 more, scores max(0, 50 / 200) = 0.25. The floor of
    // 1 under the cost keeps a free step from dividing by zero.
    double ratio = (model.MinuteProfit(factory, purchase.after) - now) / std::max(purchase.cost, 1.0);
    for (const Purchase& next : PurchasesOf(factory, purchase.after))
        if (next.line == purchase.line)
            ratio = std::max(ratio, (model.MinuteProfit(factory, next.after) - now) /
                                        std::max(purchase.cost + next.cost, 1.0));
    return ratio;
}

std::optional<Purchase> BestPurchase(const EconomyModel& model, const FactoryModel& factory,
                                     const FactoryState& state) {
    const auto purchases = PurchasesOf(factory, state);
    if (purchases.empty()) return std::nullopt;
    const double now = model.MinuteProfit(factory, state);
    const Purchase* best = nullptr;
    // Starting at 0 with a strict comparison leaves out steps that gain nothing, and the earliest
    // of equal ratios wins. When no step gains, the cheapest one still moves the factory towards
    // its top levels, which is what ends the buying loop in Play.
    double bestRatio = 0.0;
    const Purchase* cheapest = &purchases.front();
    for (const Purchase& purchase : purchases) {
        const double ratio = GainPerCoin(model, factory, purchase, now);
        if (ratio > bestRatio) {
            bestRatio = ratio;
            best = &purchase;
        }
        if (purchase.cost < cheapest->cost) cheapest = &purchase;
    }
    return best ? *best : *cheapest;
}

// One run of the game. Purchases go to the newest factory; those before it were maxed before the
// next one opened and simply keep earning. `lifetime` sums everything earned and does not fall
// when coins are spent.
class GreedyPlayer {
public:
    // `factories` refers into this object's own `model`, so `model` must stay declared before it.
    // `parameters` is held by reference and must outlive the player.
    GreedyPlayer(const TableSet& tables, const EconomyParameters& parameters, const Boosts& boosts)
        : model(tables), factories(model.Factories()), ladder(ReadLadder(tables)), parameters(parameters),
          boosts(boosts) {
        states.push_back(OpeningState(factories[0]));
    }

    std::vector<FactoryOpening> Play() {
        std::vector<FactoryOpening> openings;
        // Nine rounds, each leading from factory f to f + 1. The tenth factory is opened but
        // nothing is bought in it.
        for (int f = 1; f < FactoryTable::FactoryCount; ++f) {
            sponsorsLeft = boosts.sponsorOffers;
            int purchases = 0;
            while (const auto purchase = BestPurchase(model, factories[f - 1], states.back())) {
                Pay(purchase->cost);
                states.back() = purchase->after;
                ++purchases;
            }
            // For f = 1 this is rival 19, and titleExp[2] below is title 3; for f = 9 they are
            // rival 3 and title 19. Paying the rival leaves lifetime alone, so it does not set the
            // title back.
            const int rival = 21 - 2 * f;
            WaitForLifetime(ladder.rivalWealth[rival - 1]);
            Pay(ladder.rivalPrice[rival - 1]);
            WaitForLifetime(ladder.titleExp[2 * f]);
            states.push_back(OpeningState(factories[f]));
            openings.push_back({f + 1, seconds, purchases});
        }
        return openings;
    }

private:
    static FactoryState OpeningState(const FactoryModel& factory) {
        FactoryState state;
        state.unitLevels.assign(factory.units.size(), 0);
        state.unitLevels[0] = 1; // the first unit's first level is free
        return state;
    }

    // Coins per second with double profit, before hot sales.
    double Income() const {
        double perMinute = 0.0;
        for (size_t f = 0; f < states.size(); ++f)
            perMinute += model.MinuteProfit(factories[f], states[f]);
        return perMinute / 60.0 * boosts.profitFactor;
    }

    // Hot sales: each one follows a full star meter and runs the game at double speed, pays its
    // length in income, and pays it again for an advert on its summary page.
    double FrenzyFactor() const {
        if (!boosts.frenzy) return 1.0;
        const FactoryModel& newest = factories[states.size() - 1];
        const double guestSpan =
            parameters.guestSpanSeconds / (1.0 + model.GuestBonus(newest, states.back().guestLevel));
        // With the default numbers and no guest bonus, 20 / (4/9 * 0.7) is about 64 guests, or 643
        // s at 10 s each. A sale is worth four times its length: two for the double speed, one for
        // its pay and one for the advert. That gives (643 + 120) / (643 + 30), about 1.13.
        const double fill = parameters.frenzyStars / (parameters.starChance * parameters.buyingShare) * guestSpan;
        const double frenzy = parameters.frenzySeconds;
        return (fill + 4.0 * frenzy) / (fill + frenzy);
    }

    void Earn(double amount) {
        coins += amount;
        lifetime += amount;
        // A loop, because an award counts towards lifetime as well and can carry it past the next
        // threshold. With `title` at 1, titleExp[1] is the threshold of title 2.
        while (title < static_cast<int>(ladder.titleExp.size()) && lifetime >= ladder.titleExp[title]) {
            coins += ladder.titleAward[title];
            lifetime += ladder.titleAward[title];
            ++title;
        }
    }

    void WaitFor(double wantedCoins) {
        while (coins < wantedCoins) {
            // Sponsor offers are used up first and take no play time; each pays its seconds of
            // income at once, without the hot-sale factor. What exceeds the wanted sum stays in
            // the coins, and only a gap still left is turned into seconds.
            if (sponsorsLeft > 0) {
                --sponsorsLeft;
                Earn(Income() * parameters.sponsorSeconds);
                continue;
            }
            const double rate = Income() * FrenzyFactor();
            seconds += (wantedCoins - coins) / rate;
            Earn(wantedCoins - coins);
        }
    }

    void WaitForLifetime(double wantedLifetime) {
        // Earn adds the same sums to coins and lifetime, awards included, so the missing lifetime
        // can be waited for as that many further coins.
        if (lifetime < wantedLifetime) WaitFor(coins + wantedLifetime - lifetime);
    }

    void Pay(double cost) {
        WaitFor(cost);
        coins -= cost;
    }

    EconomyModel model;
    const std::vector<FactoryModel>& factories;
    Ladder ladder;
    const EconomyParameters& parameters;
    Boosts boosts;
    std::vector<FactoryState> states; // one per open factory
    double coins = 0.0;
    double lifetime = 0.0;
    double seconds = 0.0;
    int title = 1; // titles reached; title 1 is held from the start
    int sponsorsLeft = 0;
};

std::string OpeningLines(const std::vector<FactoryOpening>& openings) {
    std::string text = "  factory  opens after  step (min)  purchases\n";
    double previous = 0.0;
    for (const FactoryOpening& opening : openings) {
        text += fmt::format("  {:>7}  {:>9.2f} h  {:>10.1f}  {:>9}\n", opening.factoryId, opening.seconds / 3600.0,
                            (opening.seconds - previous) / 60.0, opening.purchases);
        previous = opening.seconds;
    }
    return text;
}

// Equal steps fail too. The first step is measured from 0 and must take some time.
bool StepsGrow(const std::vector<FactoryOpening>& openings) {
    double previousStep = 0.0;
    double previous = 0.0;
    for (const FactoryOpening& opening : openings) {
        const double step = opening.seconds - previous;
        if (step <= previousStep) return false;
        previousStep = step;
        previous = opening.seconds;
    }
    return true;
}

} // namespace

Boosts AllBoosts(const EconomyParameters& parameters) {
    return {parameters.doubleProfitFactor, true, parameters.sponsorOffersPerFactory};
}

std::vector<FactoryOpening> EstimateOpenings(const TableSet& tables, const EconomyParameters& parameters,
                                             const Boosts& boosts) {
    return GreedyPlayer(tables, parameters, boosts).Play();
}

std::string ProgressReport(const TableSet& tables, const EconomyParameters& parameters) {
    const auto boosted = EstimateOpenings(tables, parameters, AllBoosts(parameters));
    const auto plain = EstimateOpenings(tables, parameters, Boosts{});
    // The last opening is factory 10's. Both verdicts below judge the boosted run; the plain run
    // is listed without one.
    const double hours = boosted.back().seconds / 3600.0;
    const bool inTarget = hours >= kTargetHoursLow && hours <= kTargetHoursHigh;
    std::string text = "Active play with double profit, hot sales and sponsor offers:\n" + OpeningLines(boosted);
    text += "Active play without boosts:\n" + OpeningLines(plain);
    text += fmt::format("Factory 10 opens after {:.2f} h (target {:.0f}-{:.0f} h): {}\n", hours, kTargetHoursLow,
                        kTargetHoursHigh, inTarget ? "ok" : "MISSED");
    text += fmt::format("Each step longer than the one before: {}\n", StepsGrow(boosted) ? "ok" : "MISSED");
    return text;
}

} // namespace gentables
