/*
 * Checks how a locked factory looks before and after it opens in a running game session. The test
 * reads the shade and the floor layer from the FactoryItem, changes the lock in the factory's
 * data, announces it through ObserverManager and lets the game play on before looking again.
 */
#include "core/ObserverConfig.h"
#include "core/ObserverManager.h"
#include "economy/FactoryData.h"
#include "economy/FactoryItem.h"
#include "economy/FactoryManager.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "tests/support/GameSession.h"

#include <gtest/gtest.h>

namespace {

FactoryItem& Floor(int fid) {
    auto* floor = dynamic_cast<FactoryItem*>(FactoryManager::Instance()->GetFactoryItem(fid));
    EXPECT_NE(floor, nullptr) << "factory " << fid;
    return *floor;
}

} // namespace

// A new game's second factory is locked: its premises lie under the shade, its floor hidden, until it opens.
TEST(LockedFloor, ALockedFactoryIsShadedUntilItIsUnlocked) {
    // Guide step 11 is where the tutorial ends, so no lesson is under way during the checks.
    GameSession game(GameSession::Options().Stored("KELMAR2_guideStep", 11));
    game.PlayToMainScene(3000);
    ASSERT_EQ(game.ActiveScene(), "MainScene");
    EXPECT_FALSE(Floor(1).UIItem) << "an open factory has no shade";

    FactoryItem& locked = Floor(2);
    ASSERT_TRUE(locked.UIItem);
    EXPECT_TRUE(locked.UIItem->ActiveInHierarchy());
    const auto* shade = locked.UIItem->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(shade, nullptr);
    EXPECT_EQ(shade->SpriteName(), "floor_lock");
    EXPECT_FALSE(locked.factoryLayer->ActiveSelf());

    // The data changes first and the broadcast follows, so an observer that looks up the factory
    // on hearing it finds it unlocked.
    FactoryManager::Instance()->GetFactoryData(2)->SetIsUnlock(true);
    ObserverManager::Instance()->Broadcast(ObserverConfig::factory_unlock, 2);
    game.Play(0.5);
    // The reference itself must test false, which asks for more than a shade that is merely
    // hidden.
    EXPECT_FALSE(locked.UIItem);
    EXPECT_TRUE(locked.factoryLayer->ActiveSelf());
}
