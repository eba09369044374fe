#pragma once
// FloorRules: the layout rules about the game world (see LayoutRules.h).
// - FloorOutOfView: the places of the shown floor that must stay in view (each station, look spot and walkway
//   node, the first six places of the entry line, the first three of the exit line, the boarding spot), each
//   either off the screen's sides or under no opaque element of the main screen; and each shown worker's face.
// - FiguresOffScale: the figures of a kind whose drawn scale differs from the one most of that kind share.
#include "tools/layout-check/ScreenElements.h"

#include <string>
#include <vector>

namespace engine {
class World;
}

namespace layoutcheck {

std::vector<std::string> FloorOutOfView(engine::World& world, const std::vector<Element>& elements,
                                        const std::vector<engine::DrawItem>& items);
std::vector<std::string> FiguresOffScale(engine::World& world);

} // namespace layoutcheck
