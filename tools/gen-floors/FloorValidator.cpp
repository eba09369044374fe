/*
 * Reads the floor templates one after another and collects a line of text for each rule a floor
 * breaks, going on after a problem so that one run reports as much as it can. ValidateFloors loads
 * the files and the unit table, then gives each readable floor a FloorCheck of its own. Inside it,
 * the early checks bind node paths to tree nodes and keep what they find (stands, walkway nodes,
 * route steps, stations), and the later checks read those collections. The order of the calls in
 * Run therefore matters. Bindings go through Single and List, which report a bad path themselves
 * and leave the caller with the nodes that did bind.
 */
#include "tools/gen-floors/FloorValidator.h"

#include "economy/FactoryTable.h"
#include "economy/TableText.h"
#include "tools/common/DocumentFiles.h"
#include "tools/gen-floors/DocumentFiles.h"
#include "tools/gen-floors/TemplateTree.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace genfloors {

namespace {

// An exact count: five decorations are a problem, and so are seven.
constexpr int kDecorations = 6;
// A minimum, counted over distinct node names rather than over list entries.
constexpr int kInvestorStands = 3;
// Positions are floats, so a depth this close to 0 still counts as 0.
constexpr float kDepthTolerance = 1e-4f;
// How far from the walkway a visitor may stand: beside the way the guests walk, never on the wall or in the street.
constexpr float kStandReach = 1.2f;
constexpr const char* kStands[] = {"pos_npc_stock", "pos_npc_braxil", "pos_npc_tousu", "pos_npc_rank"};

// One floor's checks, each problem written with the floor's id.
class FloorCheck {
public:
    // Keeps references to the root, the tree and the problem list, so they must outlive the check.
    // `units` may be null, for a factory without a table row; the comparison of the stations with
    // the table is then skipped.
    FloorCheck(const std::filesystem::path& root, int id, const TemplateTree& tree, const std::array<int, 3>* units,
               std::vector<std::string>& problems)
        : root(root), id(id), tree(tree), units(units), problems(problems) {}

    // CheckAnchors gathers the stands and CheckWalkway the nodes and steps, so both come before
    // CheckStands. CheckStations needs the walkway and fills `stations`, which the staff, spot and
    // pen checks read. Moved ahead of its source, a check would work on an empty collection and
    // either pass over faults or report false ones.
    void Run() {
        const TreeNode& rootNode = *tree.Find("");
        factory = tree.Component(rootNode, "FactoryItem");
        // The other checks read their settings through `factory`, so a floor without this
        // component ends here with a single problem.
        if (!factory) return Problem("", "FactoryItem", "missing from the floor's root");
        if (factory->value("factoryID", 0) != id)
            Problem("", "FactoryItem.factoryID",
                    fmt::format("{} in the file of factory {}", factory->value("factoryID", 0), id));
        CheckSettings();
        CheckAnchors();
        CheckWalkway();
        CheckStands();
        CheckStations();
        CheckStaffShown();
        CheckLookSpots();
        CheckKeySpots();
        CheckGuests();
        CheckPens();
        CheckLivestockTruck();
    }

private:
    // An empty object path stands for the floor's root: on floor 3, Problem("",
    // "FactoryItem.pos_enter", "not set") adds "floor 3: (root): FactoryItem.pos_enter: not set".
    void Problem(const std::string& object, const std::string& field, const std::string& what) {
        problems.push_back(fmt::format("floor {}: {}: {}: {}", id, object.empty() ? "(root)" : object, field, what));
    }

    // The node a binding names, with the component it needs ("" for any node); null after a problem.
    const TreeNode* Bound(const std::string& owner, const std::string& field, const nlohmann::ordered_json& value,
                          const std::string& component) {
        // The three failures are told apart in the order in which they can be tested: the value is
        // no string, the path leads to no node, the node lacks the component. One binding thus
        // yields at most one problem.
        if (!value.is_string()) {
            Problem(owner, field, "not a node path");
            return nullptr;
        }
        const TreeNode* node = tree.Find(value.get<std::string>());
        if (!node) {
            Problem(owner, field, fmt::format("names no node '{}'", value.get<std::string>()));
            return nullptr;
        }
        if (!component.empty() && !tree.Component(*node, component)) {
            Problem(owner, field, fmt::format("node '{}' has no {}", node->path, component));
            return nullptr;
        }
        return node;
    }

