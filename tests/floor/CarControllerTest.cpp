#include "floor/CarController.h"
#include "economy/FactoryUnitManager.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "floor/CarView.h"
#include "tests/floor/SaleFloorFixture.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The vehicle templates of the kinds, without art: their views record what they were told to play.
void AddVehicleTemplates(UiTemplates& ui) {
    ui.Add("Test/Van", R"({"name": "van", "components": [{"type": "CarChexiangNoProduct", "sprite_chexiang": "body"}],
        "children": [{"name": "body", "components": [{"type": "SpriteRenderer", "sprite": "chexiang_1"}]}]})");
    ui.Add("Test/Flatbed",
           R"({"name": "flatbed", "components": [{"type": "CarChexiangProduct", "productSprites": ["a", "b"]}],
        "children": [{"name": "a", "components": [{"type": "SpriteRenderer"}]},
                     {"name": "b", "components": [{"type": "SpriteRenderer"}]}]})");
    ui.Add("Test/Truck", R"({"name": "truck", "components": [{"type": "Kache"}]})");
    ui.Add("Test/Helicopter", R"({"name": "helicopter", "components": [{"type": "Helicopter"}]})");
    for (const auto& [path, unit, stage] :
         {std::tuple{"Test/Car12_0", 12, 0}, std::tuple{"Test/Car11_1a", 11, 1}, std::tuple{"Test/Car11_1b", 11, 1}}) {
        ui.Add(path, fmt::format(R"({{"name": "{}", "components": [{{"type": "Car", "unitID": {}, "stage": {}}}]}})",
                                 std::string(path).substr(5), unit, stage));
    }
}

template <class Controller>
CarControllerBase& AddController(engine::GameObject& object, std::vector<std::string> templates) {
    auto& controller = object.AddComponent<Controller>();
    controller.SetTemplates(std::move(templates));
    return controller;
}

// The sale floor with its vehicle controller replaced by `add`'s, at the old one's place; unit 11 at level 3
// (stage 2) and unit 12 at level 5 (stage 3), so their vehicles are of stages 1 and 2.
class VehicleFloor {
public:
    explicit VehicleFloor(const std::function<CarControllerBase&(engine::GameObject&)>& add) {
        sale.StopSpawning();
        AddVehicleTemplates(sale.floors.economy.game.ui);
        sale.floors.economy.SetUnit(11, 3);
        sale.floors.economy.SetUnit(12, 5);
        engine::GameObject& old = sale.floor->carController->GetGameObject();
        engine::GameObject& object = World().CreateGameObject("vehicles", old.GetTransform().Parent());
        object.GetTransform().SetPosition(old.GetTransform().Position());
        old.SetActive(false);
        controller = &add(object);
        sale.floor->carController = controller;
        sale.floors.StepFloors(0.05);
    }

    engine::World& World() { return sale.floors.economy.game.world.GetWorld(); }

    // A paid guest standing first in the exit line, its tree running, waiting for its vehicle.
    GuestController& GuestAtTheExit() {
        GuestController& guest = *sale.floor->BuildNewGuest();
        sale.floor->HandleGuestToLookPos(guest);
        sale.floor->AddOutLineList(guest);
        guest.GetTransform().SetPosition(sale.floor->pos_out->Position());
        guest.curGuestMood = EnGuestMood::finish;
        return guest;
    }

    // The vehicle out under the controller, if any.
    CarView* VehicleOut() const {
        engine::Transform& under = controller->GetTransform();
        for (std::size_t i = 0; i < under.ChildCount(); ++i) {
            engine::GameObject& child = under.GetChild(i).GetGameObject();
            if (CarView* view = child.GetComponent<CarView>(); view && child.ActiveSelf()) return view;
        }
        return nullptr;
    }

    SaleFloorFixture sale;
    CarControllerBase* controller = nullptr;
};

bool Near(float a, float b) {
    return std::abs(a - b) < 1e-3f;
}

