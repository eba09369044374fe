/*
 * Builds the floors' documents in memory: a template for each themed factory found in the table,
 * then the figures, the visitors, the map page and an atlas of plain colour swatches. FloorBuilder
 * makes a template as a tree of JSON nodes that refer to one another by their path from the
 * template's root. Its node-making methods note such paths as they go, and Factory binds the
 * collected lists, so it has to run after them. A node's name and the paths that contain it must
 * be changed together.
 */
#include "tools/gen-floors/FloorDocuments.h"

#include "tools/gen-floors/FloorFigures.h"
#include "tools/gen-floors/FloorParameters.h"
#include "tools/gen-floors/MapPage.h"
#include "tools/gen-floors/TemplateJson.h"
#include "tools/gen-floors/VisitorFigures.h"
#include "tools/gen-floors/Walkway.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace genfloors {

namespace {

constexpr const char* kLockCardTemplate = "Prefab/UI/FactoryLockCard";
constexpr int kSwatch = 8; // pixels: a plain fill, sized by the floor
constexpr int kGuestKinds = 8;
constexpr int kWaiters = 3;      // per floor: the most a waiter level switches on
constexpr int kLockOrder = 20;   // over every piece of the premises
constexpr float kMascotY = 2.1f; // behind the counters, between the chefs
constexpr float kRoadLineBelowKerb = 0.45f;

// The car factory's salespeople wear suits.
constexpr std::array<int, kWaiters> kSalesKinds{3, 5, 6};
// Each shop's makers, by factory, dressed for its trade: 1 the cook in a chef's hat (the food and drink shops,
// the supermarket's counters, the hotel), 2 the tailor in a beret (the fashion shop), 3 the engineer in a hard
// hat (the car factory, the electronics store), 4 the grey-haired researcher in glasses (the conglomerate).
constexpr std::array<int, FactoryTable::FactoryCount> kMakerKinds{3, 1, 1, 1, 2, 1, 3, 1, 1, 4};

Json StaticSorting() {
    return {{"type", "AutoUpdateSortingOrder"}, {"IsStatic", true}};
}

// With dir -1 the point {3, 1} becomes {-3, 1}; with dir 1 it stays as it is. The geometry is thus
// given for one entrance side and flipped for the other.
Point Mirror(Point p, int dir) {
    return {p.x * static_cast<float>(dir), p.y};
}

// One floor's template and the paths its FactoryItem binds.
class FloorBuilder {
public:
    // The builder keeps references to the theme and the row, so both must outlive it. Members are
    // initialised in the order they are declared, which puts the theme and the units ahead of the
    // walkway made from them.
    FloorBuilder(const FloorTheme& theme, const FloorRow& row)
        : theme(theme), row(row), units(row.units), g(Geometry()), dir(theme.enterDir),
          walkway(BuildWalkway(theme, units)) {}

    // Meant to be called once per builder: Layer appends to the path lists, so a second call would
    // list the same paths again.
    Json Build() {
        const int id = theme.factoryID;
        Json root = Node("factory_" + std::to_string(id), {},
                         Json::array({Sprite("floor_bg_" + std::to_string(id), {g.width, g.height}, kFloorLayer, 0)}),
                         Json::array({Art(), Layer(), Lock(id > 1)}));
        // Added after the children are built, because Layer fills the lists that Factory reads.
        // Made any earlier, it would bind no stations, waiters, look spots or decorations.
        root["components"].push_back(Factory());
        return root;
    }

private:
    std::string Id() const { return std::to_string(theme.factoryID); }