    // Tells a field that is absent from one that is set but does not bind; the second is left to
    // Bound. A null result means the problem is already recorded, so callers just skip their
    // further checks.
    const TreeNode* Single(const std::string& owner, const nlohmann::ordered_json& settings, const std::string& type,
                           const std::string& field, const std::string& component = "") {
        if (!settings.contains(field)) {
            Problem(owner, type + "." + field, "not set");
            return nullptr;
        }
        return Bound(owner, type + "." + field, settings[field], component);
    }

    // Returns the nodes that bind, in list order. Entries that fail are reported and dropped, so
    // the result can be shorter than the list in the file, and a count taken from it counts good
    // bindings. An empty array is accepted here; callers that need entries test for that
    // themselves.
    std::vector<const TreeNode*> List(const std::string& owner, const nlohmann::ordered_json& settings,
                                      const std::string& type, const std::string& field,
                                      const std::string& component = "") {
        std::vector<const TreeNode*> nodes;
        if (!settings.contains(field) || !settings[field].is_array()) {
            Problem(owner, type + "." + field, "not a list of node paths");
            return nodes;
        }
        for (const auto& entry : settings[field]) {
            if (const TreeNode* node = Bound(owner, type + "." + field, entry, component)) nodes.push_back(node);
        }
        return nodes;
    }

    void AtDepthZero(const TreeNode& node, const std::string& field) {
        if (std::abs(node.position.z) > kDepthTolerance)
            Problem(node.path, field, fmt::format("lies at depth {}, not 0", node.position.z));
    }

    // An unset direction takes the default 1, which is valid, so these report only values that are
    // present and out of range.
    void CheckSettings() {
        const int enterDir = factory->value("guestEnterDir", 1);
        if (enterDir != 1 && enterDir != -1)
            Problem("", "FactoryItem.guestEnterDir", fmt::format("{} is neither 1 nor -1", enterDir));
        const int outDir = factory->value("OutLineDir", 1);
        if (outDir != 0 && outDir != 1)
            Problem("", "FactoryItem.OutLineDir", fmt::format("{} is neither 0 nor 1", outDir));
    }

    // Besides binding the anchors, this fills `stands` with each visitor's stand and the field
    // that names it, for CheckStands to measure once the walkway is known.
    void CheckAnchors() {
        Single("", *factory, "FactoryItem", "factoryLayer");
        Single("", *factory, "FactoryItem", "panel_guest");
        for (const char* field : {"pos_enter", "pos_out", "pos_leave", "pos_tiche"}) {
            if (const TreeNode* node = Single("", *factory, "FactoryItem", field))
                AtDepthZero(*node, std::string("FactoryItem.") + field);
        }
        for (const char* field : kStands) {
            if (const TreeNode* node = Single("", *factory, "FactoryItem", field)) {
                AtDepthZero(*node, std::string("FactoryItem.") + field);
                stands.emplace_back(node, std::string("FactoryItem.") + field);
            }
        }
        const auto investors = List("", *factory, "FactoryItem", "pos_npc_touziList");
        std::set<std::string> names;
        for (const TreeNode* node : investors) {
            // Takes the last part of the path. For a path without a slash, rfind gives npos and
            // adding 1 wraps to 0, which keeps the whole path. Four stands of which two share a
            // name leave three names in the set, still enough.
            names.insert(node->path.substr(node->path.rfind('/') + 1));
            stands.emplace_back(node, "FactoryItem.pos_npc_touziList");
        }
        if (names.size() < kInvestorStands)
            Problem("", "FactoryItem.pos_npc_touziList",
                    fmt::format("{} stands with distinct names, fewer than {}", names.size(), kInvestorStands));
        const auto decorations = List("", *factory, "FactoryItem", "stageShowObjList");
        if (decorations.size() != kDecorations)
            Problem("", "FactoryItem.stageShowObjList",
                    fmt::format("{} decorations, not {}", decorations.size(), kDecorations));
        // A figure placed as a decoration is one that blinks.
        for (const TreeNode* node : decorations) {
            if (node->json->contains("template"))
                RootTemplate("FactoryItem.stageShowObjList", (*node->json)["template"], "Blink");
        }
        // The results are dropped on purpose of the call: List records the entries that do not
        // bind, and these lists have no rule on their length.
        for (const char* field : {"hide_items", "top_auto_objs", "bottom_auto_objs"})
            List("", *factory, "FactoryItem", field);
        List("", *factory, "FactoryItem", "background_floors", "SpriteRenderer");
    }