// "kaiche#" with the colour's number ("kaiche1" for colour 0).
std::string Act(const char* pattern, const CarView& view) {
    std::string act = pattern;
    const auto* coloured = dynamic_cast<const ColouredCarView*>(&view);
    if (const auto at = act.find('#'); at != std::string::npos)
        act.replace(at, 1, std::to_string(coloured ? coloured->curColor + 1 : 0));
    return act;
}

// The sprites of `renderers`, and with `named` the names of their objects, in order.
std::string Pictures(const std::vector<engine::Ref<engine::SpriteRenderer>>& renderers, bool named) {
    std::string shown;
    for (const auto& renderer : renderers) {
        if (!shown.empty()) shown += " ";
        shown += renderer->SpriteName();
        if (named) shown += " " + renderer->GetGameObject().Name();
    }
    return shown;
}

} // namespace

// Every kind, at the frenzy's double speed: a paid guest at the exit calls a vehicle of the kind, which comes in
// from its side in its own real time, freezes while the floor is paused, waits with its idle animation in the
// colour it came in, takes the guest away in that colour, ends the guest and goes back to the pool. Three trips,
// two for unit 11 and one for unit 12, show what a pooled vehicle keeps.
TEST(Vehicles, EachKindFetchesItsGuestInItsOwnTimeAndColourAndFreezesWithTheFloor) {
    struct Kind {
        const char* name;
        std::function<CarControllerBase&(engine::GameObject&)> add;
        engine::Vector3 from, parked;
        float awayX;
        double arriveSeconds;
        const char *arriving, *waiting, *leaving; // '#': the colour's number
        // What the vehicle shows of the unit it served.
        std::function<std::string(const engine::GameObject&)> picture;
    };
    const auto none = [](const engine::GameObject&) { return std::string(); };
    const Kind kinds[] = {
        {"dining car", [](auto& o) -> auto& {return AddController<CarController_canting>(o, {"Test/Car"});
}
, {-6, -3.6f, 0}, {-1.6f, -3.6f, 0}, 6, 0.6, "kaiche", "kaiche", "kaiche", none
}
, {"matched car",
   [](auto& o) -> auto& {
                   return AddController<CarController_qiche>(o, {"Test/Car12_0", "Test/Car11_1a", "Test/Car11_1b"});
}
, {-6, -3.6f, 0}, {-1.6f, -3.6f, 0}, 6, 0.6, "kaiche", "kaiche", "kaiche",
    [](const engine::GameObject& car) { return car.Name(); }
}
, {"van", [](auto& o) -> auto& {return AddController<CarController_chexiang>(o, {"Test/Van"});
}
, {-6, -3.6f, 0}, {-1.6f, -3.6f, 0}, 6, 0.6, "kaiche#", "qidong#", "kaiche#", [](const engine::GameObject& van) {
    return Pictures({van.GetComponent<CarChexiangNoProduct>()->sprite_chexiang}, true);
}
}
, {"flatbed", [](auto& o) -> auto& {return AddController<CarController_product>(o, {"Test/Flatbed"});
}
, {-6, -3.6f, 0}, {-1.6f, -3.6f, 0}, 6, 0.6, "kaiche#", "qidong#", "kaiche#", [](const engine::GameObject& flatbed) {
    return Pictures(flatbed.GetComponent<CarChexiangProduct>()->productSprites, false);
}
}
, {"livestock truck", [](auto& o) -> auto& {return AddController<CarController_nongchang>(o, {"Test/Truck"});
}
, {-6, -3.6f, 0}, {-1.6f, -3.6f, 0}, 6, 0.6, "kaiche#", "qidong#", "kaiche#", [](const engine::GameObject& truck) {
    const Kache* view = truck.GetComponent<Kache>();
    return std::to_string(view->unitID) + "/" + std::to_string(view->stage);
}
}
, {"helicopter", [](auto& o) -> auto& {return AddController<CarController_wuqi>(o, {"Test/Helicopter"});
}
, {6, -2.4f, 0}, {-1.6f, -3.4f, 0}, -6, 0.5, "fei", "fei", "fei", none
}
,
}
;
struct Trip {
    int unit;
    std::map<std::string, std::string> picture; // by kind
};
const Trip trips[] = {
    {11,
     {{"matched car", "Car11_1b"},
      {"van", "chexiang_11 chexiang_11"},
      {"flatbed", "icon_product_11_1 icon_product_11_1"},
      {"livestock truck", "11/1"}}},
    // The same unit again: a pooled vehicle keeps its pictures (the van's is marked in between to show it).
    {11,
     {{"matched car", "Car11_1b"},
      {"van", "marked chexiang_11"},
      {"flatbed", "icon_product_11_1 icon_product_11_1"},
      {"livestock truck", "11/1"}}},
    {12,
     {{"matched car", "Car12_0"},
      {"van", "chexiang_12 chexiang_12"},
      {"flatbed", "icon_product_12_2 icon_product_12_2"},
      {"livestock truck", "12/2"}}},
};
for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    VehicleFloor floor(kind.add);
    floor.World().GetTime().SetTimeScale(2);
    for (const Trip& trip : trips) {
        SCOPED_TRACE(testing::Message() << "unit " << trip.unit);
        GuestController& guest = floor.GuestAtTheExit();
        auto& bus = floor.sale.floors.economy.game.bus;
        bus.Broadcast(ObserverConfig::shangChe, 1, trip.unit, &guest);
        CarView* vehicle = floor.VehicleOut();
        ASSERT_NE(vehicle, nullptr);
        EXPECT_TRUE(Near(vehicle->GetTransform().Position().x, kind.from.x));
        EXPECT_TRUE(Near(vehicle->GetTransform().Position().y, kind.from.y));
        EXPECT_EQ(vehicle->curAct, Act(kind.arriving, *vehicle));
        const std::string arrivedIn = vehicle->curAct;

        // Paused on the way in, it waits where it was.
        floor.sale.floors.StepFloors(0.1);
        floor.controller->Pause();
        const engine::Vector3 stopped = vehicle->GetTransform().Position();
        floor.sale.floors.StepFloors(1);
        EXPECT_EQ(vehicle->GetTransform().Position(), stopped);
        floor.controller->Play();

        double seconds = 0.1;
        const auto parked = [&] {
            const engine::Vector3 at = vehicle->GetTransform().Position();
            return Near(at.x, kind.parked.x) && Near(at.y, kind.parked.y);
        };
        while (!parked() && seconds < 3) {
            floor.sale.floors.StepFloors(1.0 / 60);
            seconds += 1.0 / 60;
        }
        ASSERT_TRUE(parked());
        EXPECT_NEAR(seconds, kind.arriveSeconds, 0.05);
        EXPECT_EQ(vehicle->curAct, Act(kind.waiting, *vehicle));

        ASSERT_TRUE(floor.sale.Until([&] { return !guest.GetGameObject().ActiveSelf(); }, 5));
        EXPECT_TRUE(floor.sale.floor->guestList.empty());
        EXPECT_EQ(floor.sale.floor->OutLine().Size(), 0u);
        EXPECT_FALSE(vehicle->GetGameObject().ActiveSelf()) << "back in the pool";
        EXPECT_EQ(floor.VehicleOut(), nullptr);
        EXPECT_EQ(vehicle->curAct, Act(kind.leaving, *vehicle));
        EXPECT_EQ(Act(kind.arriving, *vehicle), arrivedIn) << "the colour it came in";
        if (const auto wanted = trip.picture.find(kind.name); wanted != trip.picture.end()) {
            EXPECT_EQ(kind.picture(vehicle->GetGameObject()), wanted->second);
        }
        // Marked, so that the next trip shows whether the picture is set again.
        if (auto* van = dynamic_cast<CarChexiangNoProduct*>(vehicle)) van->sprite_chexiang->SetSprite("marked");
    }
}
}

TEST(Vehicles, AVehicleStageIsHalfTheUnitStageRoundedUp) {
    const int expected[] = {0, 1, 1, 2, 2, 3, 3};
    for (int stage = 0; stage <= 6; ++stage)
        EXPECT_EQ(CarController<Car>::CarStage(stage), expected[stage]) << "unit stage " << stage;
}