    // ---- the premises, shown even while the factory is locked
    Json Art() const {
        // The floor's origin is its middle, so its top edge lies at half. Pieces under top are
        // measured down from that edge and pieces under bottom up from the foot: the wall, 3.4
        // high and centred at -1.7, runs from 0 to -3.4, where its trim lies.
        const float half = g.height / 2;
        Json top = Json::array({
            Node("wall", {0, -1.7f}, Json::array({Sprite("floor_wall_" + Id(), {g.width, 3.4f}, kFloorLayer, 2)})),
            Node("wall_trim", {0, -3.4f}, Json::array({Sprite("floor_wall_trim", {g.width, 0.14f}, kFloorLayer, 3)})),
            Node("window_left", {-2.5f, -2.0f}, Json::array({Sprite("floor_window", {0.9f, 0.8f}, kFloorLayer, 4)})),
            Node("window_right", {2.5f, -2.0f}, Json::array({Sprite("floor_window", {0.9f, 0.8f}, kFloorLayer, 4)})),
            Node("sign_frame", {0, -1.63f}, Json::array({Sprite("floor_sign_frame", {3.9f, 1.0f}, kFloorLayer, 4)})),
            Node("sign", {0, -1.63f}, Json::array({Sprite("floor_sign_" + Id(), {3.7f, 0.82f}, kFloorLayer, 5)}),
                 Json::array({SignName()})),
        });
        // The shelves' height is given from the floor's middle and turned into one from the top
        // edge: on a floor 10 high, half is 5, and 2.6 - 5 = -2.4 from the edge is again 2.6 over
        // the middle.
        for (std::size_t k = 0; k < units.size(); ++k)
            top.push_back(Shelf(k, 2.6f - half));
        // The street from the floor's foot up to the kerb, where the vehicles stop; its middle line shows between
        // the kerb and the upgrade buttons.
        const float kerb = g.kerbY + half;
        // Here kerb is measured from the floor's foot, so a street of that height centred at half
        // of it fills the strip exactly: with a kerb at 2 it runs from 0 to 2 around 1.
        Json bottom = Json::array({
            Node("street", {0, kerb / 2}, Json::array({Sprite("floor_street", {g.width, kerb}, kFloorLayer, 2)})),
            Node("curb", {0, kerb}, Json::array({Sprite("floor_curb", {g.width, 0.14f}, kFloorLayer, 3)})),
        });
        // Seven dashes lie evenly about the middle, at -4.2, -2.8 and on to 4.2. Being 0.6 long
        // and 1.4 apart, they leave gaps of 0.8.
        for (int i = 0; i < 7; ++i) {
            bottom.push_back(Node("road_line_" + std::to_string(i + 1),
                                  {-4.2f + 1.4f * static_cast<float>(i), kerb - kRoadLineBelowKerb},
                                  Json::array({Sprite("floor_road_line", {0.6f, 0.07f}, kFloorLayer, 3)})));
        }
        // Factory binds these nodes as art, art/top and art/bottom. The split keeps the pieces
        // that belong to the top edge apart from those that belong to the foot.
        return Node(
            "art", {}, Json::array(),
            Json::array({
                Node("top", {0, half}, Json::array(), std::move(top)),
                Node("aisle", {0, g.aisleY}, Json::array({Sprite("floor_shade", {g.width, 0.8f}, kFloorLayer, 1)})),
                Node("bottom", {0, -half}, Json::array(), std::move(bottom)),
            }));
    }

    // The shop's name across its sign, on a canvas in the world (100 canvas units a world unit), between the board's
    // nails: a long name is set smaller. The window's font draws a Chinese character about 1.15 of its size wide.
    Json SignName() const {
        constexpr int kLargest = 52, kBetweenNails = 300;
        constexpr double kCharacterWidth = 1.15;
        // Counts characters rather than bytes by passing over UTF-8 continuation bytes, whose top
        // two bits are 10. A name of four Chinese characters takes 12 bytes and counts as 4.
        const auto characters = std::count_if(row.name.begin(), row.name.end(), [](char byte) {
            return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
        });
        // Names of up to five characters keep the largest size, as 300 / (1.15 * 5) is about 52.2
        // and is cut to 52. Six characters give about 43.5, cut to 43.
        const int size =
            std::min(kLargest, static_cast<int>(kBetweenNails / (kCharacterWidth * static_cast<double>(characters))));
        // At the node's scale of 0.01 this rect covers 3.7 by 0.82 world units, the size of the
        // sign sprite it lies on.
        const Json rect{{"type", "RectTransform"}, {"sizeDelta", Json::array({370, 82})}};
        // One order above the sign's 5, so that the letters are drawn over the board.
        const Json canvas{
            {"type", "Canvas"}, {"renderMode", "WorldSpace"}, {"sortingLayer", kFloorLayer}, {"sortingOrder", 6}};
        const Json text{{"type", "Text"},       {"text", row.name},
                        {"fontSize", size},     {"alignment", "MiddleCenter"},
                        {"color", "#4a2c17ff"}, {"raycastTarget", false}};
        // Anchors in opposite corners with no extra size stretch the label over the whole canvas,
        // so its centred alignment puts the name in the middle of the sign.
        const Json fill{{"type", "RectTransform"},
                        {"anchorMin", Json::array({0, 0})},
                        {"anchorMax", Json::array({1, 1})},
                        {"sizeDelta", Json::array({0, 0})}};
        Json label = Node("name", {}, Json::array({fill, text}));
        Json node = Node("name_canvas", {}, Json::array({rect, canvas}), Json::array({std::move(label)}));
        node["scale"] = Json::array({0.01, 0.01});
        return node;
    }

