/*
 * Appends vertices and the indices that point at them, and empties both lists together, as indices
 * without their vertices would point nowhere.
 */
#include "engine/ui/Mesh.h"

namespace engine {

std::uint32_t Mesh::AddVertex(UiVertex vertex) {
    vertices.push_back(vertex);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
}

void Mesh::AddQuad(const UiVertex (&corners)[4]) {
    // Taken before the corners go in: with 4 vertices already held, the triangles are (4, 5, 6)
    // and (6, 7, 4).
    const std::uint32_t first = static_cast<std::uint32_t>(vertices.size());
    for (const auto& corner : corners)
        vertices.push_back(corner);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void Mesh::AddRect(Vector2 min, Vector2 max, Color color) {
    AddQuad({{{min.x, min.y}, color, {0, 0}},
             {{min.x, max.y}, color, {0, 1}},
             {{max.x, max.y}, color, {1, 1}},
             {{max.x, min.y}, color, {1, 0}}});
}

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
}

} // namespace engine
