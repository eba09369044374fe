#pragma once
// PoolTemplates: the pooled templates of a figure list, and what each one says about itself.
// - LoadPoolTemplates: the templates found under their paths, in order; each missing one is logged as `what`.
// - ReadFromTemplates: `read` applied to one pooled copy of each template (kept by the pool for later), or
//   `none` where the copy lacks the component.
#include "core/GeneralUtils.h"
#include "core/ZarnObjectPool.h"
#include "engine/scene/GameObject.h"

#include <string>
#include <vector>

std::vector<PoolTemplate> LoadPoolTemplates(const std::vector<std::string>& paths, const char* what);

template <class C, class R, class F>
std::vector<R> ReadFromTemplates(const std::vector<PoolTemplate>& templates, R none, F read) {
    std::vector<R> values;
    for (const PoolTemplate& one : templates) {
        engine::GameObject* probe = GeneralUtils::CloneObjectFromPool(one);
        const C* component = probe ? probe->GetComponent<C>() : nullptr;
        values.push_back(component ? read(*component) : none);
        if (probe) GeneralUtils::RecylseToPool(*probe, true);
    }
    return values;
}