    // A wall shelf behind station k, stocked with its unit's goods.
    Json Shelf(std::size_t k, float y) const {
        const std::string goods = "icon_product_" + std::to_string(units[k]) + "_1";
        Json items = Json::array();
        // The goods stand at -0.45, 0 and 0.45 along the board. An icon 0.3 high centred at 0.2
        // reaches down to 0.05, a little below the board's top at 0.07, so no gap shows between
        // them.
        for (int i = 0; i < 3; ++i) {
            items.push_back(Node("goods_" + std::to_string(i + 1), {-0.45f + 0.45f * static_cast<float>(i), 0.2f},
                                 Json::array({Sprite(goods, {0.3f, 0.3f}, kFloorLayer, 5)})));
        }
        return Node("shelf_" + std::to_string(k + 1), {g.stationX[k], y},
                    Json::array({Sprite("floor_shelf_" + Id(), {1.5f, 0.14f}, kFloorLayer, 4)}), std::move(items));
    }

    // The shade over a locked floor's premises, with the factory's card on it from the second factory on; the floor
    // shows it while locked and drops it at the unlock.
    Json Lock(bool withCard) const {
        // Factory binds this node twice, as UIItem and among the full-size sprites, so its name
        // has to stay in step with both.
        Json lock = Node("lock", {}, Json::array({Sprite("floor_lock", {g.width, g.height}, kFloorLayer, kLockOrder)}));
        lock["active"] = false;
        if (withCard) lock["children"] = Json::array({LockCard()});
        return lock;
    }

    // The card shown over the floor while the factory is locked, on a canvas in the world.
    static Json LockCard() {
        // The node holds the path of a template instead of a card of its own; the scale sets that
        // card's 100 canvas units to one world unit.
        Json node{{"name", "UIItem"}, {"template", kLockCardTemplate}};
        node["scale"] = Json::array({0.01, 0.01});
        return node;
    }

    // ---- what is shown once the factory is unlocked
    Json Layer() {
        // These calls also fill the path lists for Factory. A part taken out here or renamed has
        // to be taken out or renamed there too.
        Json children = Json::array({Path(), Stations(), EnterLine(), Exit(), Decorations(), Staff(), Vehicle()});
        children.push_back(Node("panel_guest", {}));
        // The points go straight under factoryLayer, with no group node between, because Factory
        // addresses them as factoryLayer/pos_enter and so on.
        for (auto& point : Points())
            children.push_back(std::move(point));
        return Node("factoryLayer", {}, Json::array(), std::move(children));
    }

    Json Path() {
        Json nodes = Json::array();
        // The paths are collected in the order of the walkway's nodes, and the controller gets the
        // list after the loop. A name carries the node's own index, by which Station and Staff
        // refer to it.
        for (const WalkNode& node : walkway.Nodes()) {
            const std::string name = "node_" + std::to_string(node.index);
            nodePaths.push_back("factoryLayer/path/" + name);
            Json entries = Json::array();
            for (const auto& entry : walkway.RouteEntries(node.index))
                entries.push_back(entry);
            nodes.push_back(Node(name, node.at,
                                 Json::array({{{"type", "MainNode"},
                                               {"index", node.index},
                                               {"LeaveNode", node.leaveNode},
                                               {"OutNode", node.outNode},
                                               {"unitID", node.unitID},
                                               {"paths", std::move(entries)}}})));
        }
        return Node("path", {}, Json::array({{{"type", "MainPathController"}, {"nodes", Paths(nodePaths)}}}),
                    std::move(nodes));
    }

    Json Stations() {
        Json stations = Json::array();
        for (std::size_t k = 0; k < units.size(); ++k)
            stations.push_back(Station(k));
        return Node("units", {}, Json::array(), std::move(stations));
    }

