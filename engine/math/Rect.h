#pragma once
// Rect: an axis-aligned rectangle, x and y its lower-left corner, y pointing up.
// - A rect with a negative size is empty: it contains nothing and overlaps nothing.
#include "engine/math/Vector.h"

#include <algorithm>

namespace engine {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr bool Overlaps(const Rect& other) const {
        return width >= 0 && height >= 0 && other.width >= 0 && other.height >= 0 && x <= other.x + other.width &&
               other.x <= x + width && y <= other.y + other.height && other.y <= y + height;
    }

    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect Intersection(const Rect& a, const Rect& b) {
        const Vector2 min{std::max(a.x, b.x), std::max(a.y, b.y)};
        const Vector2 max{std::min(a.x + a.width, b.x + b.width), std::min(a.y + a.height, b.y + b.height)};
        return FromMinMax(min, max);
    }
};

constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

} // namespace engine
