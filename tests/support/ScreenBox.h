#pragma once
// ScreenBox: the upright box an interface element covers in world space, to tell whether two drawn things meet.
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace testing_support {

struct ScreenBox {
    float left, bottom, right, top;

    bool Overlaps(const ScreenBox& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }

    static ScreenBox Of(const engine::GameObject& object) {
        const auto corners = engine::RectTransform::Of(object)->WorldCorners();
        ScreenBox box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
        for (const auto& corner : corners)
            box = {std::min(box.left, corner.x), std::min(box.bottom, corner.y), std::max(box.right, corner.x),
                   std::max(box.top, corner.y)};
        return box;
    }
};

} // namespace testing_support
