// The visitors in the whole game, headless: past the tutorial with four factories open, the shipped scene's
// manager brings the complainer, the investors and the tipster or host to the fourth floor's stands, and the
// rival when the tutorial's end asks for it.
#include "core/GlobalData.h"
#include "economy/FactoryItem.h"
#include "economy/FactoryManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "floor/NPC.h"
#include "floor/NpcManager.h"
#include "tests/support/GameSession.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr int kCurrent = 4;

// Only x and y are compared, so a visitor at another depth still counts as standing there. A
// missing anchor gives false, which fails the expectation instead of crashing the test.
bool StandsAt(const NPC& npc, const engine::Transform* anchor) {
    if (!anchor) return false;
    const engine::Vector3 a = npc.GetTransform().Position();
    const engine::Vector3 b = anchor->Position();
    return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
}

GameSession::Options FourFactoriesOpen() {
    GameSession::Options options;
    options.Stored("KELMAR2_guideStep", 11).Stored("KELMAR2_curFactoryID_0", kCurrent);
    // The count must be above zero: with 0 stored, the tipster's slot stays empty and npc_stock
    // would never be set.
    options.Stored("KELMAR2_dailyCanStockNum", 3);
    // Starts at 2, so the keys written are those of factories 2, 3 and 4; factory 1 gets none.
    for (int fid = 2; fid <= kCurrent; ++fid)
        options.Stored("KELMAR2_FactoryData_isUnlock_" + std::to_string(fid) + "_0", 1);
    return options;
}

} // namespace

TEST(VisitorsOnTheFloor, TheShippedSceneBringsEachKindToTheCurrentFactorysStands) {
    GameSession game(FourFactoriesOpen());
    game.PlayToMainScene(3000);
    ASSERT_EQ(game.ActiveScene(), "MainScene");
    NpcManager* npcs = NpcManager::Instance();
    ASSERT_NE(npcs, nullptr);
    auto* floor = dynamic_cast<FactoryItem*>(FactoryManager::Instance()->GetFactoryItem(kCurrent));
    ASSERT_NE(floor, nullptr);

    // The rival is asked for directly and checked before any time is played, because he leaves
    // again after two minutes.
    npcs->ShowRankNpc();
    ASSERT_TRUE(npcs->npc_rank);
    EXPECT_TRUE(StandsAt(*npcs->npc_rank, floor->pos_npc_rank.Get()));
    // Being a child of the floor's layer ties him to this factory, which the position alone would
    // not show.
    EXPECT_EQ(npcs->npc_rank->GetTransform().Parent(), &floor->factoryLayer->GetTransform());

    game.Play(61, 4);
    ASSERT_TRUE(npcs->npc_stock) << "the first tipster or host after a minute";
    EXPECT_TRUE(StandsAt(*npcs->npc_stock, floor->pos_npc_stock.Get()));
    ASSERT_FALSE(npcs->touziNpcList.empty());
    EXPECT_TRUE(StandsAt(*npcs->touziNpcList.front(), floor->pos_npc_touziList.front().Get()));

    // Adds to the 61 already played: 61 + 540 = 601 seconds, just past the complainer's ten
    // minutes and well past the rival's two.
    game.Play(540, 4);
    ASSERT_TRUE(npcs->npc_tousu) << "the day's first complainer after ten minutes";
    EXPECT_TRUE(StandsAt(*npcs->npc_tousu, floor->pos_npc_tousu.Get()));
    EXPECT_EQ(GlobalData::DailyTousuNum(), 1);
    EXPECT_FALSE(npcs->npc_rank) << "the rival left after two minutes";
}