    // ---- walkway
    void CheckWalkway() {
        // Works in two passes. The first numbers the nodes; the second checks the routes, which
        // may name nodes that stand later in the list, so the numbers must be complete before it
        // starts.
        const TreeNode* path = Single("", *factory, "FactoryItem", "pathController", "MainPathController");
        if (!path) return;
        const auto& controller = *tree.Component(*path, "MainPathController");
        walkway = List(path->path, controller, "MainPathController", "nodes", "MainNode");
        for (const TreeNode* node : walkway) {
            const int index = Node(*node).value("index", 0);
            if (index < 1) Problem(node->path, "MainNode.index", fmt::format("{} is below 1", index));
            // The first node with a number keeps it. A second one is reported against it, and
            // routes that name the number go on meaning the first.
            if (!numbers.emplace(index, node).second)
                Problem(node->path, "MainNode.index", fmt::format("repeats node '{}'", numbers[index]->path));
            AtDepthZero(*node, "MainNode");
        }
        for (const TreeNode* node : walkway)
            CheckNode(*node);
    }

    const nlohmann::ordered_json& Node(const TreeNode& node) const { return *tree.Component(node, "MainNode"); }

    // The entries prove the numbering too: with N nodes, a floor without problems has N entries
    // whose k-th ends at node k, and each number named must exist. The N nodes must then carry
    // exactly the numbers 1 to N, so a gap shows up here without a check of its own.
    void CheckNode(const TreeNode& node) {
        const auto& settings = Node(node);
        const int index = settings.value("index", 0);
        const std::size_t count = walkway.size();
        // A node without the field is treated as one with an empty array, and is reported as
        // having 0 entries.
        const auto& paths = settings.contains("paths") ? settings["paths"] : nlohmann::ordered_json::array();
        if (!paths.is_array() || paths.size() != count) {
            Problem(node.path, "MainNode.paths",
                    fmt::format("has {} entries, not one for each of the {} nodes", paths.is_array() ? paths.size() : 0,
                                count));
        }
        // Entry k, counted from 1, is the route to node k and sits at index k - 1. Entries are
        // checked even when their count is wrong, so a short list still has its routes examined.
        for (std::size_t k = 1; paths.is_array() && k <= paths.size(); ++k)
            CheckRoute(node, index, static_cast<int>(k), paths[k - 1]);
        for (const char* field : {"LeaveNode", "OutNode"}) {
            // An unset field reads as 0, a number below the valid range, and so is reported as a
            // node that is not on the walkway.
            const int target = settings.value(field, 0);
            if (!numbers.contains(target))
                Problem(node.path, std::string("MainNode.") + field,
                        fmt::format("node {} is not on the walkway", target));
        }
        // For example, node 4 with LeaveNode 4 and OutNode 2 is a problem; with LeaveNode 6,
        // OutNode may be any node of the walkway.
        if (settings.value("LeaveNode", 0) == index && settings.value("OutNode", 0) != index)
            Problem(node.path, "MainNode.OutNode", "a node that is its own leave node must be its own out node");
    }

    // Parses one entry and tests it from the ground up: a list of numbers, numbers the floor has,
    // then the two ends. In node 5, entry 2 "5,4" starts rightly at 5 but ends at 4 instead of 2.
    // Spaces are removed first, so "5, 2" reads like "5,2". An entry that is no string or is blank
    // counts as no list.
    void CheckRoute(const TreeNode& node, int from, int to, const nlohmann::ordered_json& entry) {
        std::string text = entry.is_string() ? entry.get<std::string>() : std::string();
        std::erase(text, ' ');
        const auto route = text.empty() ? std::nullopt : tabletext::ParseInts(text, ',');
        const std::string where = fmt::format("entry {} \"{}\"", to, entry.is_string() ? entry.get<std::string>() : "");
        if (!route) return Problem(node.path, "MainNode.paths", where + " is not a list of node numbers");
        // Leaving at an unknown number, before any step is recorded, keeps `edges` to numbers that
        // have a node. CheckStands relies on this when it looks up the positions of both ends
        // without testing them.
        for (const int number : *route) {
            if (!numbers.contains(number))
                return Problem(node.path, "MainNode.paths",
                               fmt::format("{} names node {}, which the floor lacks", where, number));
        }
        // Neighbouring repeats make no step: "1,1,3" adds just the step from 1 to 3, and the route
        // "1" of a node to itself adds none. Steps are kept even if the route turns out to have a
        // wrong start or end.
        for (std::size_t k = 1; k < route->size(); ++k) {
            if ((*route)[k - 1] != (*route)[k]) edges.emplace((*route)[k - 1], (*route)[k]);
        }
        if (route->front() != from)
            Problem(node.path, "MainNode.paths",
                    fmt::format("{} starts at node {}, not at node {}", where, route->front(), from));
        if (route->back() != to)
            Problem(node.path, "MainNode.paths",
                    fmt::format("{} ends at node {}, not at node {}", where, route->back(), to));
    }

