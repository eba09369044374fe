#pragma once
// FloorRules: the layout rules about the game world (see LayoutRules.h).
// - FloorOutOfView: the places of the shown floor that must stay in view (each station, look spot and walkway
//   node, the first six places of the entry line, the first three of the exit line, the boarding spot), each
//   either off the screen's sides or under no opaque element of the main screen; and each shown worker's face.
// - VisitorsOutOfView: each visitor standing on the shown floor is drawn whole on the screen, no part of it (its
//   figure, its bubble, its bar) under an opaque element of the main screen, an open bubble showing something, a tap
//   at its drawn centre and one at the middle of its figure reaching it, and its feet on no counter, in no line's
//   place and apart from the other visitors'.
// - FiguresOffScale: the figures of a kind whose drawn scale differs from the one most of that kind share.
#include "tools/layout-check/ScreenElements.h"

#include <string>
#include <vector>

namespace engine {
class DrawList;
class World;
} // namespace engine

namespace layoutcheck {

std::vector<std::string> FloorOutOfView(engine::World& world, const std::vector<Element>& elements,
                                        const std::vector<engine::DrawItem>& items);
std::vector<std::string> VisitorsOutOfView(const engine::DrawList& list, const std::vector<Element>& elements);
std::vector<std::string> FiguresOffScale(engine::World& world);

} // namespace layoutcheck
