#pragma once
// FloorValidator: checks the ten floor templates under a resources root against what the floors' code relies on.
// - Every problem is one line naming the floor, the object (its path in the floor's template) and the field:
//   "floor 3: factoryLayer/path/node_5: MainNode.paths: entry 2 \"5,4\" ends at node 4, not at node 2".
// - Checked: the floor's anchors and lists bind to objects with the right components; the stations are the
//   factory's units in table order; the walkway's numbers are 1..N, each node lists a route to every node that
//   starts at it and ends there, through nodes the floor has, and its leave and out nodes exist (a node that is
//   its own leave node is its own out node too); look spots are numbered from 1, once each, belong to a station
//   and hang at a walkway node; key spots belong to a station and hang at a walkway node; every spot, stand and
//   node lies at depth 0; the visitors' investor stands are at least three with distinct names; every visitor's
//   stand lies within reach of the walkway (of a step of its routes); the guest templates exist with a
//   GuestController.
#include <filesystem>
#include <string>
#include <vector>

namespace genfloors {

std::vector<std::string> ValidateFloors(const std::filesystem::path& root);

} // namespace genfloors
