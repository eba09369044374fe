#pragma once
// Mesh: the triangles a graphic is drawn with, in its rect's local space.
// - Quads are added lower-left, upper-left, upper-right, lower-right and split into two triangles
//   (0, 1, 2) and (2, 3, 0), so a vertex modifier can find each quad's corners by position in the list.
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <vector>

namespace engine {

struct UiVertex {
    Vector2 position;
    Color color;
    Vector2 uv;
};

struct Mesh {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;

    std::uint32_t AddVertex(UiVertex vertex);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Corners lower-left, upper-left, upper-right, lower-right.
    void AddQuad(const UiVertex (&corners)[4]);
    void AddRect(Vector2 min, Vector2 max, Color color);
    void Clear();
};

} // namespace engine
