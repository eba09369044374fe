#include "economy/FactoryItem.h"
#include "economy/FactoryManager.h"
#include "engine/components/ArmatureComponent.h"
#include "engine/ui/DrawList.h"
#include "floor/CarController.h"
#include "floor/CarView.h"
#include "floor/animalController.h"
#include "tests/support/GameSession.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kFarm = 5;

GameSession::Options FarmOpen() {
    GameSession::Options options;
    options.Stored("KELMAR2_guideStep", 11);
    for (int fid = 2; fid <= kFarm; ++fid)
        options.Stored("KELMAR2_FactoryData_isUnlock_" + std::to_string(fid) + "_0", 1);
    for (const int uid : {13, 14, 15}) {
        options.Stored("KELMAR2_UnitData_isUnlock_" + std::to_string(uid) + "_0", 1);
        options.Stored("KELMAR2_UnitData_level_" + std::to_string(uid) + "_0", 2);
    }
    return options;
}

// How many parts of `armature` the frame's draw list paints.
long PartsDrawn(const engine::DrawList& list, const engine::ArmatureComponent* armature) {
    return std::ranges::count_if(
        list.Items(), [&](const engine::DrawItem& item) { return armature && item.source.Get() == armature; });
}

// Where in the painting order the first (or last) part of `armature` comes.
long PaintedAt(const engine::DrawList& list, const engine::ArmatureComponent* armature, bool last) {
    long at = -1;
    for (long i = 0; i < static_cast<long>(list.Items().size()); ++i) {
        if (list.Items()[i].source.Get() != armature) continue;
        at = i;
        if (!last) break;
    }
    return at;
}

} // namespace

// The farm's guests leave by the livestock truck: standing at the exit with the unit's animals aboard, the truck
// and every animal in its cage are painted, each animal over the closed crate, however high the farm's floor.
TEST(LivestockTruck, AtTheExitTheTruckAndItsAnimalsAreDrawn) {
    GameSession game(FarmOpen());
    game.PlayToMainScene(3000);
    ASSERT_EQ(game.ActiveScene(), "MainScene");
    auto* farm = dynamic_cast<FactoryItem*>(FactoryManager::Instance()->GetFactoryItem(kFarm));
    ASSERT_NE(farm, nullptr);
    auto* trucks = dynamic_cast<CarController_nongchang*>(farm->carController.Get());
    ASSERT_NE(trucks, nullptr);
    const auto truckIn = [&] {
        const Kache* truck = trucks->curCar.Get();
        return truck && truck->curAct.starts_with("qidong") && !truck->animalList.empty();
    };
    for (int step = 0; step < 480 && !truckIn(); ++step)
        game.Play(0.5, 30);
    ASSERT_TRUE(truckIn());

    const Kache& truck = *trucks->curCar.Get();
    EXPECT_TRUE(truck.GetGameObject().ActiveInHierarchy());
    const engine::DrawList list = engine::DrawList::Build(game.GetWorld());
    EXPECT_GT(PartsDrawn(list, truck.armature_car.Get()), 0);

    for (const auto& animal : truck.animalList) {
        ASSERT_TRUE(animal);
        EXPECT_GT(PartsDrawn(list, animal->armature_animal.Get()), 0) << animal->GetGameObject().Name();
        EXPECT_GT(PaintedAt(list, animal->armature_animal.Get(), false),
                  PaintedAt(list, truck.armature_car.Get(), true))
            << animal->GetGameObject().Name();
    }
}