    // Each visitor's stand lies within reach of an edge of the walkway, the routes' steps from node to node.
    void CheckStands() {
        for (const auto& [stand, field] : stands) {
            // Starting from infinity means that a floor whose routes give no step has its stands
            // reported, rather than passed for want of anything to measure against.
            float nearest = std::numeric_limits<float>::infinity();
            for (const auto& [a, b] : edges)
                nearest =
                    std::min(nearest, DistanceToStep(stand->position, numbers[a]->position, numbers[b]->position));
            if (nearest > kStandReach)
                Problem(stand->path, field,
                        fmt::format("lies {:.2f} from the walkway, beyond the {:.2f} a visitor stands from it", nearest,
                                    kStandReach));
        }
    }

    // Distance in x and y from a point to a segment; depth is left out. `length` is the squared
    // length, and t is the place of the perpendicular's foot, clamped to the segment. For the step
    // (0,0) to (2,0) and a stand at (3,1), t is 6 / 4, clamped to 1, so the distance is taken to
    // (2,0): about 1.41, beyond reach.
    static float DistanceToStep(TreePoint at, TreePoint a, TreePoint b) {
        const float dx = b.x - a.x, dy = b.y - a.y;
        const float length = dx * dx + dy * dy;
        // Two nodes at the same position give a length of 0; t is then 0, which avoids the
        // division and measures to that point.
        const float t = length > 0 ? std::clamp(((at.x - a.x) * dx + (at.y - a.y) * dy) / length, 0.0f, 1.0f) : 0;
        return std::hypot(at.x - (a.x + t * dx), at.y - (a.y + t * dy));
    }

    // ---- stations and spots
    std::optional<std::string> StationPath(int unitID) const {
        // Gives the first station with the unit. An unset unitID reads as 0, so ask for units
        // above 0.
        for (const TreeNode* station : stations) {
            if (tree.Component(*station, "UnitItem")->value("unitID", 0) == unitID) return station->path;
        }
        return std::nullopt;
    }

    // Decides by the place in the tree, not by the station's own lists; InStation compares the
    // two.
    const TreeNode* StationOf(const TreeNode& spot) const {
        for (const TreeNode* station : stations) {
            if (TemplateTree::IsUnder(spot.path, station->path)) return station;
        }
        return nullptr;
    }

    // Must run after CheckWalkway, whose nodes it ties to units, and before the checks that look
    // through `stations`.
    void CheckStations() {
        stations = List("", *factory, "FactoryItem", "unitItemList", "UnitItem");
        std::vector<int> shown;
        for (const TreeNode* station : stations)
            shown.push_back(tree.Component(*station, "UnitItem")->value("unitID", 0));
        // Compares length and order as well as content: stations 5,4,6 do not match units 4,5,6.
        if (units && !std::ranges::equal(shown, *units)) {
            Problem("", "FactoryItem.unitItemList",
                    fmt::format("stations of units {} are not the factory's units {} in table order",
                                fmt::join(shown, ","), fmt::join(*units, ",")));
        }
        // Nodes tied to a unit are checked once the stations are known.
        for (const TreeNode* node : walkway) {
            // A unit of 0, or none set, marks a node that is tied to no station.
            const int unitID = Node(*node).value("unitID", 0);
            if (unitID > 0 && !StationPath(unitID))
                Problem(node->path, "MainNode.unitID", fmt::format("unit {} has no station on the floor", unitID));
        }
    }

