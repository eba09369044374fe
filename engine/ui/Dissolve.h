#pragma once
// Dissolve: its graphic dissolving away; effectFactor 0 is whole, 1 is gone (clamped when drawn).
// - The window fades the graphic by the factor (alpha × (1 − factor)).
#include "engine/ui/GraphicEffect.h"

namespace engine {

template <class T> class ComponentFields;

class Dissolve : public GraphicEffect {
public:
    float effectFactor = 0;

    void Apply(DrawItem& item) const override;

    static void Describe(ComponentFields<Dissolve>& fields);
};

} // namespace engine