    Json Station(std::size_t k) {
        const int uid = units[k];
        const std::string id = std::to_string(uid);
        const std::string name = "unit_" + id;
        const std::string path = "factoryLayer/units/" + name;
        // Stations 0 to 2 are tied to node_1 to node_3, and Staff gives the waiters node_4 to
        // node_6. If the walkway numbers its nodes differently, both places have to follow.
        const std::string node = "factoryLayer/path/node_" + std::to_string(k + 1);
        const std::string product = "icon_product_" + id + "_1";
        stationPaths.push_back(path);
        // Makes one animated part on the figure layer. UnitInScreen is added on request: the
        // bottom and the top ask for it, the smoke does not.
        const auto figure = [](const std::string& nodeName, const std::string& skeleton, Point at, int order,
                               bool onScreen, float scale) {
            Json components = Json::array({{{"type", "ArmatureComponent"},
                                            {"skeleton", skeleton},
                                            {"sortingLayer", kFigureLayer},
                                            {"sortingOrder", order}}});
            if (onScreen) components.push_back({{"type", "UnitInScreen"}});
            Json part = Node(nodeName, at, std::move(components));
            part["scale"] = Json::array({scale, scale});
            return part;
        };
        // Order 4 draws the smoke over the bottom at 0 and the top at 1. It starts inactive, and
        // the station component below is given its path as armature_shengji_effect.
        Json smoke = figure("smoke", "unit_smoke", {0, g.stationBaseY + 0.4f}, 4, false, g.stationScale);
        smoke["active"] = false;
        // The flag is used three times: for the pen or top here, and below for the component's
        // type and for the field that binds the pen or the top. The three have to agree, or the
        // component would point at a node that was not made.
        const bool farm = IsFarm(theme.factoryID);
        Json children = Json::array({
            figure("bottom", name + "_bottom", {0, g.stationBaseY}, 0, true, g.stationScale),
            farm ? Pen(path, uid) : figure("top", name + "_top", {0, g.stationTopY}, 1, true, g.stationTopScale),
            std::move(smoke),
        });
        // The strings are full paths for the station component at the end; the panels hold the
        // nodes those paths lead to.
        std::vector<std::string> looks, keys, orders, chefs;
        Json keyPanel = Json::array(), orderPanel = Json::array(), chefPanel = Json::array();
        for (int side = 0; side < 2; ++side) {
            // Side 0 is the left one and side 1 the right; sx mirrors the offsets about the
            // station's middle, while names and indices count from 1.
            const float sx = side == 0 ? -1.0f : 1.0f;
            const std::string key = "key_" + std::to_string(side + 1);
            const std::string keyPath = path + "/panel_key/" + key;
            keys.push_back(keyPath);
            // The station's node already stands at g.stationY, so heights given for the floor lose
            // that much: a key at 1.5 on a station at 1 gets 0.5. The take point is a child of the
            // key and is measured from g.keyY for the same reason.
            keyPanel.push_back(Node(
                key, {sx * g.keyDx, g.keyY - g.stationY},
                Json::array({{{"type", "KeyPos"},
                              {"intex", side + 1},
                              {"sprite", keyPath + "/product"},
                              {"parentNode", node},
                              {"takeAwayPos", keyPath + "/take"}}}),
                Json::array(
                    {Node("plate", {0, -0.08f}, Json::array({Sprite("key_plate", {0.44f, 0.16f}, kFigureLayer, 5)})),
                     Node("product", {}, Json::array({Sprite(product, {0.34f, 0.34f}, kFigureLayer, 6)})),
                     Node("take", {0, g.takeAwayY - g.keyY})})));
            const std::string order = "order_" + std::to_string(side + 1);
            orders.push_back(path + "/panel_order/" + order);
            // OrderPos names its own node as the sprite, since the marker sits on that node; a key
            // instead names its product child.
            orderPanel.push_back(
                Node(order, {sx * g.orderDx, g.orderY - g.stationY},
                     Json::array(
                         {Sprite("order_marker", {0.22f, 0.22f}, kFigureLayer, 5),
                          {{"type", "OrderPos"}, {"intex", side + 1}, {"sprite", path + "/panel_order/" + order}}})));
            const std::string chef = "chef_" + std::to_string(side + 1);
            chefs.push_back(path + "/panel_chef/" + chef);
            // The index counts from 1 and follows the side, so it agrees with the number in the
            // chef's name and with its place in chefList.
            Json chefNode = Node(chef, {sx * g.chefDx, g.chefY - g.stationY},
                                 Json::array({{{"type", "ChefController"}, {"index", side + 1}}}));
            // Shipped shown, as the waiters are: the station hides those not in service when it starts, so only a
            // chef that comes into service later has a showcase.
            chefNode["template"] = ChefTemplatePath(ChefKind());
            chefPanel.push_back(std::move(chefNode));
            const std::string look = "look_" + std::to_string(side + 1);
            looks.push_back(path + "/" + look);
            // The same path goes into two lists: the station binds its own two spots, and the
            // floor binds those of its three stations.
            lookPaths.push_back(path + "/" + look);
            // Spots are numbered through the floor: 2k + side + 1 gives 1 and 2 at the first
            // station and 6 at the right of the third. The waiter's place is measured from the
            // spot: with spotDx 0.5 and waiterDx 0.8, the left waiter is at -0.3 from a spot at
            // -0.5, so at -0.8 from the station's middle.
            children.push_back(Node(look, {sx * g.spotDx, g.spotY - g.stationY},
                                    Json::array({{{"type", "LookPos"},
                                                  {"index", static_cast<int>(2 * k) + side + 1},
                                                  {"parentNode", node},
                                                  {"waiterPos", path + "/" + look + "/waiter"},
                                                  // the waiter stands on the outer side, facing the guest
                                                  {"waiterDir", side == 0 ? -1 : 1}}}),
                                    Json::array({Node("waiter", {sx * (g.waiterDx - g.spotDx), 0})})));
        }
        // A clear rect over the counter takes the taps on the station.
        children.push_back(WorldCanvas(
            "tap", {0, (g.stationBaseY + g.stationTopY) / 2},
            {g.counterSize.x * 100, (g.stationTopY - g.stationBaseY + 0.4f) * 100}, 0,
            Json::array({{{"type", "Image"}, {"color", "#ffffff00"}, {"raycastTarget", true}}}), Json::array()));
        // The panels stay at the station's origin, so their children's offsets count from the
        // station. Their names are part of the paths put together in the loop above.
        children.push_back(Node("panel_chef", {}, Json::array(), std::move(chefPanel)));
        children.push_back(Node("panel_key", {}, Json::array(), std::move(keyPanel)));
        children.push_back(Node("panel_order", {}, Json::array(), std::move(orderPanel)));
        children.push_back(Node("panel_model", {g.model.x, g.model.y - g.stationY}));
        // A farm gets UnitItem1 whatever its theme's variant says; elsewhere a variant of 2 gives
        // UnitItem2.
        Json station{{"type", "UnitItem" + std::to_string(farm ? 1 : theme.stationVariant)},
                     {"unitID", uid},
                     {"armature_shengji_1", path + "/bottom"},
                     {"armature_shengji_effect", path + "/smoke"}};
        if (farm)
            station["unitAnimalController"] = path + "/pen";
        else
            station["armature_top"] = path + "/top";
        // Adds the remaining bindings to the object begun above without touching the keys already
        // there. Both panel_unit and centerPos are the station's own node.
        station.update(Json{{"lookPosList", Paths(looks)},
                            {"keyPosList", Paths(keys)},
                            {"orderPosList", Paths(orders)},
                            {"chefList", Paths(chefs)},
                            {"panel_unit", path},
                            {"panel_key", path + "/panel_key"},
                            {"panel_chef", path + "/panel_chef"},
                            {"panel_order", path + "/panel_order"},
                            {"panel_model", path + "/panel_model"},
                            {"centerPos", path}});
        return Node(name, {g.stationX[k], g.stationY}, Json::array({std::move(station), StaticSorting()}),
                    std::move(children));
    }