    // The floor hides at its start the chefs and waiters not in service; one that ships hidden would come into
    // service with its showcase at every start.
    void CheckStaffShown() {
        // Chefs come from the lists of their stations and waiters from the floor's own list. They
        // are pooled with the name of their field, so that one loop can test both and still say
        // where each was bound.
        std::vector<std::pair<const TreeNode*, std::string>> staff;
        for (const TreeNode* station : stations) {
            for (const TreeNode* chef :
                 List(station->path, *tree.Component(*station, "UnitItem"), "UnitItem", "chefList", "ChefController"))
                staff.emplace_back(chef, "UnitItem.chefList");
        }
        for (const TreeNode* waiter : List("", *factory, "FactoryItem", "waiterList", "WaiterController"))
            staff.emplace_back(waiter, "FactoryItem.waiterList");
        for (const auto& [node, field] : staff) {
            if (const TreeNode* hidden = HiddenAtOrAbove(*node))
                Problem(node->path, field, fmt::format("ships hidden ('{}' is not active)", hidden->path));
        }
    }

    // The node itself or its nearest ancestor that the template leaves inactive; null when all are shown.
    const TreeNode* HiddenAtOrAbove(const TreeNode& node) const {
        // Cuts one path segment a turn: "a/b/c", then "a/b", then "a", whose lack of a slash ends
        // the walk. The test for the slash must come before the cut, because rfind without a slash
        // would leave the path as it is and the loop would not end. A node without an "active"
        // entry counts as shown.
        for (std::string path = node.path;; path = path.substr(0, path.rfind('/'))) {
            const TreeNode* at = tree.Find(path);
            if (at && !at->json->value("active", true)) return at;
            if (path.find('/') == std::string::npos) return nullptr;
        }
    }

    // A spot's walkway node: bound, and listed by the path controller.
    void OnWalkway(const TreeNode& spot, const nlohmann::ordered_json& settings, const std::string& type) {
        const TreeNode* node = Single(spot.path, settings, type, "parentNode", "MainNode");
        // Compares pointers, not paths. This works because the bound node and the walkway's nodes
        // come from lookups in the same tree.
        if (node && std::ranges::find(walkway, node) == walkway.end())
            Problem(spot.path, type + ".parentNode",
                    fmt::format("node '{}' is not on the floor's walkway", node->path));
    }

    // A spot must belong to its station twice: by lying under it in the tree, and by being named
    // in the station's list. The list is searched for the exact path text, and a station without
    // the list is reported as leaving the spot out.
    void InStation(const TreeNode& spot, const std::string& type, const char* listField) {
        const TreeNode* station = StationOf(spot);
        if (!station) return Problem(spot.path, type, "does not belong to a station of the floor");
        const auto& settings = *tree.Component(*station, "UnitItem");
        const auto& list = settings.contains(listField) ? settings[listField] : nlohmann::ordered_json::array();
        if (std::ranges::find(list, nlohmann::ordered_json(spot.path)) == list.end())
            Problem(station->path, fmt::format("UnitItem.{}", listField), fmt::format("leaves out '{}'", spot.path));
    }

    void CheckLookSpots() {
        const auto listed = List("", *factory, "FactoryItem", "lookPosList", "LookPos");
        std::map<int, const TreeNode*> indices;
        // Goes through the tree's look spots rather than the floor's list, so that a spot the list
        // leaves out is found as well: it is reported as listed 0 times, one entered twice as
        // listed 2 times.
        for (const TreeNode* spot : tree.WithComponent("LookPos")) {
            const auto& settings = *tree.Component(*spot, "LookPos");
            const int index = settings.value("index", 0);
            if (index < 1) Problem(spot->path, "LookPos.index", fmt::format("{} is below 1", index));
            if (!indices.emplace(index, spot).second)
                Problem(spot->path, "LookPos.index", fmt::format("repeats look spot '{}'", indices[index]->path));
            if (std::ranges::count(listed, spot) != 1)
                Problem("", "FactoryItem.lookPosList",
                        fmt::format("lists '{}' {} times, not once", spot->path, std::ranges::count(listed, spot)));
            const int waiterDir = settings.value("waiterDir", 1);
            if (waiterDir != 1 && waiterDir != -1)
                Problem(spot->path, "LookPos.waiterDir", fmt::format("{} is neither 1 nor -1", waiterDir));
            AtDepthZero(*spot, "LookPos");
            if (const TreeNode* waiter = Single(spot->path, settings, "LookPos", "waiterPos"))
                AtDepthZero(*waiter, "LookPos.waiterPos");
            OnWalkway(*spot, settings, "LookPos");
            InStation(*spot, "LookPos", "lookPosList");
        }
    }

