// The floor with pens (the fashion shop) in a real window, past the tutorial with its three units bought: every
// pen holds its clothes racks, each hung with its unit's product, and the truck comes with the unit's racks
// aboard. The picture is kept in <build>/screenshots/farm_factory.png for review (without the main-line task
// panel, which covers the exit).
#include "app/DesktopGame.h"
#include "economy/FactoryItem.h"
#include "economy/FactoryManager.h"
#include "economy/UnitItem.h"
#include "engine/components/ArmatureComponent.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/store/SqlitePrefsStore.h"
#include "engine/ui/DrawList.h"
#include "floor/CarController.h"
#include "floor/animalController.h"
#include "floor/animalPenController.h"
#include "tests/support/WindowTest.h"
#include "ui/pages/PageManager.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    ASSERT_TRUE(OpenDesktopGame());
    ASSERT_TRUE(EnterMainScene(*run));
    FactoryItem* farm = Farm();
    ASSERT_NE(farm, nullptr);
    auto* trucks = dynamic_cast<CarController_nongchang*>(farm->carController.Get());
    ASSERT_NE(trucks, nullptr);
    // The pages the first visit opens (a new title) go away, and the main-line task panel, which stands over the
    // exit, is put aside: the picture is of the truck.
    PageManager::Instance()->CloseAllPopPage();
    if (engine::GameObject* tasks = run->GetWorld().FindByName("mainLineTask")) tasks->SetActive(false);
    // Guests come, buy and leave by truck. A truck stands at the exit only until its guest has boarded, so the
    // picture is taken while one is there, loaded, with the pages that opened meanwhile (a new title) closed.
    const auto truckIn = [&] {
        const Kache* truck = trucks->curCar.Get();
        return truck && truck->curAct.starts_with("qidong") && !truck->animalList.empty();
    };
    bool shown = false;
    for (int tries = 0; tries < 12 && !shown; ++tries) {
        RunUntil(*run, [&] { return truckIn() || PageManager::Instance()->IsHavePageActive(); });
        PageManager::Instance()->CloseAllPopPage();
        shown = truckIn() && !PageManager::Instance()->IsHavePageActive();
    }
    ASSERT_TRUE(shown);
    const engine::ArmatureComponent* truckBody = trucks->curCar->armature_car.Get();
    const engine::DrawList drawn = engine::DrawList::Build(run->GetWorld());
    EXPECT_TRUE(std::ranges::any_of(drawn.Items(), [&](const engine::DrawItem& item) {
        return item.source.Get() == truckBody && item.rect.x >= 0 && item.rect.y >= 0;
    }));
    int penned = 0;
    for (const auto& station : farm->unitItemList) {
        auto* farmStation = dynamic_cast<UnitItem1*>(station.Get());
        ASSERT_TRUE(farmStation && farmStation->unitAnimalController);
        for (const auto& animal : farmStation->unitAnimalController->animalList) {
            if (!animal || !animal->GetGameObject().ActiveInHierarchy()) continue;
            ++penned;
            // The shop sells clothes: what stands in its pens is a rack hung with the unit's own product.
            EXPECT_EQ(animal->SkeletonDataName, "fashion_rack");
            const std::string goods =
                "icon_product_" + std::to_string(animal->unitID) + "_" + std::to_string(animal->stage);
            const auto sprites = animal->GetGameObject().GetComponentsInChildren<engine::SpriteRenderer>(false);
            EXPECT_TRUE(std::ranges::any_of(sprites, [&](const engine::SpriteRenderer* sprite) {
                return sprite->SpriteName() == goods && sprite->GetGameObject().ActiveInHierarchy();
            })) << goods;
        }
    }
    EXPECT_EQ(penned, 9);
    EXPECT_NE(Screenshot(*run, "farm_factory.png"), nullptr);
}

} // namespace
