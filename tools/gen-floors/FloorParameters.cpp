/*
 * Supplies the constant layout data of the factory floors: one theme row a factory, and one
 * geometry that the floors share. Both are built on the first call and handed out by const
 * reference, so callers read a single copy.
 */
#include "tools/gen-floors/FloorParameters.h"

namespace genfloors {

// Rows stand in order of factoryID, which starts at 1, so factory 3 is at index 2. A row of more
// or less than FactoryCount themes does not compile, since the size is part of the array's type.
const std::array<FloorTheme, FactoryTable::FactoryCount>& Themes() {
    // floor, wall, counter, sign, shelf, station variant
    static const std::array<FloorTheme, FactoryTable::FactoryCount> themes = std::to_array<FloorTheme>({
        {1, 1, 1, "#d0d4d8ff", "#7f8c8dff", "#e67e22ff", "#fdfefeff", "#4d5656ff", 2},    // car factory
        {2, -1, 0, "#f1e6dcff", "#f6bdd1ff", "#9c6644ff", "#ffffffff", "#6f4518ff", 2},   // milk tea
        {3, 1, 1, "#f2e2c4ff", "#e9c46aff", "#a0522dff", "#fff8e7ff", "#6b3e26ff", 3},    // bakery
        {4, -1, 0, "#eadbcbff", "#c8553dff", "#5d4037ff", "#ffd166ff", "#3e2723ff", 4},   // hotpot
        {5, 1, 1, "#eeebf3ff", "#a393ebff", "#34495eff", "#ffffffff", "#22313fff", 5},    // fashion
        {6, -1, 0, "#e8f0e8ff", "#5fad56ff", "#4a6fa5ff", "#fffbe6ff", "#2f4b7cff", 6},   // supermarket
        {7, 1, 1, "#e0e7efff", "#2e86deff", "#566573ff", "#ffffffff", "#34404bff", 7},    // electronics
        {8, -1, 0, "#f3e4c8ff", "#f4a259ff", "#d1495bff", "#fff3b0ff", "#8c2f39ff", 8},   // snack kingdom
        {9, 1, 1, "#f1e9dbff", "#7d3c98ff", "#b7950bff", "#fcf3cfff", "#4a235aff", 9},    // hotel
        {10, -1, 0, "#dadfe4ff", "#1f3a5fff", "#aab7c4ff", "#e5f0ffff", "#0f2338ff", 10}, // conglomerate
    });
    return themes;
}

const FloorGeometry& Geometry() {
    static const FloorGeometry geometry;
    return geometry;
}

} // namespace genfloors
