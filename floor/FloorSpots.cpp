/*
 * Answers the floor's questions about places: which look spot a new guest can take, which guest a
 * waiter should see to, and which product to carry next. Free spots are searched through the
 * stations' own lists, while searches by index or mood go through the floor's shared spot list.
 * Finding a spot reserves nothing: these searches leave the guest and waiter marks as they are.
 */
#include "floor/FloorSpots.h"

#include "core/GeneralUtils.h"
#include "core/GlobalData.h"
#include "economy/UnitData.h"
#include "economy/UnitItem.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "floor/EnGuestMood.h"
#include "floor/GuestController.h"
#include "floor/KeyPos.h"
#include "floor/LookPos.h"
#include "floor/MainNode.h"
#include "floor/MainPathController.h"

#include <optional>

namespace {

constexpr int kFirstSpotGuideStage = 1; // the tutorial's first guest goes to the first spot

} // namespace

FloorSpots::FloorSpots(const int& factoryID, const std::vector<engine::Ref<UnitItem>>& stations,
                       std::vector<engine::Ref<LookPos>>& spots, const engine::Ref<MainPathController>& paths)
    : factoryID(factoryID), stations(stations), spots(spots), paths(paths) {}

// Looks up the spot's parent node in the route table of the start node. An entry with an empty
// path counts as no route, just like a missing one.
bool FloorSpots::IsReachable(const LookPos& spot) const {
    MainNode* start = paths ? paths->GetNode_toLook_start() : nullptr;
    if (!start || !spot.parentNode) return false;
    const auto& routes = start->movePaths();
    const auto route = routes.find(spot.parentNode->index);
    return route != routes.end() && !route->second.empty();
}

LookPos* FloorSpots::GetFreeLookPos() const {
    // The tutorial's choice is fixed and skips the guest, unlock and route tests below; it is null
    // when the first station is missing or has no spots.
    if (GlobalData::GuideStage() == kFirstSpotGuideStage) {
        const UnitItem* first = stations.empty() ? nullptr : stations.front().Get();
        return first && !first->lookPosList.empty() ? first->lookPosList.front().Get() : nullptr;
    }
    // Spots of all stations share one list, so the draw is between spots and not stations: a
    // station with three free spots has three entries against one for a station with a single free
    // spot.
    std::vector<LookPos*> free;
    for (const auto& unit : stations) {
        if (!unit) continue;
        // Asked every frame while the spots are full: a station's data is looked up only once a spot is free.
        std::optional<bool> unlocked;
        for (const auto& spot : unit->lookPosList) {
            if (!spot || spot->Guest) continue;
            if (!unlocked) {
                const UnitData* data = unit->unitData();
                unlocked = data && data->IsUnlock();
            }
            // Ends only this station's spots; the search goes on with the next station.
            if (!*unlocked) break;
            if (IsReachable(*spot))
                free.push_back(spot.Get());
            else
                engine::Log::Warn("factory {}: look spot {} has no route from the guests' start; not offered",
                                  factoryID, spot->index);
        }
    }
    // Must come before the draw, whose upper bound would be -1 for an empty list.
    if (free.empty()) return nullptr;
    const int n = static_cast<int>(free.size());
    return free[static_cast<std::size_t>(engine::Random::Global().Range(0, n - 1))];
}

LookPos* FloorSpots::GetLookPos(int index) const {
    for (const auto& spot : spots) {
        if (spot && spot->index == index) return spot.Get();
    }
    return nullptr;
}

// The first match in list order wins, so when several guests share a mood, the present order of
// the spots decides who is found.
LookPos* FloorSpots::FindPosWithMood(EnGuestMood mood) const {
    for (const auto& spot : spots) {
        // The waiter mark first: it lies in the spot, the mood in its guest.
        if (spot && !spot->IsHaveWaiter && spot->Guest && spot->Guest->curGuestMood == mood) return spot.Get();
    }
    return nullptr;
}

LookPos* FloorSpots::FindAngryPos() const {
    return FindPosWithMood(EnGuestMood::angry);
}

LookPos* FloorSpots::FindWantPos() const {
    return FindPosWithMood(EnGuestMood::want);
}

// A product for an anxious guest is returned as soon as it is met; otherwise the first one found
// is used. If station 1 holds a product for a guest in mood wait and station 2 one for an anxious
// guest, station 2's is returned. Each station puts forward one product at most.
KeyPos* FloorSpots::FindProductPos() const {
    KeyPos* first = nullptr;
    for (const auto& unit : stations) {
        KeyPos* product = unit ? unit->FindProductPos() : nullptr;
        if (!product) continue;
        if (!first) first = product;
        const LookPos* spot = GetLookPos(product->LookPosIndex());
        // A product whose spot is unknown or has no guest does not win here, but it can still be
        // the fallback.
        if (spot && spot->Guest && spot->Guest->curGuestMood == EnGuestMood::anxious) return product;
    }
    return first;
}

// Changes which guest the mood searches meet first. GetLookPos compares stored indexes, not places
// in the list, so its answers stay the same as long as indexes are unique.
void FloorSpots::RandomSortlookPosList() {
    spots = GeneralUtils::RandomListSort(spots);
}

// Returns the first station with this unit ID, or null; empty references are skipped.
UnitItem* FloorSpots::GetUnitItem(int uid) const {
    for (const auto& unit : stations) {
        if (unit && unit->unitID == uid) return unit.Get();
    }
    return nullptr;
}
