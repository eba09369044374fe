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
            const Ref<T>& entry = copied ? visited[i] : entries[i];
            T* component = entry.Get();
            if (component && wanted(*component) && component->IsActiveAndEnabled()) visit(*component);
        }
        visiting = false;
        visited.clear();
    }

private:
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
