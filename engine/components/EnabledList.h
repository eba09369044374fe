#pragma once
// EnabledList<T>: the components a system serves, in the order they were enabled.
// - Components join in OnEnable and leave in OnDisable; joining twice lists once.
// - ForEach visits a snapshot and skips any component destroyed, disabled or deactivated meanwhile, so a
//   visited component may switch off or destroy others (or itself).
#include "engine/scene/Ref.h"

#include <algorithm>
#include <vector>

namespace engine {

template <class T> class EnabledList {
public:
    void Add(T& component) {
        if (std::find(entries.begin(), entries.end(), Ref<T>(component)) == entries.end())
            entries.emplace_back(component);
    }
    void Remove(T& component) {
        std::erase_if(entries, [&](const Ref<T>& entry) { return entry.Get() == &component || !entry; });
    }

    template <class Visit> void ForEach(Visit visit) const {
        const std::vector<Ref<T>> snapshot = entries;
        for (const Ref<T>& entry : snapshot) {
            if (T* component = entry.Get(); component && component->IsActiveAndEnabled()) visit(*component);
        }
    }

private:
    std::vector<Ref<T>> entries;
};

} // namespace engine
