// The farm factory in a real window, past the tutorial with its three units bought: every pen holds its
// animals and the livestock truck comes with the unit's animals aboard. The picture is kept in
// <build>/screenshots/farm_factory.png for review (without the main-line task panel, which covers the exit).
#include "app/DesktopGame.h"
#include "economy/FactoryItem.h"
#include "economy/FactoryManager.h"
#include "economy/UnitItem.h"
#include "engine/store/SqlitePrefsStore.h"
#include "floor/CarController.h"
#include "floor/animalController.h"
#include "floor/animalPenController.h"
#include "tests/support/WindowTest.h"
#include "ui/pages/PageManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kFarm = 5;
constexpr int kFarmUnits[] = {13, 14, 15};

class FarmWindow : public WindowTest {};

FactoryItem* Farm() {
    FactoryManager* factories = FactoryManager::Instance();
    return factories ? dynamic_cast<FactoryItem*>(factories->GetFactoryItem(kFarm)) : nullptr;
}

TEST_F(FarmWindow, ThePensHoldTheirAnimalsAndTheTruckCarriesThem) {
    {
        engine::SqlitePrefsStore save(options.savePath);
        save.SetInt("KELMAR2_guideStep", 11);
        for (int unlocked = 2; unlocked <= kFarm; ++unlocked)
            save.SetInt("KELMAR2_FactoryData_isUnlock_" + std::to_string(unlocked) + "_0", 1);
        for (const int uid : kFarmUnits) {
            save.SetInt("KELMAR2_UnitData_isUnlock_" + std::to_string(uid) + "_0", 1);
            save.SetInt("KELMAR2_UnitData_level_" + std::to_string(uid) + "_0", uid == 15 ? 6 : 2);
        }
        save.Save();
    }
    DesktopGame game(options);
    const auto run = engine::WindowedRun::Open(options, std::bind_front(&DesktopGame::SetUp, &game), game.Extras());
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(EnterMainScene(*run));
    FactoryItem* farm = Farm();
    ASSERT_NE(farm, nullptr);
    auto* trucks = dynamic_cast<CarController_nongchang*>(farm->carController.Get());
    ASSERT_NE(trucks, nullptr);
    // Guests come, buy and leave by truck; wait for a truck standing at the exit.
    bool truckIn = false;
    for (int tries = 0; tries < 8 && !truckIn; ++tries) {
        RunUntil(*run, [&] {
            const Kache* truck = trucks->curCar.Get();
            return truck && truck->curAct.starts_with("qidong") && !truck->animalList.empty();
        });
        truckIn = trucks->curCar && trucks->curCar->curAct.starts_with("qidong");
    }
    ASSERT_TRUE(truckIn);
    // Hold the truck at the exit while the pages the first visit opens (a new title) go away.
    trucks->Pause();
    PageManager::Instance()->CloseAllPopPage();
    // The main-line task panel stands over the exit; the picture is of the truck.
    if (engine::GameObject* tasks = run->GetWorld().FindByName("mainLineTask")) tasks->SetActive(false);
    const double from = run->GetWorld().GetTime().UnscaledTime();
    RunUntil(*run, [&] { return run->GetWorld().GetTime().UnscaledTime() - from > 1.5; });
    int penned = 0;
    for (const auto& station : farm->unitItemList) {
        auto* farmStation = dynamic_cast<UnitItem1*>(station.Get());
        ASSERT_TRUE(farmStation && farmStation->unitAnimalController);
        for (const auto& animal : farmStation->unitAnimalController->animalList)
            if (animal && animal->GetGameObject().ActiveInHierarchy()) ++penned;
    }
    EXPECT_EQ(penned, 9);
    EXPECT_NE(Screenshot(*run, "farm_factory.png"), nullptr);
}

} // namespace
