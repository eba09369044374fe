#pragma once
// SortingLayers: the named drawing layers, back to front.
// - The order is fixed: "Default", "2D_floor", "2D", "UI", "otherPage", "ui_effect_middle", "yanhua", "Top".
// - Index(name) is the layer's place in that order; an unknown name is logged once and draws as "Default".
#include <string_view>

namespace engine {

class SortingLayers {
public:
    static int Index(std::string_view name);
};

} // namespace engine
