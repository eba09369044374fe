#pragma once
// Small builders of template JSON shared by the floor documents and the figures.
#include "tools/gen-floors/FloorDocuments.h"
#include "tools/gen-floors/FloorParameters.h"

#include <string>
#include <vector>

namespace genfloors {

inline constexpr const char* kFloorLayer = "2D_floor";
inline constexpr const char* kFigureLayer = "2D";

double Rounded(float value);
Json At(Point p);
// A node; a zero position, no components and no children are left out.
Json Node(const std::string& name, Point at, Json components = Json::array(), Json children = Json::array());
Json Sprite(const std::string& sprite, Point size, const char* layer, int order);
Json Paths(const std::vector<std::string>& paths);
// A canvas in the world (100 canvas units a world unit) of `size` canvas units, drawn on the figures' layer.
Json WorldCanvas(const std::string& name, Point at, Point size, int order, Json components, Json children);
// A child rect of a canvas, centred at `at` (canvas units) with its size.
Json Rect(Point at, Point size);
Json UiImage(const std::string& sprite, Json extra = Json::object());

} // namespace genfloors