    void CheckKeySpots() {
        // Key spots are found by their component in the tree, as the look spots are, but carry no
        // number to check.
        for (const TreeNode* spot : tree.WithComponent("KeyPos")) {
            const auto& settings = *tree.Component(*spot, "KeyPos");
            Single(spot->path, settings, "KeyPos", "sprite", "SpriteRenderer");
            if (const TreeNode* take = Single(spot->path, settings, "KeyPos", "takeAwayPos"))
                AtDepthZero(*take, "KeyPos.takeAwayPos");
            OnWalkway(*spot, settings, "KeyPos");
            InStation(*spot, "KeyPos", "keyPosList");
        }
    }

    // A template file with a component on its root; a problem (under `field`) otherwise.
    std::optional<TemplateTree> RootTemplate(const std::string& field, const nlohmann::ordered_json& entry,
                                             const std::string& component) {
        // An entry that is no string becomes an empty name and is reported by the test below.
        const std::string name = entry.is_string() ? entry.get<std::string>() : std::string();
        const auto text = tooldocs::FileText(root / (name + ".json"));
        // Parsing with exceptions turned off gives a discarded value for malformed text, and an
        // absent file gives null. Neither is an object, so one test catches both.
        auto json = text ? nlohmann::ordered_json::parse(*text, nullptr, false) : nlohmann::ordered_json();
        if (!json.is_object()) {
            Problem("", field, fmt::format("template '{}' is missing or unreadable", name));
            return std::nullopt;
        }
        // The document is stored before its tree is built, because the tree points into it. A list
        // keeps its elements in place as it grows, so trees returned earlier stay valid for the
        // life of the check; a vector could move them.
        documents.push_back(std::move(json));
        TemplateTree found(documents.back());
        if (!found.Component(*found.Find(""), component)) {
            Problem("", field, fmt::format("template '{}' has no {}", name, component));
            return std::nullopt;
        }
        return found;
    }

    void CheckGuests() {
        const auto& list = factory->contains("guest_template_list") ? (*factory)["guest_template_list"]
                                                                    : nlohmann::ordered_json::array();
        if (!list.is_array() || list.empty()) return Problem("", "FactoryItem.guest_template_list", "names no guest");
        // Called for the problems it records; the trees it returns are not needed.
        for (const auto& entry : list)
            RootTemplate("FactoryItem.guest_template_list", entry, "GuestController");
    }

    // Animal templates of a pen or a truck: each an animal; `unitID` (when above 0) must have one of its own.
    void CheckAnimalTemplates(const std::string& owner, const nlohmann::ordered_json& settings, int unitID) {
        const std::string field = owner + " animal_template_list";
        const auto& list = settings.contains("animal_template_list") ? settings["animal_template_list"]
                                                                     : nlohmann::ordered_json::array();
        if (!list.is_array() || list.empty()) return Problem(owner, "animal_template_list", "names no animal");
        bool own = unitID <= 0;
        // Does not stop at the first match, so that the remaining templates are still checked.
        for (const auto& entry : list) {
            const auto animal = RootTemplate(field, entry, "animalController");
            if (animal && animal->Component(*animal->Find(""), "animalController")->value("unitID", 0) == unitID)
                own = true;
        }
        if (!own) Problem(owner, "animal_template_list", fmt::format("no animal is tagged with unit {}", unitID));
    }

    void CheckPens() {
        for (const TreeNode* station : stations) {
            const auto& settings = *tree.Component(*station, "UnitItem");
            // Stations of another type have no pen to check.
            if (settings.value("type", std::string()) != "UnitItem1") continue;
            const TreeNode* pen =
                Single(station->path, settings, "UnitItem1", "unitAnimalController", "animalPenController");
            if (!pen) continue;
            const auto& penSettings = *tree.Component(*pen, "animalPenController");
            const auto spots = List(pen->path, penSettings, "animalPenController", "animal_pos_list");
            if (spots.empty()) Problem(pen->path, "animalPenController.animal_pos_list", "has no spot");
            for (const char* field : {"xizou_pos", "xizou_end_pod"}) {
                if (const TreeNode* node = Single(pen->path, penSettings, "animalPenController", field))
                    AtDepthZero(*node, std::string("animalPenController.") + field);
            }
            // The station's unit is passed on, so at least one of the pen's animals must carry it.
            CheckAnimalTemplates(pen->path, penSettings, settings.value("unitID", 0));
        }
    }

