/*
 * Fades a draw item by multiplying the alpha it already holds, so factor 0.25 turns 0.8 into 0.6.
 */
#include "engine/ui/Dissolve.h"

#include "engine/res/ComponentFields.h"
#include "engine/ui/DrawList.h"

#include <algorithm>

namespace engine {

void Dissolve::Apply(DrawItem& item) const {
    item.alpha *= 1.0f - std::clamp(effectFactor, 0.0f, 1.0f);
}

void Dissolve::Describe(ComponentFields<Dissolve>& fields) {
    fields.Setting("effectFactor", &Dissolve::effectFactor);
}

} // namespace engine
