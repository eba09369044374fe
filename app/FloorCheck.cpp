/*
 * Decides from the template alone whether guests could reach some station. FloorProblem follows
 * the bindings from the root's FactoryItem to the walkway, numbers its nodes, then tries stations
 * until one look spot can be reached. Nodes are compared as pointers into the trees, so the
 * TemplateTrees passed in must stay alive throughout.
 */
#include "app/FloorCheck.h"

#include "engine/res/ComponentFields.h"
#include "engine/res/JsonNumbers.h"
#include "floor/MainNode.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace {

using json = nlohmann::json;

// A whole number from 1 up, as the loader would set it; nothing otherwise.
std::optional<int> Number(const json* component, const char* field) {
    // A null component gives a default iterator, which is never compared because the test below
    // asks for !component first.
    const auto value = component ? component->find(field) : json::const_iterator();
    int number = 0;
    if (!component || value == component->end() || !engine::ReadInt(*value, number) || number < 1) return std::nullopt;
    return number;
}

// A null component or an absent field gives an empty text or list, so callers can pass on what
// they found without testing it.
template <class V> V Setting(const json* component, const char* field) {
    V value{};
    if (component && component->contains(field)) engine::ReadValue((*component)[field], value);
    return value;
}

// The nodes a binding names, from the floor's root.
std::vector<const json*> Bound(TemplateTrees& trees, const json& floor, const json* component, const char* field) {
    std::vector<const json*> nodes;
    for (const std::string& path : Setting<std::vector<std::string>>(component, field))
        if (const json* node = trees.At(floor, path)) nodes.push_back(node);
    return nodes;
}

// Gives the first component, layer by layer, whose type begins with "UnitItem", which takes in
// UnitItem itself and UnitItem1 to UnitItem10; null when there is none.
const json* Station(TemplateTrees& trees, const json& node) {
    for (const json* layer : trees.Layers(node)) {
        const auto components = layer->find("components");
        if (components == layer->end() || !components->is_array()) continue;
        for (const json& component : *components)
            if (component.is_object() && component.value("type", "").starts_with("UnitItem")) return &component;
    }
    return nullptr;
}

struct Walkway {
    std::map<const json*, int> numbers; // by node
    const json* start = nullptr;        // the guests' start's MainNode
};

// Entry target - 1 of the start's paths is the route to that node: target 3 uses paths[2], and
// with two entries it cannot be reached. Number lets nothing below 1 through, so the index is
// never negative.
bool Reaches(const Walkway& walkway, const std::set<int>& numbers, int target) {
    const auto paths = Setting<std::vector<std::string>>(walkway.start, "paths");
    if (target > static_cast<int>(paths.size())) return false;
    const auto route = MainNode::ParseRoute(paths[static_cast<std::size_t>(target - 1)]);
    return route && !route->empty() &&
           std::ranges::all_of(*route, [&](int number) { return numbers.contains(number); });
}

} // namespace

std::optional<std::string> FloorProblem(TemplateTrees& trees, const json& floor) {
    const json* factory = trees.ComponentHere(floor, "FactoryItem");
    const json* pathNode = trees.At(floor, Setting<std::string>(factory, "pathController"));
    const json* path = pathNode ? trees.ComponentHere(*pathNode, "MainPathController") : nullptr;
    const auto nodes = Bound(trees, floor, path, "nodes");
    // A missing path controller, an absent list and a list whose paths all lead nowhere end here
    // alike.
    if (nodes.empty()) return "has no walkway";

    Walkway walkway;
    std::set<int> numbers;
    for (const json* node : nodes) {
        const json* main = trees.ComponentHere(*node, "MainNode");
        const auto number = Number(main, "index");
        if (!number) return "has a walkway node without a number from 1 up";
        // Routes name nodes by number, so a number must mean one node: 1, 2, 2 is refused with
        // "numbers two walkway nodes 2". A node listed twice is refused the same way.
        if (!numbers.insert(*number).second) return "numbers two walkway nodes " + std::to_string(*number);
        walkway.numbers[node] = *number;
        // Overwritten at each pass, so the last node in the list stays as the start.
        walkway.start = main;
    }

    // Runs only once every number is collected, since a route may name any walkway node.
    for (const json* node : Bound(trees, floor, factory, "unitItemList")) {
        const json* station = Station(trees, *node);
        // A station without a unit is passed over, not refused; one usable station is enough for
        // the floor.
        if (!Number(station, "unitID")) continue;
        for (const json* spot : Bound(trees, floor, station, "lookPosList")) {
            const json* look = trees.ComponentHere(*spot, "LookPos");
            const json* on = trees.At(floor, Setting<std::string>(look, "parentNode"));
            // The map holds no null key, so a look spot whose parentNode names nothing is simply
            // not found.
            const auto number = walkway.numbers.find(on);
            if (number != walkway.numbers.end() && Reaches(walkway, numbers, number->second)) return std::nullopt;
        }
    }
    return "has no station whose look spots the guests can walk to";
}