    // A floor whose car has no livestock controller passes without a word from here; a
    // carController that is unset or does not bind is still reported, by Single.
    void CheckLivestockTruck() {
        const TreeNode* car = Single("", *factory, "FactoryItem", "carController");
        const auto* controller = car ? tree.Component(*car, "CarController_nongchang") : nullptr;
        if (!controller) return;
        if (!controller->contains("kache_template"))
            return Problem(car->path, "CarController_nongchang.kache_template", "not set");
        const auto truck =
            RootTemplate("CarController_nongchang.kache_template", (*controller)["kache_template"], "Kache");
        if (!truck) return;
        const auto& settings = *truck->Component(*truck->Find(""), "Kache");
        const auto& spots =
            settings.contains("animal_pos_list") ? settings["animal_pos_list"] : nlohmann::ordered_json();
        if (!spots.is_array() || spots.empty()) return Problem(car->path, "Kache.animal_pos_list", "has no spot");
        // These paths name nodes of the truck's template, not of the floor, so List cannot resolve
        // them: it searches the floor's tree. The problems are filed under the car, the floor's
        // own object. dump() prints an entry whatever its type.
        for (const auto& spot : spots) {
            if (!spot.is_string() || !truck->Find(spot.get<std::string>()))
                Problem(car->path, "Kache.animal_pos_list",
                        fmt::format("names no node '{}' of the truck", spot.dump()));
        }
        CheckAnimalTemplates(car->path + " (truck)", settings, 0);
    }

    const std::filesystem::path& root;
    int id;
    const TemplateTree& tree;
    const std::array<int, 3>* units;
    std::vector<std::string>& problems;
    // Null until Run finds the component; points into the floor's document.
    const nlohmann::ordered_json* factory = nullptr;
    std::vector<const TreeNode*> walkway;
    // Holds the first node found for each number. CheckStands reads it with [], which would insert
    // a null node for an unknown number.
    std::map<int, const TreeNode*> numbers;
    // Directed pairs, so a way walked both ways is held twice; the distance to it is the same.
    std::set<std::pair<int, int>> edges;                         // the walkway's steps, by node number
    std::vector<std::pair<const TreeNode*, std::string>> stands; // each visitor's stand and its field
    // In the order of the floor's list, which the comparison with the unit table depends on.
    std::vector<const TreeNode*> stations;
    std::list<nlohmann::ordered_json> documents; // the template files read, which their trees point into
};

} // namespace

// An unreadable floor adds one problem and the loop moves on to the next. An empty result means
// that no check found a problem.
std::vector<std::string> ValidateFloors(const std::filesystem::path& root) {
    std::vector<std::string> problems;
    const FloorTable table = ReadFloorTable(root, problems);
    for (int id = 1; id <= FactoryTable::FactoryCount; ++id) {
        const std::string file = FloorTemplatePath(id);
        const auto text = tooldocs::FileText(root / file);
        if (!text) {
            problems.push_back(fmt::format("floor {}: {}: missing", id, file));
            continue;
        }
        const auto json = nlohmann::ordered_json::parse(*text, nullptr, false);
        if (!json.is_object()) {
            problems.push_back(fmt::format("floor {}: {}: not a template", id, file));
            continue;
        }
        // The tree refers to `json`, which is declared before it and so is destroyed after it.
        const TemplateTree tree(json);
        const auto found = table.find(id);
        // If the whole table is empty, the lack of units is not repeated for each floor; a single
        // absent factory is reported here.
        if (found == table.end() && !table.empty())
            problems.push_back(fmt::format("floor {}: json/sceneUnit.json: the factory has no units", id));
        // A fresh check a floor keeps nodes, numbers and steps of one floor from reaching the
        // next.
        FloorCheck(root, id, tree, found == table.end() ? nullptr : &found->second.units, problems).Run();
    }
    return problems;
}

} // namespace genfloors
