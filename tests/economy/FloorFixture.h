#pragma once
// FloorFixture: the economy fixture's game with factory floors built as a scene lays them out, small:
// - each floor: a factory layer with the guest panel and the line heads (entry at (0.9, -2.3) of the floor,
//   exit at (-1.6, -3)); one station per unit with two look spots and two key spots, numbered 1, 2 for the first
//   station, 3, 4 for the next...; a walkway with a node in front of each station and the guests' start node last,
//   every route direct; a far object and a far object named "waiter";
// - floors lie 12 units apart, factory 1 at height 0;
// - guests come from the template "Test/Guest" (a GuestController), pooled;
// - StepFloors runs frames, and Broadcast* send the events as their senders would.
// (Inline: test programs build only their *Test.cpp files.)
#include "core/ObserverConfig.h"
#include "economy/FactoryItem.h"
#include "economy/UnitItem.h"
#include "floor/GuestController.h"
#include "floor/KeyPos.h"
#include "floor/LookPos.h"
#include "floor/MainNode.h"
#include "floor/MainPathController.h"
#include "tests/economy/EconomyFixture.h"

#include <map>
#include <string>
#include <vector>

class FloorFixture {
public:
    static constexpr float FloorSpacing = 12;
    static constexpr const char* GuestTemplate = "Test/Guest";

    // Replaced table files before the game starts (EconomyFixture).
    explicit FloorFixture(const std::map<std::string, std::string>& tableFiles = {}) : economy(tableFiles) {
        economy.game.ui.Add(GuestTemplate, R"({"name": "guest", "components": [{"type": "GuestController"}]})");
    }
    FloorFixture(const FloorFixture&) = delete;
    FloorFixture& operator=(const FloorFixture&) = delete;

    // Builds the floor of factory `fid` with one station per unit; it starts in the next frame.
    FactoryItem& AddFloor(int fid, const std::vector<int>& units) {
        engine::World& world = economy.game.world.GetWorld();
        engine::GameObject& root = world.CreateGameObject("factory_" + std::to_string(fid));
        root.SetActive(false);
        root.GetTransform().SetPosition({0, FloorSpacing * static_cast<float>(fid - 1), 0});
        FactoryItem& floor = root.AddComponent<FactoryItem>();
        floor.factoryID = fid;
        floor.guest_template_list = {GuestTemplate};
        engine::GameObject& layer = Child(root, "factoryLayer", {});
        floor.factoryLayer = &layer;
        floor.panel_guest = &Child(layer, "panel_guest", {}).GetTransform();
        floor.pos_enter = &Child(layer, "pos_enter", {0.9f, -2.3f}).GetTransform();
        floor.pos_out = &Child(layer, "pos_out", {-1.6f, -3}).GetTransform();
        floor.hide_items = {&Child(root, "far_thing", {}), &Child(root, "far_waiter_stand", {})};
        engine::GameObject& path = Child(layer, "path", {});
        auto& walkway = path.AddComponent<MainPathController>();
        floor.pathController = &walkway;
        const int nodes = static_cast<int>(units.size()) + 1;
        for (std::size_t k = 0; k < units.size(); ++k) {
            const float x = -2.0f + 2.0f * static_cast<float>(k);
            MainNode& node = Node(path, static_cast<int>(k) + 1, nodes, {x, 0});
            node.unitID = units[k];
            walkway.nodes.emplace_back(&node);
            floor.unitItemList.emplace_back(&Station(floor, layer, units[k], static_cast<int>(k), node, {x, 1.5f}));
        }
        walkway.nodes.emplace_back(&Node(path, nodes, nodes, {0.4f, -1.8f}));
        root.SetActive(true);
        return floor;
    }

    void StepFloors(double seconds) { economy.game.world.Step(seconds); }

    void ShowFactory(int fid) {
        economy.Scene().SetCurShowFactoryID(fid);
        economy.game.bus.Broadcast(ObserverConfig::factory_change);
    }

    // Guests spawned into the floor's entry line.
    std::vector<GuestController*> Spawn(FactoryItem& floor, int count) {
        std::vector<GuestController*> guests;
        for (int i = 0; i < count; ++i)
            guests.push_back(floor.BuildNewGuest());
        return guests;
    }

    // Moves spawned guests from the entry line to the exit line.
    void SendToExit(FactoryItem& floor, const std::vector<GuestController*>& guests) {
        for (GuestController* guest : guests) {
            floor.HandleGuestToLookPos(*guest);
            floor.AddOutLineList(*guest);
        }
    }

    // Every look spot of the floor held by a guest standing off the floor, so line heads wait at the entry.
    void OccupySpots(FactoryItem& floor) {
        engine::GameObject& object = economy.game.world.GetWorld().CreateGameObject("bystander");
        GuestController& bystander = object.AddComponent<GuestController>();
        for (const auto& spot : floor.lookPosList)
            spot->Guest = &bystander;
    }

    EconomyFixture economy;

private:
    engine::GameObject& Child(engine::GameObject& parent, const std::string& name, engine::Vector2 at) {
        engine::GameObject& child = economy.game.world.GetWorld().CreateGameObject(name, &parent.GetTransform());
        child.GetTransform().SetLocalPosition({at.x, at.y, 0});
        return child;
    }

    MainNode& Node(engine::GameObject& path, int index, int count, engine::Vector2 at) {
        MainNode& node = Child(path, "node_" + std::to_string(index), at).AddComponent<MainNode>();
        node.index = index;
        node.LeaveNode = index;
        node.OutNode = index;
        for (int to = 1; to <= count; ++to)
            node.paths.push_back(to == index ? std::to_string(index)
                                             : std::to_string(index) + "," + std::to_string(to));
        return node;
    }

    UnitItem& Station(FactoryItem& floor, engine::GameObject& layer, int uid, int k, MainNode& node,
                      engine::Vector2 at) {
        engine::GameObject& object = Child(layer, "unit_" + std::to_string(uid), at);
        UnitItem& station = object.AddComponent<UnitItem>();
        station.unitID = uid;
        for (int side = 0; side < 2; ++side) {
            const float dx = side == 0 ? -0.4f : 0.4f;
            engine::GameObject& spotObject = Child(object, "look_" + std::to_string(side + 1), {dx, -1});
            LookPos& spot = spotObject.AddComponent<LookPos>();
            spot.index = 2 * k + side + 1;
            spot.parentNode = &node;
            spot.waiterDir = side == 0 ? 1 : -1;
            station.lookPosList.emplace_back(&spot);
            floor.lookPosList.emplace_back(&spot);
            KeyPos& key = Child(object, "key_" + std::to_string(side + 1), {dx, -0.3f}).AddComponent<KeyPos>();
            key.parentNode = &node;
            station.keyPosList.emplace_back(&key);
        }
        return station;
    }
};
