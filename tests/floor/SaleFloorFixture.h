#pragma once
// SaleFloorFixture: factory 1's small floor (FloorFixture: units 11, 12, 13, two look and two key spots a station)
// with everything a sale needs, driven by the real trees and the test world's manual clock:
// - one chef a station (its first), the waiters `waiters` at rest below the stations, a vehicle controller of
//   the dining kind whose one template is "Test/Car" (a Car view), the boarding and leave points;
// - Until(test, seconds) runs 1/60 s frames until the test holds or the time is up.
// (Inline: test programs build only their *Test.cpp files.)
#include "economy/FactoryItem.h"
#include "economy/UnitItem.h"
#include "floor/CarController.h"
#include "floor/ChefController.h"
#include "floor/GuestController.h"
#include "floor/WaiterController.h"
#include "tests/economy/FloorFixture.h"

#include <functional>
#include <map>
#include <string>

class SaleFloorFixture {
public:
    static constexpr const char* CarTemplate = "Test/Car";

    explicit SaleFloorFixture(int waiters = 1, const std::map<std::string, std::string>& tableFiles = {})
        : floors(tableFiles) {
        floors.economy.game.ui.Add(CarTemplate, R"({"name": "car", "components": [{"type": "Car"}]})");
        floor = &floors.AddFloor(1, {11, 12, 13});
        engine::GameObject& layer = *floor->factoryLayer;
        floor->pos_tiche = &Child(layer, "pos_tiche", {-1.6f, -3.4f}).GetTransform();
        floor->pos_leave = &Child(layer, "pos_leave", {3.7f, -1.2f}).GetTransform();
        for (const auto& station : floor->unitItemList) {
            engine::GameObject& chef = Child(station->GetGameObject(), "chef_1", {0, 0.3f});
            station->chefList.emplace_back(&chef.AddComponent<ChefController>());
        }
        for (int i = 0; i < waiters; ++i) {
            engine::GameObject& waiter = Child(layer, "waiter_" + std::to_string(i + 1), {-1.0f + i, -0.6f});
            floor->waiterList.emplace_back(&waiter.AddComponent<WaiterController>());
        }
        engine::GameObject& car = Child(layer, "car", {0, -3.6f});
        auto& controller = car.AddComponent<CarController_canting>();
        controller.SetTemplates({CarTemplate});
        floor->carController = &controller;
        floors.StepFloors(0.05);
    }

    // No more guests come by themselves (the spawn timer is set far back); BuildNewGuest still calls one in.
    void StopSpawning() { floor->guest_time = -1e6f; }

    bool Until(const std::function<bool()>& test, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (test()) return true;
            floors.StepFloors(1.0 / 60);
        }
        return test();
    }

    FloorFixture floors;
    FactoryItem* floor = nullptr;

private:
    engine::GameObject& Child(engine::GameObject& parent, const std::string& name, engine::Vector2 at) {
        engine::GameObject& child = floors.economy.game.world.GetWorld().CreateGameObject(name, &parent.GetTransform());
        child.GetTransform().SetLocalPosition({at.x, at.y, 0});
        return child;
    }
};
