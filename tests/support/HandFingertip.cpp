/*
 * Finds the screen point of the drawn hand's fingertip by looking up the hand's picture in a
 * freshly built draw list and scaling a fixed point of the artwork to its rectangle.
 */
#include "tests/support/HandFingertip.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"

namespace testing_support {

namespace {

constexpr engine::Vector2 kArtSize{104, 116};
constexpr engine::Vector2 kArtFingertip{45, 10};

} // namespace

std::optional<engine::Vector2> DrawnFingertip(engine::World& world, const engine::GameObject& hand) {
    const auto* picture = hand.GetComponent<engine::Graphic>();
    if (!picture || !hand.ActiveInHierarchy()) return std::nullopt;
    for (const engine::DrawItem& item : engine::DrawList::Build(world).Items()) {
        if (item.source.Get() != picture) continue;
        const engine::Rect& at = item.rect;
        // The art's y counts down from the top, the rectangle's up from the bottom, hence the 1
        // minus: drawn 104 by 116 at (0, 0), the tip is at (45, 106).
        return engine::Vector2{at.x + at.width * kArtFingertip.x / kArtSize.x,
                               at.y + at.height * (1 - kArtFingertip.y / kArtSize.y)};
    }
    return std::nullopt;
}

} // namespace testing_support
