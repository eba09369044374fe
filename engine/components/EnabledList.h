#pragma once
// EnabledList<T>: the components a system serves, in the order they were enabled.
// - Components join in OnEnable and leave in OnDisable; joining twice lists once.
// - ForEach visits the list as it was when the visit began and skips any component destroyed, disabled or
//   deactivated meanwhile, so a visited component may switch off or destroy others (or itself).
#include "engine/scene/Ref.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

template <class T> class EnabledList {
public:
    void Add(T& component) {
        if (std::find(entries.begin(), entries.end(), Ref<T>(component)) != entries.end()) return;
        KeepVisitedList();
        entries.emplace_back(component);
    }
    void Remove(T& component) {
        KeepVisitedList();
        std::erase_if(entries, [&](const Ref<T>& entry) { return entry.Get() == &component || !entry; });
    }

    template <class Visit> void ForEach(Visit visit) {
        ForEachWanted([](const T&) { return true; }, visit);
    }
    // Visits only the components `wanted` accepts; it is asked first, as the activity check looks at the object.
    template <class Wanted, class Visit> void ForEachWanted(Wanted wanted, Visit visit) {
        // Most visits change nothing: the list is copied only once a visit is about to change it.
        visiting = true;
        copied = false;
        const std::size_t count = entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            const std::vector<Ref<T>>& list = copied ? visited : entries;
            // Each visit reads a component's first lines and its object, scattered over the heap: ask for the
            // component far ahead, and for its object once the component's line, which names it, is in.
            // Prefetched here, in the loop: a function that only prefetches counts as doing nothing, and the
            // compiler drops its calls.
            if (i + 2 * kLookAhead < count) {
                if (const T* far = list[i + 2 * kLookAhead].Get()) {
                    const auto* at = reinterpret_cast<const char*>(far);
                    for (std::size_t line = 0; line < kLinesAhead; ++line)
                        __builtin_prefetch(at + line * 64);
                }
            }
            if (i + kLookAhead < count) {
                if (const T* near = list[i + kLookAhead].Get()) __builtin_prefetch(&near->GetGameObject());
            }
            const Ref<T>& entry = list[i];
            T* component = entry.Get();
            if (component && wanted(*component) && component->IsActiveAndEnabled()) visit(*component);
        }
        visiting = false;
        visited.clear();
    }

private:
    static constexpr std::size_t kLookAhead = 4;
    static constexpr std::size_t kLinesAhead = 4;

    void KeepVisitedList() {
        if (!visiting || copied) return;
        visited = entries;
        copied = true;
    }

    std::vector<Ref<T>> entries;
    std::vector<Ref<T>> visited; // the list a visit under way walks, once it changed
    bool visiting = false;
    bool copied = false;
};

} // namespace engine
