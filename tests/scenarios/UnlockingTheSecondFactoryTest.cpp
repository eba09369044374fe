// From a fresh save with coins given: factory 1's units and staff levelled from their buttons until factory 2's
// conditions hold, the unlock tapped on factory 2's card, the map walked and the new-factory pages followed, and
// factory 2 earning: its guests are served and pay on its own floor.
#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "economy/FactoryData.h"
#include "economy/FactoryItem.h"
#include "economy/FactoryManager.h"
#include "economy/FactoryProfit.h"
#include "economy/FactoryUIItem.h"
#include "economy/FactoryUnitManager.h"
#include "economy/FactoryUnitTable.h"
#include "economy/FactoryUnlockConditionLine.h"
#include "economy/PageNewFactoryContent.h"
#include "economy/PageNewFunction.h"
#include "economy/StaffLineLogic.h"
#include "economy/UnitLogic.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/RankData.h"
#include "progression/RankManager.h"
#include "tests/support/GameSession.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

template <class T> T* Button(engine::World& world, const std::string& path) {
    const engine::GameObject* panel = world.FindByName("panel_upgrade");
    const engine::Transform* node = panel ? panel->GetTransform().Find(path) : nullptr;
    return node ? node->GetGameObject().GetComponent<T>() : nullptr;
}

// Taps every button of the panel once; true while some level rose.
bool TapEveryButton(engine::World& world) {
    const FactoryUnitManager& units = *FactoryUnitManager::Instance();
    FactoryData& first = *FactoryManager::Instance()->GetFactoryData(1);
    const auto levels = [&] {
        int sum = first.CurChefLevel() + first.CurWaiterLevel() + first.CurGuestLevel();
        for (const FactoryUnitInfo* row : *FactoryUnitTable::Instance().GetUnitsInFactory(1)) {
            if (const UnitData* unit = units.GetUnitData(row->id)) sum += unit->Level();
        }
        return sum;
    };
    const int before = levels();
    for (const char* slot : {"units/unit_1", "units/unit_2", "units/unit_3"})
        Button<UnitLogic>(world, slot)->OnClickUpgrade();
    for (const char* line : {"staff/guest", "staff/waiter", "staff/chef"})
        Button<StaffLineLogic>(world, line)->OnClickUpgrade();
    return levels() > before;
}