    // A farm station's pen in place of the sign: three spots over the counter; an animal hands over at the
    // counter's front and goes back by the pen's foot.
    static Json Pen(const std::string& station, int uid) {
        const std::string pen = station + "/pen";
        std::vector<std::string> spots;
        Json children = Json::array();
        // The spots lie at -0.4, 0 and 0.4, and their paths are listed from left to right.
        for (int i = 0; i < 3; ++i) {
            const std::string name = "spot_" + std::to_string(i + 1);
            spots.push_back(pen + "/" + name);
            children.push_back(Node(name, {-0.4f + 0.4f * static_cast<float>(i), 0}));
        }
        children.push_back(Node("xizou", {0, -0.75f}));
        children.push_back(Node("xizou_end", {0, -0.15f}));
        // The pen takes the height that the top figure has at other stations. Its animals are
        // chosen by the unit, so two farm stations can hold different ones.
        return Node("pen", {0, Geometry().stationTopY},
                    Json::array({{{"type", "animalPenController"},
                                  {"animal_template_list", Paths(AnimalTemplatePaths(uid))},
                                  {"animal_pos_list", Paths(spots)},
                                  {"xizou_pos", pen + "/xizou"},
                                  {"xizou_end_pod", pen + "/xizou_end"}}}),
                    std::move(children));
    }

    // Factory ids count from 1 and the array from 0: factory 5 reads index 4 and gets kind 2. The
    // id must lie between 1 and the array's size.
    int ChefKind() const { return kMakerKinds[static_cast<std::size_t>(theme.factoryID - 1)]; }
    int WaiterKind(int i) const {
        // Apart from factory 1, the kinds go round 1 to 4 and shift by one from factory to
        // factory: factory 2 gets 2, 3, 4 and factory 4 gets 4, 1, 2. Three steps in a round of
        // four cannot repeat a kind on one floor.
        return theme.factoryID == 1 ? kSalesKinds[static_cast<std::size_t>(i)] : 1 + (theme.factoryID + i - 1) % 4;
    }

    Json Staff() {
        Json waiters = Json::array();
        for (int i = 0; i < kWaiters; ++i) {
            const std::string name = "waiter_" + std::to_string(i + 1);
            waiterPaths.push_back("factoryLayer/waiters/" + name);
            // A waiter rests at half the x of the station with the same number, so there can be no
            // more waiters than stations. The way back leads to node_4, node_5 and node_6 in turn.
            Json waiter = Node(name, {g.stationX[static_cast<std::size_t>(i)] * 0.5f, g.waiterRestY},
                               Json::array({{{"type", "WaiterController"},
                                             {"backNode", "factoryLayer/path/node_" + std::to_string(4 + i)}}}));
            waiter["template"] = WaiterTemplatePath(WaiterKind(i));
            waiters.push_back(std::move(waiter));
        }
        return Node("waiters", {}, Json::array(), std::move(waiters));
    }

