/*
 * Keeps entries sorted by creation order; unlisting only nulls an entry, and Compact later erases
 * the nulls. The shifts counter tells a running ForEach that indexes moved, and it then finds its
 * position again through After.
 */
#include "engine/scene/BehaviourList.h"

#include "engine/scene/Behaviour.h"

#include <algorithm>

namespace engine {

std::uint64_t BehaviourList::OrderOf(const Behaviour& behaviour) {
    return behaviour.state.order;
}

// With orders 2, 5, 9, only index 1 passes for 5, and only index 2 for 6, its insertion point. A
// stale place may lie past the end, hence the first test.
bool BehaviourList::IsLowerBound(std::size_t at, std::uint64_t order) const {
    if (at > entries.size()) return false;
    return (at == entries.size() || entries[at].order >= order) && (at == 0 || entries[at - 1].order < order);
}

std::vector<BehaviourList::Entry>::iterator BehaviourList::Find(std::uint64_t order, std::uint32_t& place) {
    if (IsLowerBound(place, order)) return entries.begin() + place;
    const auto found = std::lower_bound(entries.begin(), entries.end(), order,
                                        [](const Entry& e, std::uint64_t o) { return e.order < o; });
    place = static_cast<std::uint32_t>(found - entries.begin());
    return found;
}

void BehaviourList::Keep(Behaviour& behaviour, bool listed, std::uint32_t& place) {
    if (!listed && place == kUnlisted) return;
    const std::uint64_t order = OrderOf(behaviour);
    const auto at = Find(order, place);
    const bool present = at != entries.end() && at->order == order;
    // Must follow Find, which may write an index into place.
    if (!listed) place = kUnlisted;
    if (present) {
        if (!listed && at->behaviour) holes = true;
        at->behaviour = listed ? &behaviour : nullptr;
        return;
    }
    if (!listed) return;
    // Appending moves no entry, so a running pass can keep its index.
    if (at != entries.end()) ++shifts;
    entries.insert(at, Entry{order, &behaviour});
}

// Strictly later orders only, so an entry already visited is not visited twice.
std::size_t BehaviourList::After(std::uint64_t order) const {
    const auto place = std::upper_bound(entries.begin(), entries.end(), order,
                                        [](std::uint64_t o, const Entry& e) { return o < e.order; });
    return static_cast<std::size_t>(place - entries.begin());
}

void BehaviourList::Compact() {
    if (!holes) return;
    holes = false;
    ++shifts;
    std::erase_if(entries, [](const Entry& entry) { return entry.behaviour == nullptr; });
}

} // namespace engine
