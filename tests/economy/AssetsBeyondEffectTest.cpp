/*
 * Plays the race of wealth bars through EffectManager and follows it in stepped time, counting how
 * often the closing callback runs. The current factory is set before playing because it decides
 * which rivals take part. The player starts at index 2, on the third bar, and each rival passed
 * lowers the index by one until it reaches 0. The last test leaves the race aside and checks the
 * page shown after passing a factory.
 */
#include "economy/AssetsBeyondEffect.h"

#include "economy/PageFactoryPass.h"
#include "economy/assetsItem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/RankData.h"
#include "progression/RankManager.h"
#include "tests/progression/ProgressionFixture.h"
#include "tests/support/GameUi.h"
#include "tests/support/ScreenBox.h"
#include "ui/effects/EffectManager.h"
#include "ui/pages/PageConfig.h"

#include <gtest/gtest.h>

namespace {

// The race of the shipped effect over the fixture's four rivals.
class AssetsBeyondEffectTest : public testing::Test {
protected:
    AssetsBeyondEffectTest() { game.ranks->Init(); }

    // Returns the race found in the world after starting it. The callback may already have run by
    // then, as it does when a rival is missing, so callers that use the result check it for null
    // first.
    AssetsBeyondEffect* Play(int currentFactory) {
        game.Scene().SetCurFactoryID(currentFactory);
        EffectManager::Instance()->PlayAssetsBeyondEffect([this] { ++calls; });
        return game.game.world.GetWorld().FindObjectOfType<AssetsBeyondEffect>();
    }

    ProgressionFixture game;
    int calls = 0;
};

TEST_F(AssetsBeyondEffectTest, AtTheLastFactoryThePlayerPassesRivalsTwoThenOneAndTheRaceCloses) {
    AssetsBeyondEffect* race = Play(10); // rivals 21 - 20 = 1 and 2
    ASSERT_NE(race, nullptr);
    EXPECT_EQ(race->item_1->rankID, 1);
    EXPECT_EQ(race->item_2->rankID, 2);
    EXPECT_EQ(race->myItem, race->item_3);
    EXPECT_EQ(race->curIndex, 2);
    EXPECT_EQ(race->item_2->text_assets->GetColor().a, 0) << "a rival's wealth stays hidden";
    // The middle bar stands at 30 % to 50 % of the width, the upper at 60 % to 80 %; the player's bar grows easing
    // out, past the middle by 1.5 s and past the upper from 1.8 s to 2.8 s; each swap takes 0.3 s.
    game.game.world.Step(2);
    EXPECT_EQ(race->curIndex, 1) << "the middle bar is passed first";
    EXPECT_EQ(race->item_2->text_assets->GetColor(), (engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(calls, 0);
    // This makes 3.2 s. A second pass at the latest moment, 2.8 s, has finished its 0.3 s swap by
    // 3.1 s.
    game.game.world.Step(1.2);
    EXPECT_EQ(race->curIndex, 0);
    EXPECT_EQ(calls, 0) << "the roll goes on to 5 s";
    game.game.world.Step(2);
    EXPECT_EQ(calls, 1) << "closed when the player's roll ended";
    EXPECT_FALSE(race->GetGameObject().ActiveSelf());
}

using testing_support::ScreenBox;

TEST_F(AssetsBeyondEffectTest, NoFaceCoversAName) {
    AssetsBeyondEffect* race = Play(10);
    ASSERT_NE(race, nullptr);
    const auto check = [&](const char* when) {
        for (const auto& face : {race->item_1, race->item_2, race->item_3}) {
            // Pairs each face with all three names, its own included, so one call makes nine
            // comparisons.
            for (const auto& named : {race->item_1, race->item_2, race->item_3}) {
                EXPECT_FALSE(ScreenBox::Of(face->img_head->GetGameObject())
                                 .Overlaps(ScreenBox::Of(named->text_name->GetGameObject())))
                    << when << ": the face of " << face->text_name->GetText() << " over the name "
                    << named->text_name->GetText();
            }
        }
    };
    check("at the start");
    // Late enough for the second swap to be over at 3.1 s, and before the race closes at about 5
    // s.
    game.game.world.Step(3.5); // both rivals passed
    check("after the race");
}

TEST_F(AssetsBeyondEffectTest, WithoutItsFirstRivalTheRaceEndsAtOnce) {
    // By the same sum as above, 21 - 2 = 19. The callback is expected without any step of time.
    Play(1); // rival 19 is not on the ladder
    EXPECT_EQ(calls, 1);
}

TEST_F(AssetsBeyondEffectTest, ThePassPageShowsTheRiseSinceTheLastOneAndKeepsTheNewBase) {
    RankData& me = *game.ranks->GetMyRankData();
    // Sets the base equal to the present wealth, so the rise shown must be 0 whatever amount the
    // fixture uses.
    me.SetCoinNum_old(me.CoinNum());
    auto* page = dynamic_cast<PageFactoryPass*>(game.pages->ShowPage_noPool(PageConfig::PageFactoryPass));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->text_shengjia->GetText(), "0");
    EXPECT_EQ(me.CoinNum_old(), me.CoinNum());
    page->Close(true);
}

} // namespace