TEST(UnlockingTheSecondFactory, FactoryOnesButtonsTheCardTheMapAndTheNewFactoryPagesLeadToFactoryTwo) {
    GameSession game(GameSession::Options().Stored("KELMAR2_guideStep", 11));
    game.PlayToMainScene();
    ASSERT_EQ(game.ActiveScene(), "MainScene");
    game.Play(1);
    engine::World& world = game.GetWorld();
    ASSERT_NE(Button<UnitLogic>(world, "units/unit_1"), nullptr);
    GameSceneData& scene = *GameManager::CurGameSceneData;
    ASSERT_EQ(scene.CurShowFactoryID(), 1);

    // Enough coins for everything, counted as earned: the title follows the lifetime coins.
    GameManager::AddCoin(BigNumber(1, 15), true, false, false, false, nullptr);
    for (int gain = 0; gain < 3; ++gain) // a title a gain
        GameManager::AddCoin(BigNumber(1), true, false, false, false, nullptr);
    // A unit reaching a new stage plays its upgrade on the floor, and its button waits for it: a round in which
    // nothing rose is the end only when no such animation runs.
    const auto upgrading = [] { return FactoryManager::Instance()->isUnitUpgrading; };
    int taps = 0;
    while ((TapEveryButton(world) || upgrading()) && ++taps < 2000)
        game.Play(0.1);
    EXPECT_EQ(FactoryUnitManager::Instance()->GetTopLevelUnitNum(1), 3);

    // The rival of factory 2's card is bought out, and its buy-out animation ends.
    RankManager& ranks = *RankManager::Instance();
    const FactoryUnlockConditionInfo* rival = nullptr;
    for (const auto& row : FactoryUnlockConditionTable::Instance().GetFactoryConditions(2)) {
        if (row.Key() == EnFactoryUnlockConditionKey::rankBuy) rival = &row;
    }
    ASSERT_NE(rival, nullptr);
    int place = 1;
    while (ranks.GetRankData_rank(place) && ranks.GetRankData_rank(place)->ID() != rival->level)
        ++place;
    ASSERT_TRUE(ranks.SaleRank(place));
    ObserverManager::Instance()->Broadcast(ObserverConfig::rank_sale_effect_over);
    game.Play(1);

    auto* floor = dynamic_cast<FactoryItem*>(FactoryManager::Instance()->GetFactoryItem(2));
    ASSERT_TRUE(floor && floor->UIItem);
    auto* const lockCard = floor->UIItem->GetComponentInChildren<FactoryUIItem>();
    ASSERT_NE(lockCard, nullptr) << "the card lies on the floor's shade";
    FactoryUIItem& card = *lockCard;
    std::string unmet;
    for (const auto& line : card.items) {
        if (line->GetGameObject().ActiveSelf() && line->text_cur->GetColor() != engine::Color{0, 1, 0, 1})
            unmet += line->text_conditionDes->GetText() + " " + line->text_cur->GetText() + "/" +
                     line->text_top->GetText() + "; ";
    }
    ASSERT_TRUE(card.btn_unlock->Interactable()) << "unmet: " << unmet;
    game.Play(6); // the wealth race and its pass page
    PageManager& pages = *PageManager::Instance();
    if (PageBase* pass = pages.GetPage_name(PageConfig::PageFactoryPass)) pass->Close(true);

    card.OnClickUnlock();
    EXPECT_EQ(scene.CurFactoryID(), 2);
    ASSERT_TRUE(game.RunUntil([&pages] { return pages.GetPageIsActive(PageConfig::PageNewFactoryContent); }, 600));
    auto* content = dynamic_cast<PageNewFactoryContent*>(pages.GetPage_name(PageConfig::PageNewFactoryContent));
    game.Play(2);
    content->OnClick_OK();
    auto* explainer = dynamic_cast<PageNewFunction*>(pages.GetPage_name(PageConfig::PageNewFunction));
    ASSERT_NE(explainer, nullptr);
    explainer->OnClick(); // the reputation's second page
    explainer->OnClick();
    EXPECT_TRUE(explainer->IsClose);
    EXPECT_FALSE(pages.GetPageIsActive(PageConfig::PageFiveStar));

    // Factory 2 is open and earns.
    game.Play(1);
    EXPECT_FALSE(floor->UIItem);
    EXPECT_TRUE(floor->factoryLayer->ActiveSelf());
    EXPECT_TRUE(FactoryManager::Instance()->GetFactoryData(2)->IsUnlock());
    const FactoryUnitManager& units = *FactoryUnitManager::Instance();
    EXPECT_TRUE(units.UnitIsUnlock(FactoryUnitTable::Instance().GetUnitsInFactory(2)->front()->id));
    FactoryData& second = *FactoryManager::Instance()->GetFactoryData(2);
    EXPECT_GT(FactoryProfit::CountMinuteProfit(units, second), BigNumber::Zero);

    // The player scrolls down to the new floor, as the swipe hint invites. The current factory earns only from
    // its guests' payments there, never from the off-screen credit.
    bool arrived = false;
    ObserverManager::Instance()->Broadcast(ObserverConfig::factory_silder_request, 2,
                                           std::function<void()>([&arrived] { arrived = true; }));
    for (int s = 0; s < 30 && !arrived; ++s)
        game.Play(0.1);
    ASSERT_TRUE(arrived);
    EXPECT_EQ(scene.CurShowFactoryID(), 2);
    game.Play(1);
    EXPECT_FALSE(floor->IsPause());
    const BigNumber takings = second.TotalFactoryCoin();
    const BigNumber coins = scene.Coin();
    for (int s = 0; s < 180 && second.TotalFactoryCoin() <= takings; ++s)
        game.Play(1);
    EXPECT_GT(second.TotalFactoryCoin(), takings) << "no guest paid on factory 2's floor";
    EXPECT_FALSE(floor->guestList.empty());
    EXPECT_GT(scene.Coin(), coins);
}

} // namespace
