#pragma once
// The figures the floors use, as templates under "Prefab/Role/":
// - "Guest_<k>" (k 1..8): a customer: its figure "guest_<k>" on a child "body" (facing turns the body only),
//   the mood mark under its feet (the first sprite, tinted by mood), the bubble over its head and a tap area;
// - "Chef_<k>" (k 1..4): a maker with the progress ring over its head and the fire (the tailor: a glint) it
//   shows while working;
// - "Waiter_<k>" (k 1..4): a waiter; its figure's art faces right, the waiter's own x-scale -1 turns it left
//   (the walk faces by that rule);
// - the vehicles: "Car_<figure>" for cars and tuk-tuks, "Van", "Truck_flatbed", "Truck_livestock",
//   "Helicopter", and per factory whose cars match units "Car_<factory>_<k>".
// - "Mascot": the decoration figure that waves and blinks from behind the counters;
// - the pens' figures "Animal_<unit>_<stage>" (stages 1..3), tagged with their unit and vehicle stage, which
//   the pens and the livestock truck's cage carry: clothes racks hung with the unit's product of that stage.
// Each floor's vehicle controller kind and templates come from VehicleOf(factory); the floor of the livestock
// truck is the farm (IsFarm), whose stations keep pens.
#include "tools/gen-floors/FloorDocuments.h"
#include "tools/gen-floors/FloorParameters.h"

#include <array>
#include <string>
#include <vector>

namespace genfloors {

struct VehicleChoice {
    std::string controller;             // the controller's component type
    std::string field;                  // its template field
    std::vector<std::string> templates; // template paths (one for the single-template kinds)
};

// Parts of the figure templates: draw order by height, the body "body" built from `skeleton`, the figure's
// description, its on-screen gate, and the bubble "bubble" over its head.
Json Sorting();
Json Body(const std::string& skeleton, float xScale = 1);
Json RoleInfo(const std::string& skeleton);
Json OnScreen();
// The eyes' blink of a figure with an "eye" slot.
Json Blinking();
Json Bubble();
// A floor's decoration `name` at `at`: the mascot.
Json MascotDecoration(const std::string& name, Point at);
std::string RolePath(const std::string& name);

std::string GuestTemplatePath(int k);
std::string ChefTemplatePath(int k);
// The makers' kind that sews rather than cooks: the fashion shop's tailor.
inline constexpr int kTailorKind = 2;
std::string WaiterTemplatePath(int k);
VehicleChoice VehicleOf(int factoryID, const std::array<int, 3>& units);
bool IsFarm(int factoryID);
// The animal templates of a farm unit, stages 1..3.
std::vector<std::string> AnimalTemplatePaths(int uid);
// Adds every figure template the floors of the table name.
void AddFigureDocuments(const FloorTable& table, DocumentSet& documents);

} // namespace genfloors
