/*
 * Plays a small floor frame by frame for ten minutes of game time and checks its state after each
 * frame, not just at the end. Setup raises three units, sets the waiters going and unlocks the
 * stations, so that many guests, waiters and chefs act at once. Inside the loop, failures go
 * through one counting helper; the pool size and the number of sales are checked after it.
 */
#include "core/GameManager.h"
#include "core/ObserverConfig.h"
#include "core/ZarnObjectPool.h"
#include "engine/components/TweenSystem.h"
#include "engine/platform/Random.h"
#include "floor/KeyPos.h"
#include "floor/LookPos.h"
#include "tests/floor/SaleFloorFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

constexpr double kGameSeconds = 600;
constexpr double kStayLimit = 600; // every guest leaves within 10 minutes of game time

} // namespace

// Ten minutes of a busy small floor, every frame checked: coins never NaN or negative, lines within their limits,
// every guest gone within ten minutes, each reserved spot held by exactly one waiter, pools and tweens bounded.
TEST(FloorSoak, TenMinutesOfABusyFloorKeepEveryInvariant) {
    // Seeded before the floor is built, so construction and play draw from the same sequence on
    // each run.
    engine::Random::Global().Seed(11);
    SaleFloorFixture sale(3);
    for (const int uid : {11, 12, 13})
        sale.floors.economy.SetUnit(uid, 6);
    for (const auto& waiter : sale.floor->waiterList) {
        waiter->GetGameObject().SetActive(true);
        waiter->Play(true);
    }
    for (const auto& station : sale.floor->unitItemList) {
        station->Unlock();
        station->chefChange(0.5f, 1);
    }
    int sales = 0;
    engine::Connection counting = sale.floors.economy.game.bus.AddListener(
        ObserverConfig::shangChe, [&](const int&, const int&, GuestController* const&) { ++sales; });
    std::map<const GuestController*, double> arrived;
    double now = 0;
    int violations = 0;
    // Counts each violation but reports only the first five, since a broken rule could otherwise
    // fail in each of the 36000 frames. The total is checked at the end.
    const auto check = [&](bool ok, const char* what) {
        if (ok) return;
        if (violations++ < 5) ADD_FAILURE() << what << " at " << now << " s";
    };
    for (int frame = 0; frame < static_cast<int>(kGameSeconds * 60); ++frame) {
        sale.floors.StepFloors(1.0 / 60);
        now += 1.0 / 60;
        const BigNumber& coins = GameManager::CurGameSceneData->Coin();
        check(std::isfinite(coins.number) && coins.number >= 0, "coins NaN or negative");
        check(sale.floor->EnterLine().Size() <= FactoryItem::EnterLineLimit, "entry line over its limit");
        check(sale.floor->OutLine().Size() <= FactoryItem::OutLineLimit, "exit line over its limit");
        std::map<const GuestController*, double> present;
        for (const auto& guest : sale.floor->guestList) {
            const auto seen = arrived.find(guest.Get());
            present[guest.Get()] = seen == arrived.end() ? now : seen->second;
            check(now - present[guest.Get()] <= kStayLimit, "a guest stayed over ten minutes");
        }
        arrived = std::move(present);
        // Counts the waiters whose given target is this spot; the member pointer lets look spots
        // and key places share the code. The count must be 1 when the spot is flagged and 0 when
        // it is not, which catches two waiters on one spot as well as a flag left set after its
        // waiter has gone.
        const auto holders = [&](const auto& spot, auto held) {
            return std::ranges::count_if(sale.floor->waiterList,
                                         [&](const auto& w) { return (w.Get()->*held).Get() == spot.Get(); });
        };
        for (const auto& spot : sale.floor->lookPosList)
            check(holders(spot, &WaiterController::TargetLookPos) == (spot->IsHaveWaiter ? 1 : 0),
                  "a look spot's reservation is not one waiter's");
        for (const auto& station : sale.floor->unitItemList) {
            for (const auto& key : station->keyPosList)
                check(holders(key, &WaiterController::TargetKeyPos) == (key->IsHaveWaiter ? 1 : 0),
                      "a key place's reservation is not one waiter's");
        }
        check(engine::Tweens().ActiveCount() < 200, "tweens pile up");
    }
    const auto pool = ZarnObjectPool::SharedPools.find(FloorFixture::GuestTemplate);
    // Has to stop the test on failure, because the next line dereferences the iterator.
    ASSERT_NE(pool, ZarnObjectPool::SharedPools.end());
    EXPECT_LE(pool->second->ObjectList.size(), 45u);
    EXPECT_EQ(violations, 0);
    // A floor that stood still would break none of the rules above, so a minimum of sales proves
    // that it was really at work.
    EXPECT_GT(sales, 20);
    // Writes both numbers into the test report, where they can be read even when the test passes.
    RecordProperty("violations", violations);
    RecordProperty("sales", sales);
}
