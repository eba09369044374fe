#pragma once
// ImageEffect: its graphic drawn toward one colour.
// - colorFactor (0..1, clamped when drawn): 0 shows the graphic as it is, 1 fills its shape with
//   effectColor; between, the colour is laid over its shape that strongly (a flash, a tint to white).
// - blurFactor is kept for the effects that drive it; the window does not blur.
#include "engine/math/Color.h"
#include "engine/ui/GraphicEffect.h"

namespace engine {

template <class T> class ComponentFields;

class ImageEffect : public GraphicEffect {
public:
    float colorFactor = 0;
    Color effectColor;
    float blurFactor = 0;

    void Apply(DrawItem& item) const override;

    static void Describe(ComponentFields<ImageEffect>& fields);
};

} // namespace engine
