#pragma once
// The map page's template, "Prefab/UI/Page/PageMap.json": a scrolling map with the ten factories' icons along a
// winding road (factory 1 at the bottom), their names, the road's dots, the control points of the marker's walk
// into each factory, the marker, and a title bar with the close button.
#include "tools/gen-floors/FloorDocuments.h"

namespace genfloors {

inline constexpr const char* MapPagePath = "Prefab/UI/Page/PageMap.json";

Json BuildMapPage(const FloorTable& table);

} // namespace genfloors
