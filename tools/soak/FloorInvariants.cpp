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

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr std::size_t kBoundMargin = 200;

// How many of the floor's waiters aim at `spot` through `held`.
template <class Spot, class Held> long Holders(const FactoryItem& floor, const Spot& spot, Held held) {
    return std::ranges::count_if(
        floor.waiterList, [&](const auto& waiter) { return waiter && (waiter.Get()->*held).Get() == spot.Get(); });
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

template <class... Args>
void FloorInvariants::Expect(bool ok, double now, fmt::format_string<Args...> what, Args&&... args) {
    if (ok) return;
    ++violations;
    if (faults.size() < KeptFaults)
        faults.push_back(fmt::format("{:.2f} s: {}", now, fmt::format(what, std::forward<Args>(args)...)));
}

void FloorInvariants::Check(const std::vector<FactoryItem*>& floors, double now) {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    Expect(scene != nullptr, now, "no scene data");
    if (scene) {
        const BigNumber& coins = scene->Coin();
        Expect(std::isfinite(coins.number) && coins.number >= 0, now, "coins NaN or negative");
    }
    ++checks;
    for (const FactoryItem* floor : floors) {
        CheckFloor(*floor, now);
        CheckReservations(*floor, now);
    }
    // A guest gone from every floor starts afresh if it comes back.
    std::erase_if(firstSeen, [this](const auto& entry) { return entry.second.check != checks; });
    CheckBounds(now);
}

void FloorInvariants::CheckFloor(const FactoryItem& floor, double now) {
    const int fid = floor.factoryID;
    Expect(floor.enterLineGuestList.size() <= FactoryItem::EnterLineLimit, now, "factory {}: entry line over its limit",
           fid);
    Expect(floor.outLineGuestList.size() <= FactoryItem::OutLineLimit, now, "factory {}: exit line over its limit",
           fid);
    for (const auto& guest : floor.guestList) {
        Sighting& seen = firstSeen.try_emplace(guest.Get(), Sighting{now, checks}).first->second;
        seen.check = checks;
        Expect(now - seen.since <= stayLimit, now, "factory {}: a guest stayed over {} s", fid, stayLimit);
    }
}

void FloorInvariants::CheckReservations(const FactoryItem& floor, double now) {
    const int fid = floor.factoryID;
    for (const auto& spot : floor.lookPosList) {
        if (!spot) continue;
        Expect(Holders(floor, spot, &WaiterController::TargetLookPos) == (spot->IsHaveWaiter ? 1 : 0), now,
               "factory {}: a look spot's reservation is not one waiter's", fid);
    }
    for (const auto& station : floor.unitItemList) {
        if (!station) continue;
        for (const auto& key : station->keyPosList) {
            if (!key) continue;
            Expect(Holders(floor, key, &WaiterController::TargetKeyPos) == (key->IsHaveWaiter ? 1 : 0), now,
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