    Json Vehicle() const {
        const VehicleChoice vehicle = VehicleOf(theme.factoryID, units);
        Json controller{{"type", vehicle.controller}};
        // The field named carTemplateList takes the whole list; another field takes one path, the
        // first, so VehicleOf has to supply at least one template.
        if (vehicle.field == "carTemplateList")
            controller[vehicle.field] = Paths(vehicle.templates);
        else
            controller[vehicle.field] = vehicle.templates.front();
        return Node("car", {0, g.carY}, Json::array({std::move(controller)}));
    }

    Json EnterLine() const {
        // A carpet from the head of the line to past the screen's edge, between two roped rows of posts.
        const float from = g.enter.x - 0.35f;
        const float to = 3.6f;
        // With the head of the line at x = 1, the carpet runs from 0.65 to 3.6, is 2.95 long and
        // has its centre at 2.125. This is worked out for dir 1, and the centre is mirrored when
        // the node is made.
        const float centre = (from + to) / 2;
        const float length = to - from;
        const auto rope = [&](const std::string& name, float dy) {
            Json posts = Json::array();
            for (int i = 0; i < 6; ++i) {
                // Offsets count from the rope's middle: at a length of 2.95 the first post stands
                // at -1.375, which is 0.1 in from the end. Six posts 0.56 apart span 2.8.
                posts.push_back(Node("post_" + std::to_string(i + 1), {-length / 2 + 0.1f + 0.56f * i, 0.16f},
                                     Json::array({Sprite("floor_enter_post", {0.09f, 0.4f}, kFigureLayer, 1)})));
            }
            return Node(name, {0, dy},
                        Json::array({Sprite("floor_enter_rope", {length, 0.05f}, kFigureLayer, 0), Sorting()}),
                        std::move(posts));
        };
        // The ropes and the line's tap area sort by their depth as the floors' slider stacks the floors, after they
        // have started. A tap on the line calls the next guest in; its area rises from the front rope and sorts
        // there: over the guests queueing in the line, under whoever stands before it at the kerb.
        constexpr float kFrontRope = -0.33f;
        Json tap = WorldCanvas("tap", {0, kFrontRope}, {length * 100, 70}, 0,
                               Json::array({{{"type", "Image"}, {"color", "#ffffff00"}, {"raycastTarget", true}},
                                            {{"type", "EnterLinePanelClick"}},
                                            Sorting()}),
                               Json::array());
        // A pivot in the middle of the lower edge makes the area rise from the front rope: its 70
        // canvas units are 0.7, so it reaches from -0.33 to 0.37, just past the back rope at 0.33.
        // The first component has to be the canvas's rect for this to work.
        tap["components"][0]["pivot"] = Json::array({0.5, 0});
        return Node("enter_line", Mirror({centre, g.enter.y}, dir),
                    Json::array({Sprite("floor_enter_lane", {length, 0.62f}, kFloorLayer, 5)}),
                    Json::array({rope("rope_back", 0.33f), rope("rope_front", kFrontRope), std::move(tap)}));
    }

    Json Exit() const {
        // The mat lies at the same mirrored point that pos_out marks, so the two move together
        // with g.out.
        return Node("exit_mat", Mirror(g.out, dir),
                    Json::array({Sprite("floor_exit_mat", {1.1f, 0.5f}, kFloorLayer, 5)}));
    }

