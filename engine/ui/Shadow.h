#pragma once
// Shadow: copies of its graphic drawn behind it in one colour, offset by the effect distance.
// - Shadow: one copy at the distance; Outline: four, at the diagonal corners; Outline8: eight, the four
//   sides and the four corners.
// - The copies take the graphic's shape (a picture's alpha, a text's glyphs) in effectColor, faded with
//   the graphic's own alpha.
// - The distance is in the graphic's units (y up) and turns with it. blurFactor is kept for the effects
//   that drive it; the window draws sharp copies.
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/GraphicEffect.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {

template <class T> class ComponentFields;

enum class ShadowStyle { Shadow, Outline, Outline8 };

class Shadow : public GraphicEffect {
public:
    ShadowStyle style = ShadowStyle::Shadow;
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};
    float blurFactor = 0;

    void Apply(DrawItem& item) const override;
    // The copies' offsets in the graphic's units.
    std::vector<Vector2> Offsets() const;

    static void Describe(ComponentFields<Shadow>& fields);
};

} // namespace engine
