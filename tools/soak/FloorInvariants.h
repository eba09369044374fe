#pragma once
// FloorInvariants: what must hold after every frame of the floors' life, over every floor of the scene.
// - Coins are a finite, non-negative number; entry and exit lines keep within their limits.
// - Every guest leaves the floor within the stay limit of game time after it was first seen there.
// - A look spot or key place marked as reserved is the target of exactly one waiter of its floor; one not marked
//   is nobody's.
// - Pooled objects, bus listeners and tweens stay bounded: none grows past twice what it held once the floors
//   settled (Settle) plus a margin, so a slow leak shows within the run.
// - Each fault counts one violation per frame it holds; the first few are kept as lines for the report.
#include <fmt/format.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class FactoryItem;
class GuestController;

class FloorInvariants {
public:
    static constexpr std::size_t KeptFaults = 10;

    explicit FloorInvariants(double stayLimitSeconds);

    void Check(const std::vector<FactoryItem*>& floors, double now);
    // Takes the present sizes of the pools, the bus and the tweens as the settled ones.
    void Settle();

    int Violations() const { return violations; }
    const std::vector<std::string>& Faults() const { return faults; }

    // What the bounded stores hold now.
    static std::size_t PooledObjects();
    static std::size_t BusListeners();
    static std::size_t Tweens();

private:
    // The text is only formatted for a fault: the checks run after every frame.
    template <class... Args> void Expect(bool ok, double now, fmt::format_string<Args...> what, Args&&... args) {
        if (!ok) Fault(now, fmt::format(what, std::forward<Args>(args)...));
    }
    void Fault(double now, const std::string& what);
    void CheckFloor(const FactoryItem& floor, double now);
    void CheckReservations(const FactoryItem& floor, double now);
    void CheckBounds(double now);
    double FirstSeen(const GuestController* guest, double now);

    double stayLimit;
    struct Seen {
        const GuestController* guest = nullptr;
        double since = 0;
    };
    // Every guest on a floor at the last check, in the order visited; one gone for a check is dropped, so it
    // counts afresh on return. The floors' lists change little between frames: the search starts where the last
    // match left off.
    std::vector<Seen> lastSeen, seen;
    std::size_t cursor = 0;
    // The waiters' targets on the floor being checked, gathered once per floor.
    std::vector<const void*> lookTargets, keyTargets;
    std::size_t settledPool = 0, settledListeners = 0, settledTweens = 0;
    bool settled = false;
    int violations = 0;
    std::vector<std::string> faults;
};