    Json Decorations() {
        // Each decoration's name, listed for the floor's show objects in order.
        const auto listed = [&](int k) {
            // Must be called once for a decoration, in the order wanted, because the call itself
            // adds the path to the list. The array below is evaluated from left to right, which
            // gives deco_1 to deco_6.
            const std::string name = "deco_" + std::to_string(k);
            decorationPaths.push_back("factoryLayer/decorations/" + name);
            return name;
        };
        const auto flat = [&](int k, Point at, const std::string& sprite, Point size, int order) {
            return Node(listed(k), at, Json::array({Sprite(sprite, size, kFloorLayer, order)}));
        };
        const auto plant = [&](int k, float x) {
            const std::string name = listed(k);
            // Picks up the path that listed has just added, so nothing else may be listed between
            // these two lines.
            const std::string path = decorationPaths.back();
            return Node(
                name, {x, 2.55f},
                Json::array({{{"type", "FactoryStageObjFix"}, {"objs", Paths({path + "/leaves", path + "/pot"})}},
                             StaticSorting()}),
                Json::array(
                    {Node("leaves", {0, 0.18f}, Json::array({Sprite("deco_plant", {0.5f, 0.6f}, kFigureLayer, 1)})),
                     Node("pot", {0, -0.3f}, Json::array({Sprite("deco_pot", {0.38f, 0.32f}, kFigureLayer, 2)}))}));
        };
        // A poster and the mascot in the gaps between the shelves, plants in the corners, a lamp under the sign,
        // a rug.
        const float gap = (g.stationX[0] + g.stationX[1]) / 2;
        // The poster hangs midway between the first two stations, and the mascot at the mirrored
        // place. That is the other gap as long as the stations lie evenly about 0: with -2, 0 and
        // 2 they come to -1 and 1.
        Json decorations = Json::array({
            flat(1, {gap, 2.85f}, "floor_poster_a", {0.42f, 0.6f}, 6),
            MascotDecoration(listed(2), {-gap, kMascotY}),
            plant(3, -2.9f),
            plant(4, 2.9f),
            flat(5, {0, 3.38f}, "deco_lamp", {0.8f, 0.22f}, 6),
            flat(6, {0, g.waiterRestY}, "deco_rug", {2.6f, 0.55f}, 4),
        });
        return Node("decorations", {}, Json::array(), std::move(decorations));
    }

    std::vector<Json> Points() const {
        const auto point = [](const std::string& name, Point at) { return Node(name, at); };
        // Empty nodes that mark places, mirrored so that they follow the entrance side. pos_tiche
        // shares the exit's x but has a height of its own. The names have to match those bound in
        // Factory.
        return {
            point("pos_enter", Mirror(g.enter, dir)),
            point("pos_out", Mirror(g.out, dir)),
            point("pos_tiche", Mirror({g.out.x, g.boardY}, dir)),
            point("pos_leave", Mirror(g.leave, dir)),
            point("pos_npc_stock", Mirror(g.stockStand, dir)),
            point("pos_npc_rank", Mirror(g.rivalStand, dir)),
            point("pos_npc_braxil", Mirror(g.vipStand, dir)),
            point("pos_npc_tousu", Mirror(g.complainerStand, dir)),
            point("pos_npc_touzi_1", Mirror(g.investorStands[0], dir)),
            point("pos_npc_touzi_2", Mirror(g.investorStands[1], dir)),
            point("pos_npc_touzi_3", Mirror(g.investorStands[2], dir)),
        };
    }

    Json Factory() const {
        // Paths count from the template's root, so whatever Layer made needs this prefix; art and
        // lock stand beside factoryLayer and go without it.
        const auto in = [](const std::string& name) { return "factoryLayer/" + name; };
        return {{"type", "FactoryItem"},
                {"factoryID", theme.factoryID},
                {"factoryLayer", "factoryLayer"},
                {"UIItem", "lock"},
                {"panel_guest", in("panel_guest")},
                {"guestEnterDir", dir},
                {"hide_items", Paths({"art", in("decorations")})},
                {"unitItemList", Paths(stationPaths)},
                {"top_auto_objs", Paths({"art/top"})},
                {"bottom_auto_objs", Paths({"art/bottom"})},
                {"background_floors", Paths({""})},
                {"full_size_sprite", Paths({"lock"})},
                {"guest_template_list", Paths(GuestPaths())},
                {"waiterList", Paths(waiterPaths)},
                {"carController", in("car")},
                {"stageShowObjList", Paths(decorationPaths)},
                {"lookPosList", Paths(lookPaths)},
                {"pos_enter", in("pos_enter")},
                {"pos_out", in("pos_out")},
                {"pos_leave", in("pos_leave")},
                {"pos_tiche", in("pos_tiche")},
                {"pos_npc_stock", in("pos_npc_stock")},
                {"pos_npc_braxil", in("pos_npc_braxil")},
                {"pos_npc_touziList", Paths({in("pos_npc_touzi_1"), in("pos_npc_touzi_2"), in("pos_npc_touzi_3")})},
                {"pos_npc_tousu", in("pos_npc_tousu")},
                {"pos_npc_rank", in("pos_npc_rank")},
                {"pathController", in("path")},
                {"OutLineDir", theme.outLineDir}};
    }

    const FloorTheme& theme;
    const FloorRow& row;
    const std::array<int, 3>& units;
    const FloorGeometry& g;
    int dir;
    Walkway walkway;
    static std::vector<std::string> GuestPaths() {
        std::vector<std::string> paths;
        // The kinds are numbered from 1, so the loop includes kGuestKinds itself and lists kinds 1
        // to 8.
        for (int k = 1; k <= kGuestKinds; ++k)
            paths.push_back(GuestTemplatePath(k));
        return paths;
    }

