/*
 * Turns a style and a distance into offset copies queued on a draw item. Apply takes the unrotated
 * offsets from Offsets, carries each into the item's scale and rotation, and appends it with the
 * effect colour to the item's shadow list.
 */
#include "engine/ui/Shadow.h"

#include "engine/res/ComponentFields.h"
#include "engine/ui/DrawList.h"

#include <cmath>
#include <numbers>

namespace engine {

std::vector<Vector2> Shadow::Offsets() const {
    const float x = effectDistance.x, y = effectDistance.y;
    switch (style) {
    case ShadowStyle::Shadow:
        return {{x, y}};
    case ShadowStyle::Outline:
        return {{x, y}, {-x, y}, {x, -y}, {-x, -y}};
    case ShadowStyle::Outline8:
        break;
    }
    return {{x, y}, {-x, y}, {x, -y}, {-x, -y}, {x, 0}, {-x, 0}, {0, y}, {0, -y}};
}

void Shadow::Apply(DrawItem& item) const {
    // A clear colour would show nothing and a zero distance would put every copy exactly behind
    // the graphic, so neither queues anything.
    if (effectColor.a <= 0 || (effectDistance.x == 0 && effectDistance.y == 0)) return;
    const float radians = item.rotation * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians), sine = std::sin(radians);
    for (const Vector2 offset : Offsets()) {
        // Scale comes before rotation: offset (1, -1) at scale 2 and 90 degrees becomes (2, -2),
        // then (2, 2).
        const Vector2 scaled = offset * item.scale;
        item.shadows.push_back(
            {{scaled.x * cosine - scaled.y * sine, scaled.x * sine + scaled.y * cosine}, effectColor});
    }
}

void Shadow::Describe(ComponentFields<Shadow>& fields) {
    fields
        .Enum("style", &Shadow::style,
              {{"Shadow", ShadowStyle::Shadow}, {"Outline", ShadowStyle::Outline}, {"Outline8", ShadowStyle::Outline8}})
        .Setting("effectColor", &Shadow::effectColor)
        .Setting("effectDistance", &Shadow::effectDistance)
        .Setting("blurFactor", &Shadow::blurFactor);
}

} // namespace engine
