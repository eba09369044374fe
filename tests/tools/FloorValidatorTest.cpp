/*
 * Runs the gen-floors tool as a separate process and judges it by its exit code and printed text.
 * The shipped resources must pass silently. Each damage row is applied to a copy of the json and
 * Prefab folders by parsing one floor file, changing it in memory and writing it back, and the
 * tool must then exit with 1 and print that row's message. The node and component helpers hand out
 * references into the parsed document, so a change made through them lands in the file. They throw
 * when a path no longer exists, so a row that has gone stale fails instead of damaging something
 * else.
 */
#include "tests/tools/ToolProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <sstream>

using tooltest::Quoted;

namespace {

using Json = nlohmann::ordered_json;

// Returns the exit code and output unjudged, since the shipped floors expect 0 and silence while
// the damaged copies expect 1 and a message.
tooltest::ToolRun Validate(const std::filesystem::path& root) {
    return tooltest::RunTool("--validate " + Quoted(root), "gen-floors");
}

// The number is written without padding: floor 3 gives Prefab/Floor/Factory_3.json and floor 10
// gives Prefab/Floor/Factory_10.json. The folders follow the resource root, so the same call
// serves any copy.
std::filesystem::path FloorFile(const std::filesystem::path& root, int floor) {
    return root / "Prefab" / "Floor" / ("Factory_" + std::to_string(floor) + ".json");
}

// The node at `path` ("" for the root) of a template.
Json& NodeAt(Json& root, const std::string& path) {
    // The walk starts at the root and goes down one level for each name between slashes, so
    // "factoryLayer/path/node_5" takes three steps. An empty path yields no name at all, the loop
    // body never runs and the root itself is returned.
    Json* node = &root;
    std::stringstream names(path);
    for (std::string name; std::getline(names, name, '/');) {
        Json* next = nullptr;
        // The loop runs on after a match, so among children of one name the last is taken. On a
        // node without children the lookup adds a null entry, which iterates as empty and leads to
        // the throw below.
        for (Json& child : (*node)["children"])
            if (child["name"] == name) next = &child;
        // The error quotes the whole path, not just the step that failed. EditFloor writes only
        // after the change has returned, so a throw here leaves the floor file as it was.
        if (!next) throw std::runtime_error("no node " + path);
        node = next;
    }
    // The reference points into the caller's document and is good only while that document lives
    // and the arrays above the node keep their elements in place.
    return *node;
}

// Finds the node first, then takes the first component of the wanted type. Rows use the result
// both to set fields and to erase them, and the validator words the two differently: an erased
// field is "not set", a wrong path "names no node".
Json& ComponentAt(Json& root, const std::string& path, const std::string& type) {
    for (Json& component : NodeAt(root, path)["components"])
        if (component["type"] == type) return component;
    throw std::runtime_error("no " + type + " on " + path);
}

// The change gets the root of the floor's template. Both file streams are temporaries that close
// at the end of their statements, so reading is over before the file is truncated, and the text is
// fully written before the tool is started on it.
void EditFloor(const std::filesystem::path& root, int floor, const std::function<void(Json&)>& change) {
    Json floorJson = Json::parse(std::ifstream(FloorFile(root, floor)));
    change(floorJson);
    std::ofstream(FloorFile(root, floor)) << floorJson.dump(2);
}

// One row of the table: a single change to one floor and the line the validator must print for it.
struct Damage {
    // Used twice, as the trace label of a failure and as the name given to the row's TableCopy.
    const char* name;
    // Picks the file to edit. The expected message opens with the same number, so the two must be
    // changed together.
    int floor;
    std::function<void(Json&)> change;
    // Looked for as a substring of the output, so the tool may print further lines when one change
    // breaks several rules.
    const char* message;
};

// Finds the node by its name in the tree, not by the index field of its MainNode. That is why a
// row can give node_7 the index 6 and still have reached the intended node.
Json& Node(Json& floor, int index) {
    return ComponentAt(floor, "factoryLayer/path/node_" + std::to_string(index), "MainNode");
}

// Unit numbers run on from floor to floor instead of starting again: in the rows below floor 1 has
// units 1 to 3, floor 5 has 13 to 15 and floor 7 has 19 and 20. A unit that belongs to another
// floor ends in NodeAt's exception.
Json& Look(Json& floor, int unit, int side) {
    return ComponentAt(floor, "factoryLayer/units/unit_" + std::to_string(unit) + "/look_" + std::to_string(side),
                       "LookPos");
}

// The FactoryItem sits on the template's root, hence the empty path here and the "(root)" in the
// messages about its fields.
Json& Factory(Json& floor) {
    return ComponentAt(floor, "", "FactoryItem");
}

// Built on the first call and kept for the whole run, so the reference handed out stays valid.
const std::vector<Damage>& Damages() {
    // Entry k of a node's paths is the route from that node to node k. JSON indexes count from 0
    // and the messages from 1: paths[1] of node 5 is "entry 2" and has to end at node 2, so "5,4"
    // is reported as ending at node 4. In the same way paths[0] of node 2 must start at 2 and end
    // at 1.
    static const std::vector<Damage> damages{
        {"RouteEndingElsewhere", 3, [](Json& f) { Node(f, 5)["paths"][1] = "5,4"; },
         "floor 3: factoryLayer/path/node_5: MainNode.paths: entry 2 \"5,4\" ends at node 4, not at node 2"},
        {"RouteFromElsewhere", 3, [](Json& f) { Node(f, 2)["paths"][0] = "3,2,1"; },
         "floor 3: factoryLayer/path/node_2: MainNode.paths: entry 1 \"3,2,1\" starts at node 3, not at node 2"},
        {"ShortRouteTable", 2, [](Json& f) { Node(f, 1)["paths"].erase(7); },
         "floor 2: factoryLayer/path/node_1: MainNode.paths: has 7 entries, not one for each of the 8 nodes"},
        {"UnreadableRoute", 4, [](Json& f) { Node(f, 2)["paths"][0] = "2,,1"; },
         "floor 4: factoryLayer/path/node_2: MainNode.paths: entry 1 \"2,,1\" is not a list of node numbers"},
        {"RouteThroughAMissingNode", 5, [](Json& f) { Node(f, 8)["paths"][2] = "8,9,3"; },
         "floor 5: factoryLayer/path/node_8: MainNode.paths: entry 3 \"8,9,3\" names node 9, which the floor lacks"},
        {"TwoNodesOfOneNumber", 6, [](Json& f) { Node(f, 7)["index"] = 6; },
         "floor 6: factoryLayer/path/node_7: MainNode.index: repeats node 'factoryLayer/path/node_6'"},
        {"OwnLeaveNodeLeadingOut", 3, [](Json& f) { Node(f, 6)["OutNode"] = 7; },
         "floor 3: factoryLayer/path/node_6: MainNode.OutNode: a node that is its own leave node must be its own out "
         "node"},
        {"NodeOfAUnitWithoutStation", 7, [](Json& f) { Node(f, 1)["unitID"] = 99; },
         "floor 7: factoryLayer/path/node_1: MainNode.unitID: unit 99 has no station on the floor"},
        {"LookSpotNumberedZero", 1, [](Json& f) { Look(f, 1, 1)["index"] = 0; },
         "floor 1: factoryLayer/units/unit_1/look_1: LookPos.index: 0 is below 1"},
        {"TwoLookSpotsOfOneNumber", 7, [](Json& f) { Look(f, 20, 1)["index"] = 1; },
         "floor 7: factoryLayer/units/unit_20/look_1: LookPos.index: repeats look spot "
         "'factoryLayer/units/unit_19/look_1'"},
        {"LookSpotOffTheGround", 8,
         [](Json& f) {
             // The third number is the depth, which must be 0 for a look spot; the message quotes
             // it as 0.2.
             NodeAt(f, "factoryLayer/units/unit_22/look_2")["position"] = {0.4, -1.1, 0.2};
         },
         "floor 8: factoryLayer/units/unit_22/look_2: LookPos: lies at depth 0.2, not 0"},
        {"LookSpotAtAPointThatIsNoNode", 5, [](Json& f) { Look(f, 13, 1)["parentNode"] = "factoryLayer/pos_enter"; },
         "floor 5: factoryLayer/units/unit_13/look_1: LookPos.parentNode: node 'factoryLayer/pos_enter' has no "
         "MainNode"},
        {"LookSpotTheFloorDoesNotList", 6, [](Json& f) { Factory(f)["lookPosList"].erase(5); },
         "floor 6: (root): FactoryItem.lookPosList: lists 'factoryLayer/units/unit_18/look_2' 0 times, not once"},
        {"KeySpotWithoutNode", 4,
         [](Json& f) { ComponentAt(f, "factoryLayer/units/unit_10/panel_key/key_2", "KeyPos").erase("parentNode"); },
         "floor 4: factoryLayer/units/unit_10/panel_key/key_2: KeyPos.parentNode: not set"},
        {"NoExitLine", 9, [](Json& f) { Factory(f).erase("pos_out"); },
         "floor 9: (root): FactoryItem.pos_out: not set"},
        {"BoardingSpotNowhere", 10, [](Json& f) { Factory(f)["pos_tiche"] = "factoryLayer/nowhere"; },
         "floor 10: (root): FactoryItem.pos_tiche: names no node 'factoryLayer/nowhere'"},
        {"StationsOutOfOrder", 1,
         [](Json& f) { std::swap(Factory(f)["unitItemList"][0], Factory(f)["unitItemList"][1]); },
         "floor 1: (root): FactoryItem.unitItemList: stations of units 2,1,3 are not the factory's units 1,2,3 in "
         "table order"},
        {"TwoInvestorStands", 2, [](Json& f) { Factory(f)["pos_npc_touziList"].erase(2); },
         "floor 2: (root): FactoryItem.pos_npc_touziList: 2 stands with distinct names, fewer than 3"},
        {"RivalStandingOnTheWall", 3,
         [](Json& f) {
             // A stand may lie at most 1.20 from the walkway, and this height puts it 3.30 away.
             NodeAt(f, "factoryLayer/pos_npc_rank")["position"] = {0, 3.3};
         },
         "floor 3: factoryLayer/pos_npc_rank: FactoryItem.pos_npc_rank: lies 3.30 from the walkway, beyond the 1.20 a "
         "visitor stands from it"},
        {"InvestorStandingInTheStreet", 7,
         [](Json& f) {
             // Measured from the point 0,0 this stand would be 4.00 away. The expected 2.28 is its
             // distance to the walkway, so it changes if the floor's walkway moves. The message
             // names the list field that holds the stand, not the stand's own name.
             NodeAt(f, "factoryLayer/pos_npc_touzi_3")["position"] = {2.65, -3.0};
         },
         "floor 7: factoryLayer/pos_npc_touzi_3: FactoryItem.pos_npc_touziList: lies 2.28 from the walkway, beyond "
         "the 1.20 a visitor stands from it"},
        {"FloorOfAnotherFactory", 8, [](Json& f) { Factory(f)["factoryID"] = 9; },
         "floor 8: (root): FactoryItem.factoryID: 9 in the file of factory 8"},
        {"GuestThatIsNoGuest", 9, [](Json& f) { Factory(f)["guest_template_list"] = {"Prefab/Floor/Factory_1"}; },
         "floor 9: (root): FactoryItem.guest_template_list: template 'Prefab/Floor/Factory_1' has no GuestController"},
        {"DecorationFigureThatIsGone", 3,
         [](Json& f) { NodeAt(f, "factoryLayer/decorations/deco_2")["template"] = "Prefab/Role/Nobody"; },
         "floor 3: (root): FactoryItem.stageShowObjList: template 'Prefab/Role/Nobody' is missing or unreadable"},
        {"DecorationFigureThatNeverBlinks", 4,
         [](Json& f) { NodeAt(f, "factoryLayer/decorations/deco_2")["template"] = "Prefab/Role/Car_car_1"; },
         "floor 4: (root): FactoryItem.stageShowObjList: template 'Prefab/Role/Car_car_1' has no Blink"},
        {"ChefShippedHidden", 3,
         [](Json& f) { NodeAt(f, "factoryLayer/units/unit_7/panel_chef/chef_2")["active"] = false; },
         "floor 3: factoryLayer/units/unit_7/panel_chef/chef_2: UnitItem.chefList: ships hidden "
         "('factoryLayer/units/unit_7/panel_chef/chef_2' is not active)"},
        {"WaitersShippedHidden", 6, [](Json& f) { NodeAt(f, "factoryLayer/waiters")["active"] = false; },
         "floor 6: factoryLayer/waiters/waiter_3: FactoryItem.waiterList: ships hidden ('factoryLayer/waiters' is not "
         "active)"},
        {"FarmStationWithoutPen", 5,
         [](Json& f) { ComponentAt(f, "factoryLayer/units/unit_13", "UnitItem1").erase("unitAnimalController"); },
         "floor 5: factoryLayer/units/unit_13: UnitItem1.unitAnimalController: not set"},
        {"PenWithoutHandOffPoint", 5,
         [](Json& f) {
             // The field is present but its path leads nowhere, a separate case from the erased
             // field of the row above.
             ComponentAt(f, "factoryLayer/units/unit_14/pen", "animalPenController")["xizou_pos"] = "factoryLayer/x";
         },
         "floor 5: factoryLayer/units/unit_14/pen: animalPenController.xizou_pos: names no node 'factoryLayer/x'"},
        {"PenWithoutSpots", 5,
         [](Json& f) {
             // An empty list is set and readable, so it needs a rule of its own beside "not set".
             ComponentAt(f, "factoryLayer/units/unit_15/pen", "animalPenController")["animal_pos_list"] = Json::array();
         },
         "floor 5: factoryLayer/units/unit_15/pen: animalPenController.animal_pos_list: has no spot"},
        {"PenOfAnotherUnitsAnimals", 5,
         [](Json& f) {
             // The braces make a JSON array of one string. The template is an animal, but one of
             // unit 14, so the pen of unit 13 is left with none of its own.
             ComponentAt(f, "factoryLayer/units/unit_13/pen",
                         "animalPenController")["animal_template_list"] = {"Prefab/Role/Animal_14_1"};
         },
         "floor 5: factoryLayer/units/unit_13/pen: animal_template_list: no animal is tagged with unit 13"},
        {"PenOfGuests", 5,
         [](Json& f) {
             // A guest has no animalController at all, so this is caught as a wrong template and
             // reported at the root, with the pen's path inside the message.
             ComponentAt(f, "factoryLayer/units/unit_13/pen",
                         "animalPenController")["animal_template_list"] = {"Prefab/Role/Guest_1"};
         },
         "floor 5: (root): factoryLayer/units/unit_13/pen animal_template_list: template 'Prefab/Role/Guest_1' has "
         "no animalController"},
    };
    return damages;
}

} // namespace

