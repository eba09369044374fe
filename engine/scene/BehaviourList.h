#pragma once
// BehaviourList: a set of behaviours kept in creation order, for the lifecycle's passes.
// - Keep(b, true) lists b, Keep(b, false) unlists it; both cost a binary search, and unlisting leaves a hole
//   until Compact, so a pass never sees its list shift under it from a removal. `place` is where the last Keep of
//   b on this list left it; a Keep first checks there: it holds until an insertion before it or a Compact.
//   A place of kUnlisted says b is not listed, so unlisting it again costs nothing; it holds until b is listed,
//   which every caller of a list must do through b's one place for that list.
// - ForEach visits the listed behaviours older than `before` in creation order. A visit
//   may list and unlist any behaviour: one listed behind the visit's place waits for the next pass, one ahead
//   of it is visited.
#include "engine/platform/CacheLines.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Behaviour;

class BehaviourList {
public:
    static constexpr std::uint32_t kUnlisted = UINT32_MAX;

    void Keep(Behaviour& behaviour, bool listed, std::uint32_t& place);
    template <class Visit> void ForEach(std::uint64_t before, Visit visit);
    void Compact();

private:
    struct Entry {
        std::uint64_t order;
        Behaviour* behaviour; // null: a hole left by an unlisting
    };

    static constexpr std::size_t kLookAhead = 4;

    std::size_t After(std::uint64_t order) const;
    // Where `order` is or would go: `place` when it says so, else a binary search, which moves `place` there.
    std::vector<Entry>::iterator Find(std::uint64_t order, std::uint32_t& place);
    bool IsLowerBound(std::size_t at, std::uint64_t order) const;
    static std::uint64_t OrderOf(const Behaviour& behaviour);

    std::vector<Entry> entries;
    std::uint64_t shifts = 0; // bumped whenever entries move
    bool holes = false;
};

template <class Visit> void BehaviourList::ForEach(std::uint64_t before, Visit visit) {
    for (std::size_t i = 0; i < entries.size();) {
        // A pass touches each behaviour once, scattered over the heap: ask for one a few places ahead early.
        if (i + kLookAhead < entries.size()) FetchAhead(entries[i + kLookAhead].behaviour);
        const Entry entry = entries[i];
        if (entry.order >= before) return;
        const std::uint64_t shiftsBefore = shifts;
        if (entry.behaviour) visit(*entry.behaviour);
        i = shifts == shiftsBefore ? i + 1 : After(entry.order);
    }
}

} // namespace engine
