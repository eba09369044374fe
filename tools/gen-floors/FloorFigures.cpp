/*
 * Builds the JSON templates of the figures and vehicles and files them in a document set under
 * their resource paths. AddFigureDocuments drives it: it writes the kinds that are the same for
 * any table, then reads the table's rows for the pens' figures and the matched cars. The template
 * builders assemble nodes from shared parts such as Body, RoleInfo and Sorting, and link
 * components to nodes by path strings, so a node's name and the paths that mention it must change
 * together. The path functions serve both the document keys and the references to them, which
 * keeps the two in step.
 */
#include "tools/gen-floors/FloorFigures.h"

#include "tools/gen-floors/TemplateJson.h"

#include <utility>

namespace genfloors {

namespace {

// These three counts bound the loops in AddFigureDocuments. Raising one writes a further template
// whose skeleton name is built from the number, so guest 9 would refer to a skeleton "guest_9".
constexpr int kGuestKinds = 8;
constexpr int kStaffKinds = 4;
constexpr int kWaiterKinds = 6; // the car factory's salespeople are kinds 5 and 6
constexpr const char* kRole = "Prefab/Role/";
// The template's name under the role folder, used both where the document is stored and where a
// decoration refers to it. The constant below is the skeleton the template is built from.
constexpr const char* kMascot = "Mascot";
constexpr const char* kMascotFigure = "deco_mascot";
constexpr int kSparkleOrder = 20; // over the figure and its tray

} // namespace

Json Sorting() {
    return {{"type", "AutoUpdateSortingOrder"}};
}

// The node name "body" is part of the contract: RoleInfo, Vehicle and AnimalTemplate refer to it
// by that name, and the cargo paths begin with "body/". The skeleton draws at order 1, which
// leaves 0 for what lies beneath it and 2 for what is laid on top.
Json Body(const std::string& skeleton, float xScale) {
    Json body = Node("body", {},
                     Json::array({{{"type", "ArmatureComponent"},
                                   {"skeleton", skeleton},
                                   {"sortingLayer", kFigureLayer},
                                   {"sortingOrder", 1}}}));
    // Scale is written only when it differs from 1. The factor applies to x alone, so -1 mirrors
    // the figure without turning it upside down.
    if (xScale != 1) body["scale"] = Json::array({xScale, 1});
    return body;
}

// The figure's description and its on-screen animation player, both on the body.
Json RoleInfo(const std::string& skeleton) {
    // Skeleton and armature share one name here, so a figure's data must use the same name for
    // both.
    return {{"type", "RoleArmatureInfo"}, {"armature", "body"},        {"SkeletonDataName", skeleton},
            {"AmatureName", skeleton},    {"angryName", "head_angry"}, {"noAngryName", "head_normal"}};
}

Json OnScreen() {
    return {{"type", "RoleInScreen"}}; // it finds the figure under it
}

Json Blinking() {
    return {{"type", "Blink"}};
}

// The node carries just a name, a place and a reference to the mascot template. The path has no
// ".json"; that ending is added only to the document keys.
Json MascotDecoration(const std::string& name, Point at) {
    Json decoration = Node(name, at);
    decoration["template"] = RolePath(kMascot);
    return decoration;
}

// The bubble over a guest: the feeling bubble (product, angry or soothing icon) or a speech bubble.
Json Bubble() {
    // Makes a looping icon from three frames named with _1 to _3. At 6 frames a second one round
    // takes half a second, and the image starts on the first frame so that it matches the start of
    // the loop.
    const auto icon = [](const std::string& name, const std::string& frames) {
        Json list = Json::array();
        for (int i = 1; i <= 3; ++i)
            list.push_back(frames + "_" + std::to_string(i));
        return Node(name, {},
                    Json::array({Rect({0, 6}, {60, 60}),
                                 UiImage(frames + "_1"),
                                 {{"type", "SpriteFrameAnimation"}, {"frames", list}, {"fps", 6}, {"loop", true}}}));
    };
    Json feel = Node("panel_feel", {}, Json::array({Rect({0, 0}, {84, 84}), UiImage("panel_feel")}),
                     Json::array({Node("want", {}, Json::array({Rect({0, 6}, {56, 56}), UiImage("icon_product_1_1")})),
                                  icon("angry", "feeling_angry"), icon("anfu", "feeling_anfu")}));
    // The text starts empty and takes no taps itself. Its rect of 200 by 64 is 20 narrower and 10
    // lower than the 220 by 74 background, which keeps wrapped words off the edge.
    const Json text{{"type", "Text"},       {"text", ""},       {"fontSize", 20}, {"alignment", "MiddleCenter"},
                    {"color", "#4a2c17ff"}, {"richText", true}, {"wrap", true},   {"raycastTarget", false}};
    Json talk =
        Node("panel_talk", {}, Json::array({Rect({0, 0}, {220, 74})}),
             Json::array({Node("bg", {},
                               Json::array({Rect({0, 0}, {220, 74}), UiImage("panel_d_", {{"imageType", "Sliced"}})})),
                          Node("arrow", {}, Json::array({Rect({0, -42}, {26, 16}), UiImage("img_arrow_down")})),
                          Node("text", {}, Json::array({Rect({0, 0}, {200, 64}), text}))}));
    // The component sits on the "bubble" node, yet its paths start with "bubble/": they are
    // counted from the root of the template that holds it. So a figure that uses this must hang
    // the bubble directly under its root, as GuestTemplate does.
    return WorldCanvas("bubble", {0, 1.6f}, {220, 90}, 10,
                       Json::array({{{"type", "RoleFeelTalkPanel"},
                                     {"text_talk", "bubble/panel_talk/text"},
                                     {"panel_talk", "bubble/panel_talk"},
                                     {"panel_feel", "bubble/panel_feel"},
                                     {"bg_talk", "bubble/panel_talk/bg"},
                                     {"img_arrow_down", "bubble/panel_talk/arrow"},
                                     {"img_feeling_want", "bubble/panel_feel/want"},
                                     {"feeling_angry", "bubble/panel_feel/angry"},
                                     {"feeling_anfu", "bubble/panel_feel/anfu"}}}),
                       Json::array({std::move(feel), std::move(talk)}));
}

namespace {

// Ties a guest's parts together: the controller finds the bubble and the border by their names,
// and the skeleton name follows from k. The border starts inactive.
Json GuestTemplate(int k) {
    const std::string skeleton = "guest_" + std::to_string(k);
    Json border = Node("border", {});
    border["active"] = false;
    // A clear rect that takes the taps on the guest.
    Json tap =
        WorldCanvas("tap", {0, 0.6f}, {70, 130}, 0,
                    Json::array({{{"type", "Image"}, {"color", "#ffffff00"}, {"raycastTarget", true}}}), Json::array());
    // The mood mark has to stay the first child, because the first sprite is the one tinted by
    // mood. Its order 0 also puts it below the body's 1.
    return Node(
        "guest", {},
        Json::array({{{"type", "GuestController"}, {"feelTalkPanel", "bubble"}, {"FeelBorder", "border"}},
                     RoleInfo(skeleton),
                     OnScreen(),
                     Blinking(),
                     Sorting()}),
        Json::array({Node("mood", {0, 0.02f}, Json::array({Sprite("guest_mood", {0.62f, 0.2f}, kFigureLayer, 0)})),
                     Body(skeleton), std::move(border), Bubble(), std::move(tap)}));
}

// The level-up sparkle: a burst of stars from the figure's middle and a slower rise of glints around it.
Json UpgradeSparkle() {
    // Starts from the settings both effects share and lays the given ones over them, so a key
    // given in both takes the caller's value. With playOnAwake off, nothing sparkles until the
    // effect is started.
    const auto burst = [](const std::string& name, Json settings) {
        Json particles{{"type", "ParticleSystem"},
                       {"playOnAwake", false},
                       {"sortingLayer", kFigureLayer},
                       {"sortingOrder", kSparkleOrder}};
        for (auto& [key, value] : settings.items())
            particles[key] = value;
        return Node(name, {}, Json::array({std::move(particles)}));
    };
    // Rate times duration equals maxParticles in both: 72 × 0.25 = 18 for ps1 and 15 × 0.8 = 12
    // for ps2. Changing one of the three alone either cuts the emission short or leaves the limit
    // unreached. The last star of ps1 is gone after about 0.25 + 0.7 = 0.95 seconds, the last
    // glint of ps2 after about 0.8 + 1.0 = 1.8.
    return Node(
        "upgrade_effect", {0, 0.6f},
        Json::array({{{"type", "RoleUpgradeEffect"}, {"ps1", "upgrade_effect/ps1"}, {"ps2", "upgrade_effect/ps2"}}}),
        Json::array({burst("ps1", {{"duration", 0.25},
                                   {"rate", 72},
                                   {"maxParticles", 18},
                                   {"lifetime", 0.7},
                                   {"speed", 1.8},
                                   {"size", 0.42},
                                   {"color", "#fff7c2"},
                                   {"sprite", "sparkle"}}),
                     burst("ps2", {{"duration", 0.8},
                                   {"rate", 15},
                                   {"maxParticles", 12},
                                   {"lifetime", 1.0},
                                   {"speed", 0.7},
                                   {"size", 0.5},
                                   {"color", "#ffd166"},
                                   {"sprite", "particle_star"}})}));
}

// What shows beside a maker at work: the stove's flame, but a glint on the tailor's new clothes.
Json WorkMark(int k) {
    return k == kTailorKind ? Sprite("sparkle", {0.3f, 0.3f}, kFigureLayer, 2)
                            : Sprite("icon_fire", {0.3f, 0.36f}, kFigureLayer, 2);
}

Json ChefTemplate(int k) {
    const std::string skeleton = "chef_" + std::to_string(k);
    // The mark sits in a wrapper named "fire" whatever it shows, so the controller's fireEffect
    // path holds for the tailor too. The wrapper starts inactive, since a maker is idle at first.
    Json fire = Node("fire", {-0.05f, 0.35f}, Json::array({WorkMark(k)}));
    fire["active"] = false;
    // Two rings of the same size and picture lie on each other. The background's colour has zero
    // alpha, and the fill is a radial image that starts at 0, so no ring is visible until progress
    // is set; a fillAmount of 0.25 would show a quarter of the circle.
    Json ring = WorldCanvas(
        "ring", {0, 1.45f}, {44, 44}, 10, Json::array(),
        Json::array({Node("bg", {}, Json::array({Rect({}, {44, 44}), UiImage("bar_ring", {{"color", "#ffffff00"}})})),
                     Node("fill", {},
                          Json::array({Rect({}, {44, 44}), UiImage("bar_ring", {{"color", "#62cf4fff"},
                                                                                {"imageType", "Filled"},
                                                                                {"fillMethod", "Radial360"},
                                                                                {"fillAmount", 0}})}))}));
    return Node("chef", {},
                Json::array({{{"type", "ChefController"},
                              {"pregress_bg", "ring/bg"},
                              {"img_progress", "ring/fill"},
                              {"fireEffect", "fire"},
                              {"workAniName", "work"},
                              {"roleUpgradeEffect", "upgrade_effect"}},
                             RoleInfo(skeleton),
                             OnScreen(),
                             Blinking(),
                             Sorting()}),
                Json::array({Body(skeleton), std::move(fire), std::move(ring), UpgradeSparkle()}));
}

Json WaiterTemplate(int k) {
    const std::string skeleton = "waiter_" + std::to_string(k);
    // The body is mirrored by the -1 because the art faces right and the walk expects a figure
    // that faces left. The flip is on the body, so the sparkle beside it is not mirrored.
    return Node("waiter", {},
                Json::array({{{"type", "WaiterController"},
                              {"walk1", "walk1"},
                              {"walk2", "walk2"},
                              {"roleUpgradeEffect", "upgrade_effect"}},
                             RoleInfo(skeleton),
                             OnScreen(),
                             Blinking(),
                             Sorting()}),
                Json::array({Body(skeleton, -1), UpgradeSparkle()}));
}

// The costumed mascot that waves from behind the counters once the shop is popular enough.
Json MascotTemplate() {
    // Takes the common description and drops the two head names from it, so later additions to
    // RoleInfo reach the mascot as well.
    Json info = RoleInfo(kMascotFigure);
    info.erase("angryName"); // a mascot never frowns
    info.erase("noAngryName");
    return Node("mascot", {}, Json::array({std::move(info), OnScreen(), Blinking(), Sorting()}),
                Json::array({Body(kMascotFigure)}));
}

// Shared frame of the vehicles: a root with the view component and the sorting, and a body that
// carries the load. `view` is the component's type, and `extra` holds the fields that only this
// kind of vehicle needs.
Json Vehicle(const std::string& view, const std::string& skeleton, Json extra = Json::object(),
             Json children = Json::array()) {
    Json component{{"type", view}, {"armature_car", "body"}};
    // The extra fields are copied after the common ones, so an extra field named "type" or
    // "armature_car" would replace the common value.
    for (auto& [key, value] : extra.items())
        component[key] = value;
    Json body = Body(skeleton);
    // The load hangs under the body, not beside it, so it moves with the body; this is why its
    // paths begin with "body/". Without a load the body stays as Body made it.
    if (!children.empty()) body["children"] = std::move(children);
    return Node("car", {}, Json::array({std::move(component), Sorting()}), Json::array({std::move(body)}));
}

} // namespace

// Gives the path without ".json", the form in which templates refer to each other. Code that
// stores a document has to add the ending.
std::string RolePath(const std::string& name) {
    return kRole + name;
}

namespace {

// Cars of the factories whose cars match their units: one template per station, tagged with its unit and
// its vehicle stage 1..3.
const char* const kMatchedCars[] = {"car_1", "car_2", "car_3"};

// Here k counts from 0 while the name counts from 1: factory 3 with k = 0 gives "Car_3_1".
// VehicleOf and AddFigureDocuments both pass 0 to 2.
std::string MatchedCarPath(int factoryID, int k) {
    return RolePath("Car_" + std::to_string(factoryID) + "_" + std::to_string(k + 1));
}

// What the pens hold. The only floor with pens is the fashion shop, so they hold wheeled clothes racks, each hung
// with its unit's product of its stage, which roll to the counter as the tailors start on one.
constexpr int kAnimalStages = 3;
constexpr int kTruckSpots = 3;
constexpr const char* kRackFigure = "fashion_rack";
constexpr const char* kRackPictures = "rack"; // its tag "rack/eye", turned "rack/eyeclosed", is what blinks
constexpr float kRackScale = 0.6f;
constexpr Point kGoodsOnRack{0, 0.56f}; // between the rail and the base, in the rack's own units
constexpr float kGoodsSize = 0.56f;

// The name holds the unit first and then the stage, so unit 12 at stage 2 becomes "Animal_12_2".
std::string AnimalPath(int uid, int stage) {
    return RolePath("Animal_" + std::to_string(uid) + "_" + std::to_string(stage));
}

Json AnimalTemplate(int uid, int stage) {
    Json body = Body(kRackFigure);
    // Body can scale x only, so the even scale is set here on both axes.
    body["scale"] = Json::array({kRackScale, kRackScale});
    const std::string goods = "icon_product_" + std::to_string(uid) + "_" + std::to_string(stage);
    // The goods are a child of the scaled body, so their numbers shrink with it: a height of 0.56
    // becomes 0.56 × 0.6 = 0.336 in the template's units, and so does the size. Order 2 draws them
    // over the rack's 1.
    body["children"] = Json::array(
        {Node("goods", kGoodsOnRack, Json::array({Sprite(goods, {kGoodsSize, kGoodsSize}, kFigureLayer, 2)}))});
    return Node("animal", {},
                Json::array({{{"type", "animalController"},
                              {"armature_animal", "body"},
                              {"unitID", uid},
                              {"stage", stage},
                              {"radius", 0.12f},
                              {"SkeletonDataName", kRackFigure},
                              {"AmatureName", kRackFigure},
                              {"PathName", kRackPictures},
                              {"hole_num", 1}},
                             OnScreen(),
                             Sorting()}),
                Json::array({std::move(body)}));
}

// The cage of the livestock truck: spots from x = -1.1 to 0.2 at y = 0.36, each loaded with an animal. The
// cage is a closed crate: each spot draws over the truck, else the animals it carries would sort behind it.
Json LivestockTruck(std::vector<std::string> animals) {
    // Order 2 is the next above the 1 that Body gives the truck.
    const Json overTheTruck{{"type", "SortingGroup"}, {"sortingLayer", kFigureLayer}, {"sortingOrder", 2}};
    Json spots = Json::array();
    std::vector<std::string> spotPaths;
    // The spots are centred at x = -0.9, -0.45 and 0. Each path is recorded in the same pass as
    // its node, so the list given to the truck follows the order of the nodes.
    for (int i = 0; i < kTruckSpots; ++i) {
        const std::string name = "animal_" + std::to_string(i + 1);
        spotPaths.push_back("body/" + name);
        spots.push_back(Node(name, {-0.9f + 0.45f * static_cast<float>(i), 0.36f}, Json::array({overTheTruck})));
    }
    return Vehicle("Kache", "truck_livestock",
                   {{"animal_pos_list", Paths(spotPaths)}, {"animal_template_list", Paths(animals)}}, std::move(spots));
}

} // namespace

bool IsFarm(int factoryID) {
    // Asks VehicleOf rather than testing the id itself, so the farm is wherever the livestock
    // controller is chosen. Empty units will do, because the choice rests on the factory id alone.
    return VehicleOf(factoryID, {}).controller == "CarController_nongchang";
}

std::vector<std::string> AnimalTemplatePaths(int uid) {
    // Lists the stages in rising order, so index 0 is stage 1. The bound is the one
    // AddFigureDocuments uses when it writes these templates.
    std::vector<std::string> paths;
    for (int stage = 1; stage <= kAnimalStages; ++stage)
        paths.push_back(AnimalPath(uid, stage));
    return paths;
}

std::string GuestTemplatePath(int k) {
    return RolePath("Guest_" + std::to_string(k));
}

std::string ChefTemplatePath(int k) {
    return RolePath("Chef_" + std::to_string(k));
}

std::string WaiterTemplatePath(int k) {
    return RolePath("Waiter_" + std::to_string(k));
}

// The field must be the one the chosen controller reads: the singular names go with one template,
// while carTemplateList is a list even when it holds a single path, as for factory 10. Each path
// returned here needs a document written by AddFigureDocuments.
VehicleChoice VehicleOf(int factoryID, const std::array<int, 3>&) {
    switch (factoryID) {
    case 2:
    case 7:
        return {"CarController_chexiang", "car_template", {RolePath("Van")}};
    case 3:
    case 9:
        return {"CarController_qiche",
                "carTemplateList",
                {MatchedCarPath(factoryID, 0), MatchedCarPath(factoryID, 1), MatchedCarPath(factoryID, 2)}};
    case 1: // the car factory's cars leave on the flatbed
    case 4:
        return {"CarController_product", "car_template", {RolePath("Truck_flatbed")}};
    case 5:
        return {"CarController_nongchang", "kache_template", {RolePath("Truck_livestock")}};
    case 10:
        return {"CarController_wuqi", "carTemplateList", {RolePath("Helicopter")}};
    // Takes the ids not named above, such as 6 and 8, and also any id outside the known range, so
    // an unknown factory gets these three cars and no error.
    default:
        return {"CarController_canting",
                "carTemplateList",
                {RolePath("Car_tuktuk_1"), RolePath("Car_tuktuk_2"), RolePath("Car_car_1")}};
    }
}

// Adds to the set it is given; a document already stored under the same path is replaced. The
// table's rows matter only to the farm and to the factories with matched cars.
void AddFigureDocuments(const FloorTable& table, DocumentSet& documents) {
    for (int k = 1; k <= kGuestKinds; ++k)
        documents[GuestTemplatePath(k) + ".json"] = GuestTemplate(k);
    for (int k = 1; k <= kStaffKinds; ++k)
        documents[ChefTemplatePath(k) + ".json"] = ChefTemplate(k);
    for (int k = 1; k <= kWaiterKinds; ++k)
        documents[WaiterTemplatePath(k) + ".json"] = WaiterTemplate(k);
    // These names have to yield the paths in VehicleOf's default case, hence "Car_car_1" with its
    // doubled word.
    for (const char* figure : {"tuktuk_1", "tuktuk_2", "car_1"})
        documents[RolePath(std::string("Car_") + figure) + ".json"] = Vehicle("Car", figure);
    // The van's cargo box at the place its figure's notes give.
    documents[RolePath("Van") + ".json"] =
        Vehicle("CarChexiangNoProduct", "van", {{"sprite_chexiang", "body/chexiang"}},
                Json::array({Node("chexiang", {-0.4f, 0.74f},
                                  Json::array({Sprite("chexiang_1", {1.5f, 0.96f}, kFigureLayer, 2)}))}));
    // The three goods stand at x = -0.95, -0.55 and -0.15, and their paths are collected in that
    // order for productSprites.
    Json cargo = Json::array();
    std::vector<std::string> cargoPaths;
    for (int i = 0; i < 3; ++i) {
        const std::string name = "product_" + std::to_string(i + 1);
        cargoPaths.push_back("body/" + name);
        cargo.push_back(Node(name, {-0.95f + 0.4f * static_cast<float>(i), 0.68f},
                             Json::array({Sprite("icon_product_1_1", {0.36f, 0.36f}, kFigureLayer, 2)})));
    }
    documents[RolePath("Truck_flatbed") + ".json"] =
        Vehicle("CarChexiangProduct", "truck_flatbed", {{"productSprites", Paths(cargoPaths)}}, std::move(cargo));
    // Gathers the paths of the pens' figures while their documents are written, so this loop must
    // run before the truck is built from the list. For a farm with three units it holds 3 × 3 = 9
    // paths, grouped by unit with stages rising.
    std::vector<std::string> livestock;
    for (const auto& [factoryID, row] : table) {
        if (!IsFarm(factoryID)) continue;
        for (const int uid : row.units) {
            for (int stage = 1; stage <= kAnimalStages; ++stage) {
                documents[AnimalPath(uid, stage) + ".json"] = AnimalTemplate(uid, stage);
                livestock.push_back(AnimalPath(uid, stage));
            }
        }
    }
    // Written even when the table has no farm; the truck's list of animals is then empty.
    documents[RolePath("Truck_livestock") + ".json"] = LivestockTruck(std::move(livestock));
    documents[RolePath("Helicopter") + ".json"] = Vehicle("Helicopter", "helicopter");
    documents[RolePath(kMascot) + ".json"] = MascotTemplate();
    for (const auto& [factoryID, row] : table) {
        // Chooses the rows by controller, not by id, so a factory that VehicleOf moves to this
        // controller gets its cars here without a change.
        if (VehicleOf(factoryID, row.units).controller != "CarController_qiche") continue;
        for (int k = 0; k < 3; ++k) {
            // One index picks the figure, the unit and the stage together. For factory 9, k = 1
            // writes "Car_9_2" with the figure "car_2", the row's second unit and stage 2, so the
            // order of the units in the row decides which car belongs to which.
            documents[MatchedCarPath(factoryID, k) + ".json"] =
                Vehicle("Car", kMatchedCars[k], {{"unitID", row.units[static_cast<std::size_t>(k)]}, {"stage", k + 1}});
        }
    }
}

} // namespace genfloors