// The empty output matters as much as the exit code: a warning printed about a good floor fails
// here too.
TEST(FloorValidator, ShippedFloorsKeepEveryRule) {
    const auto run = Validate(tooltest::ShippedResources());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, "");
}

TEST(FloorValidator, EachDamageIsReportedWithItsFloorObjectAndField) {
    for (const Damage& damage : Damages()) {
        SCOPED_TRACE(damage.name);
        // A new copy for each row keeps one row's damage out of the next, so every message comes
        // from its own change alone.
        const tooltest::TableCopy copy(damage.name, {"json", "Prefab"});
        EditFloor(copy.Root(), damage.floor, damage.change);
        const auto run = Validate(copy.Root());
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.output.find(damage.message), std::string::npos) << run.output;
    }
}

// The truck is a role template that floor 5 refers to, so EditFloor cannot reach it and the file
// is edited directly. The validator must follow the reference and report the fault at the floor's
// car node.
TEST(FloorValidator, AnEmptyLivestockTruckIsNamed) {
    const tooltest::TableCopy copy("truck", {"json", "Prefab"});
    const auto truckFile = copy.Root() / "Prefab" / "Role" / "Truck_livestock.json";
    Json truck = Json::parse(std::ifstream(truckFile));
    ComponentAt(truck, "", "Kache")["animal_pos_list"] = Json::array();
    std::ofstream(truckFile) << truck.dump(2);
    const auto run = Validate(copy.Root());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("floor 5: factoryLayer/car: Kache.animal_pos_list: has no spot"), std::string::npos)
        << run.output;
}

// Both files are removed before a single run, so finding both messages shows that the validator
// carries on after a missing file instead of stopping at the first.
TEST(FloorValidator, MissingFloorsAndGuestsAreNamed) {
    const tooltest::TableCopy copy("floor-files", {"json", "Prefab"});
    std::filesystem::remove(FloorFile(copy.Root(), 10));
    std::filesystem::remove(copy.Root() / "Prefab" / "Role" / "Guest_1.json");
    const auto run = Validate(copy.Root());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("floor 10: Prefab/Floor/Factory_10.json: missing"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("floor 1: (root): FactoryItem.guest_template_list: template 'Prefab/Role/Guest_1' is "
                              "missing or unreadable"),
              std::string::npos)
        << run.output;
}
