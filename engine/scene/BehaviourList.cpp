#include "engine/scene/BehaviourList.h"

#include "engine/scene/Behaviour.h"

#include <algorithm>

namespace engine {

std::uint64_t BehaviourList::OrderOf(const Behaviour& behaviour) {
    return behaviour.state.order;
}

void BehaviourList::Keep(Behaviour& behaviour, Listing listing) {
    const bool listed = listing != Listing::Off;
    const bool parked = listing == Listing::Parked;
    const std::uint64_t order = OrderOf(behaviour);
    const auto place = std::lower_bound(entries.begin(), entries.end(), order,
                                        [](const Entry& e, std::uint64_t o) { return e.order < o; });
    const bool present = place != entries.end() && place->order == order;
    if (present) {
        if (!listed && place->behaviour) holes = true;
        place->behaviour = listed ? &behaviour : nullptr;
        place->parked = parked;
        return;
    }
    if (!listed) return;
    if (place != entries.end()) ++shifts;
    entries.insert(place, Entry{order, &behaviour, parked});
}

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
