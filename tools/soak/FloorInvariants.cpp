/*
 * Tests the state of the scene's coins, lines, guests, reservations and stores, and keeps a tally
 * of what fails. Check takes the coins first, then every floor in turn, and the growth bounds
 * last; the bounds are skipped until Settle has taken a baseline. A failed test passes through
 * Expect to Fault and the remaining tests still run. Guests' first-seen times travel from one call
 * to the next in two lists that swap roles, so each call needs the full set of floors, in a steady
 * order for speed.
 */
#include "tools/soak/FloorInvariants.h"

#include "core/GameManager.h"
#include "core/GameSceneData.h"
#include "core/ObserverManager.h"
#include "core/ZarnObjectPool.h"
#include "economy/FactoryItem.h"
#include "economy/UnitItem.h"
#include "engine/components/TweenSystem.h"
#include "floor/KeyPos.h"
#include "floor/LookPos.h"
#include "floor/WaiterController.h"

#include <algorithm>
#include <cmath>

namespace {

// Slack on top of the doubling, so a store that settled near zero may still grow a little: settled
// at 0 it may hold 200, settled at 50 it may hold 300.
constexpr std::size_t kBoundMargin = 200;

long Holders(const std::vector<const void*>& targets, const void* spot) {
    return std::ranges::count(targets, spot);
}

bool WithinBound(std::size_t now, std::size_t settled) {
    return now <= settled * 2 + kBoundMargin;
}

} // namespace

FloorInvariants::FloorInvariants(double stayLimitSeconds) : stayLimit(stayLimitSeconds) {}

std::size_t FloorInvariants::PooledObjects() {
    std::size_t count = 0;
    for (const auto& [name, pool] : ZarnObjectPool::SharedPools) {
        if (pool) count += pool->ObjectList.size();
    }
    return count;
}

std::size_t FloorInvariants::BusListeners() {
    const ObserverManager* bus = ObserverManager::Instance();
    return bus ? bus->ListenerCount() : 0;
}

std::size_t FloorInvariants::Tweens() {
    return static_cast<std::size_t>(engine::Tweens().ActiveCount());
}

void FloorInvariants::Settle() {
    settledPool = PooledObjects();
    settledListeners = BusListeners();
    settledTweens = Tweens();
    settled = true;
}

void FloorInvariants::Fault(double now, const std::string& what) {
    ++violations;
    // Past KeptFaults only the count goes on: 12 faults give 12 violations and 10 lines.
    if (faults.size() < KeptFaults) faults.push_back(fmt::format("{:.2f} s: {}", now, what));
}

void FloorInvariants::Check(const std::vector<FactoryItem*>& floors, double now) {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    Expect(scene != nullptr, now, "no scene data");
    // Expect records and returns, so the pointer has to be tested again before the coins are read.
    if (scene) {
        const BigNumber& coins = scene->Coin();
        Expect(std::isfinite(coins.number) && coins.number >= 0, now, "coins NaN or negative");
    }
    for (const FactoryItem* floor : floors) {
        CheckFloor(*floor, now);
        CheckReservations(*floor, now);
    }
    // The list just built becomes the one the next call searches. The swap has to wait until all
    // floors are done, since FirstSeen reads the old list until then, and the cursor returns to 0
    // because the next call starts at the first floor again.
    lastSeen.swap(seen);
    seen.clear();
    cursor = 0;
    CheckBounds(now);
}

void FloorInvariants::CheckFloor(const FactoryItem& floor, double now) {
    const int fid = floor.factoryID;
    Expect(floor.EnterLine().Size() <= FactoryItem::EnterLineLimit, now, "factory {}: entry line over its limit", fid);
    Expect(floor.OutLine().Size() <= FactoryItem::OutLineLimit, now, "factory {}: exit line over its limit", fid);
    for (const auto& guest : floor.guestList) {
        const double since = FirstSeen(guest.Get(), now);
        Expect(now - since <= stayLimit, now, "factory {}: a guest stayed over {} s", fid, stayLimit);
    }
}

// When the guest was first seen on a floor, `now` for one the last check did not see; it is kept for the next check.
double FloorInvariants::FirstSeen(const GuestController* guest, double now) {
    const std::size_t count = lastSeen.size();
    double since = now;
    const auto next = [count](std::size_t at) { return at + 1 == count ? 0 : at + 1; };
    // One full round at most, starting at the cursor. With A, B, C, D seen last time and A, C, D
    // now, A matches at 0, C after one step past B, and D at once, which wraps the cursor to 0. A
    // new guest costs a whole round and leaves the cursor where it was.
    for (std::size_t step = 0, at = cursor; step < count; ++step, at = next(at)) {
        if (lastSeen[at].guest != guest) continue;
        since = lastSeen[at].since;
        cursor = next(at);
        break;
    }
    seen.push_back({guest, since});
    return since;
}

void FloorInvariants::CheckReservations(const FactoryItem& floor, double now) {
    const int fid = floor.factoryID;
    // Emptied for each floor, so a waiter of another floor never counts as a holder here.
    lookTargets.clear();
    keyTargets.clear();
    for (const auto& entry : floor.waiterList) {
        const WaiterController* waiter = entry.Get();
        if (!waiter) continue;
        if (const LookPos* spot = waiter->TargetLookPos.Get()) lookTargets.push_back(spot);
        if (const KeyPos* key = waiter->TargetKeyPos.Get()) keyTargets.push_back(key);
    }
    for (const auto& entry : floor.lookPosList) {
        const LookPos* spot = entry.Get();
        if (!spot) continue;
        // Equality faults both ways: a marked spot without a holder, and an unmarked one with a
        // holder. Two waiters on one spot add two entries, so the count of 2 fails whatever the
        // mark says.
        Expect(Holders(lookTargets, spot) == (spot->IsHaveWaiter ? 1 : 0), now,
               "factory {}: a look spot's reservation is not one waiter's", fid);
    }
    for (const auto& station : floor.unitItemList) {
        if (!station) continue;
        for (const auto& entry : station->keyPosList) {
            const KeyPos* key = entry.Get();
            if (!key) continue;
            Expect(Holders(keyTargets, key) == (key->IsHaveWaiter ? 1 : 0), now,
                   "factory {}: a key place's reservation is not one waiter's", fid);
        }
    }
}

void FloorInvariants::CheckBounds(double now) {
    if (!settled) return;
    Expect(WithinBound(PooledObjects(), settledPool), now, "pooled objects keep growing");
    Expect(WithinBound(BusListeners(), settledListeners), now, "bus listeners keep growing");
    Expect(WithinBound(Tweens(), settledTweens), now, "tweens keep growing");
}