    // Filled while Layer builds its children and read afterwards: nodePaths by Path itself, the
    // others by Factory. The order of a list is the order in which its nodes were made.
    std::vector<std::string> nodePaths, stationPaths, lookPaths, decorationPaths, waiterPaths;
};

// A swatch has a size and a colour but no picture. The nodes that show it set their own size, so a
// few pixels do for a floor of any width.
Json Swatch(const std::string& colour) {
    return {{"size", Json::array({kSwatch, kSwatch})}, {"color", colour}};
}

// A product's colour, by its unit.
std::string ProductColour(int uid) {
    static const std::array<const char*, 6> colours{"#e74c3cff", "#f1c40fff", "#8e44adff",
                                                    "#27ae60ff", "#e67e22ff", "#3498dbff"};
    // The remainder picks the colour, so any non-negative id finds one: unit 8 gives 8 % 6 = 2,
    // the third entry. Units whose ids are six apart share a colour.
    return colours[static_cast<std::size_t>(uid) % colours.size()];
}

Json Atlas(const FloorTable& table) {
    Json sprites = Json::object();
    for (const FloorTheme& theme : Themes()) {
        const std::string id = std::to_string(theme.factoryID);
        // The names repeat those that FloorBuilder gives its sprites, with the same factory id at
        // the end; a sprite renamed there has to be renamed here.
        sprites["floor_bg_" + id] = Swatch(theme.floor);
        sprites["floor_wall_" + id] = Swatch(theme.wall);
        sprites["floor_sign_" + id] = Swatch(theme.sign);
        sprites["floor_shelf_" + id] = Swatch(theme.shelf);
        sprites["map_icon_" + id] = Swatch(theme.wall);
        const auto found = table.find(theme.factoryID);
        // The theme's own swatches are already in, even for a factory the table lacks. Those for
        // stations and products need the unit ids and therefore its row.
        if (found == table.end()) continue;
        for (const int uid : found->second.units) {
            sprites["unit_" + std::to_string(uid)] = Swatch(theme.counter);
            sprites["icon_product_" + std::to_string(uid) + "_1"] = Swatch(ProductColour(uid));
        }
    }
    // Swatches that do not depend on the factory. The last two hex digits are the opacity: the 1a
    // of floor_shade is 26 of 255, about a tenth, so the floor shows through it.
    const std::pair<const char*, const char*> shared[] = {
        {"floor_wall_trim", "#00000040"},  {"floor_shade", "#0000001a"},      {"floor_street", "#565e68ff"},
        {"floor_curb", "#c2c6ccff"},       {"floor_road_line", "#f2f2f2ff"},  {"floor_sign_frame", "#00000066"},
        {"floor_window", "#bfe3f5ff"},     {"floor_enter_lane", "#c0392bcc"}, {"floor_enter_rope", "#d4a017ff"},
        {"floor_enter_post", "#7a5c1eff"}, {"floor_exit_mat", "#2c3e50aa"},   {"unit_top", "#ffffff59"},
        {"floor_poster_a", "#f7dc6fff"},   {"deco_plant", "#3e8e41ff"},       {"deco_pot", "#a0522dff"},
        {"deco_lamp", "#fff2a8ff"},        {"deco_rug", "#00000026"},         {"guest_1", "#5dade2ff"},
        {"map_ground", "#9ccc8cff"},       {"map_dot", "#fffbe6ff"},          {"map_icon_outline", "#ffd54aff"},
        {"map_role", "#e74c3cff"},         {"map_title_bar", "#2b3a55ff"},
    };
    for (const auto& [name, colour] : shared)
        sprites[name] = Swatch(colour);
    return {{"pixelsPerUnit", 100}, {"sprites", std::move(sprites)}};
}

} // namespace

// The result is the document's key in the set and also the file's path under the resources root.
std::string FloorTemplatePath(int factoryID) {
    return "Prefab/Floor/Factory_" + std::to_string(factoryID) + ".json";
}

DocumentSet BuildFloorDocuments(const FloorTable& table) {
    DocumentSet documents;
    for (const FloorTheme& theme : Themes()) {
        const auto found = table.find(theme.factoryID);
        // A theme without a row gets no template. ReadFloorTable leaves out a factory that does
        // not have three units, so it ends up here as well.
        if (found == table.end()) continue;
        documents[FloorTemplatePath(theme.factoryID)] = FloorBuilder(theme, found->second).Build();
    }
    // What follows joins the same set, keyed by path, so that writing and checking handle these
    // documents just as they do the floors.
    AddFigureDocuments(table, documents);
    AddVisitorDocuments(documents);
    documents[MapPagePath] = BuildMapPage(table);
    documents["atlas/floors.json"] = Atlas(table);
    return documents;
}

} // namespace genfloors
