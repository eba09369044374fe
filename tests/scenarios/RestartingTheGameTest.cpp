#include "economy/FactoryItem.h"
#include "economy/FactoryManager.h"
#include "economy/StaffLevelTable.h"
#include "economy/UnitItem.h"
#include "engine/scene/GameObject.h"
#include "floor/ChefController.h"
#include "floor/WaiterController.h"
#include "tests/support/GameSession.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kTutorialOver = 11;

// Factory 1's figures in service: every chef of its three open stations and every waiter, as the top levels have.
struct Staff {
    int chefs = 0;
    int chefsShown = 0;
    int waiters = 0;
    int waitersShown = 0;
};

Staff FirstFloorsStaff() {
    Staff staff;
    auto* floor = dynamic_cast<FactoryItem*>(FactoryManager::Instance()->GetFactoryItem(1));
    EXPECT_NE(floor, nullptr);
    if (!floor) return staff;
    for (const auto& station : floor->unitItemList) {
        for (const auto& chef : station->chefList) {
            ++staff.chefs;
            staff.chefsShown += chef->GetGameObject().ActiveSelf() ? 1 : 0;
        }
    }
    for (const auto& waiter : floor->waiterList) {
        ++staff.waiters;
        staff.waitersShown += waiter->GetGameObject().ActiveSelf() ? 1 : 0;
    }
    return staff;
}

// The chefs a chef count puts to work at the first `counters` counters: each counter's first, and the second of
// counter i once the count reaches i + 2.
int ChefsAtWork(int count, int counters) {
    int chefs = 0;
    for (int i = 0; i < counters; ++i)
        chefs += 1 + (count >= i + 2 ? 1 : 0);
    return chefs;
}

} // namespace

// Chefs and waiters already at work were shown when they came into service; a restart brings them back as they
// were, without announcing any of them again.
TEST(RestartingTheGame, StaffInServiceComeBackWithoutAShowcase) {
    testing_support::TempFolder folder;
    const auto save = folder / "prefs.sqlite";
    const int chefLevel = ChefTable::Instance().GetChefInfo(1)->levelLimit;
    const int waiterLevel = WaiterTable::Instance().GetWaiterInfo(1)->levelLimit;
    GameSession::Options atWork = GameSession::Options()
                                      .SavedAt(save)
                                      .Stored("KELMAR2_guideStep", kTutorialOver)
                                      .Stored("KELMAR2_curChefLevel_1_0", chefLevel)
                                      .Stored("KELMAR2_curWaiterLevel_1_0", waiterLevel);
    for (const int uid : {1, 2, 3}) {
        atWork.Stored("KELMAR2_UnitData_level_" + std::to_string(uid) + "_0", 5)
            .Stored("KELMAR2_UnitData_isUnlock_" + std::to_string(uid) + "_0", 1);
    }
    for (const char* run : {"first start", "restart"}) {
        SCOPED_TRACE(run);
        GameSession game(std::string(run) == "restart" ? GameSession::Options().SavedAt(save) : atWork);
        game.PlayToMainScene(3000);
        ASSERT_EQ(game.ActiveScene(), "MainScene");
        game.Play(1);
        EXPECT_EQ(ShownShowcase(), nullptr);
        const Staff staff = FirstFloorsStaff();
        EXPECT_EQ(staff.chefs, 6);
        EXPECT_EQ(staff.chefsShown, ChefsAtWork(ChefTable::Instance().GetActivateChefNum(1, chefLevel), 3));
        EXPECT_EQ(staff.waiters, 3);
        EXPECT_EQ(staff.waitersShown, WaiterTable::Instance().GetActivateWaiterNum(1, waiterLevel));
    }
}
