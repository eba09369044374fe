#pragma once
// FloorCheck: whether a floor template's walkway and stations can be used, read from its file before it is built
// (a floor that cannot be used never sells: no guest ever reaches a station).
// - Everything is read from the root's FactoryItem, by its bindings. The walkway is the MainPathController of
//   the node `pathController` names, its nodes the MainNodes of the nodes its `nodes` name; the guests' start
//   is the last of them. The stations are the nodes of `unitItemList`, each holding a UnitItem kind.
// - Usable: every walkway node has a number (`index`, a whole number from 1 up), no two the same; and some
//   station with a unit (`unitID` from 1 up) has a look spot on a walkway node the guests' start has a route to
//   (its `paths` entry for that node's number lists numbers of walkway nodes only, at least one).
// - Numbers are read as the loader reads them: one outside int is no number.
#include "app/TemplateTrees.h"

#include <optional>
#include <string>

// What makes the floor unusable, worded to follow "<file> "; nothing when it can be used.
std::optional<std::string> FloorProblem(TemplateTrees& trees, const nlohmann::json& floor);
