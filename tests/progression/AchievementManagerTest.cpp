/*
 * Checks how achievements progress, become claimable, pay out and survive a restart. A change in
 * the game or an explicit achi_check makes the manager measure the current achievement of a chain;
 * coins are polled about once a second instead. Receive pays the current achievement and moves the
 * chain on to the next unclaimed one, which is measured at once. The tests read the result from
 * the current achievement, the diamonds, the red dot and the banners collected by the fixture.
 */
#include "progression/AchievementManager.h"

#include "core/GlobalData.h"
#include "engine/store/MemoryPrefsStore.h"
#include "tests/economy/Amounts.h"
#include "tests/progression/AchievementFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

TEST(AchievementManager, EachChainShowsItsFirstUnclaimedAchievement) {
    AchievementFixture f;
    for (const auto& [group, id] : std::vector<std::pair<int, int>>{{1, 11}, {2, 21}, {3, 31}, {4, 41}, {5, 51}})
        EXPECT_EQ(f.Current(group).ID(), id);
    EXPECT_FALSE(f.achievements->IsShowAchiRedDot());
    EXPECT_TRUE(f.Banners().empty());
}

TEST(AchievementManager, ClaimingOntoAnAlreadyReachedStepMakesItClaimableAtOnceWithItsBanner) {
    AchievementFixture f;
    // Two adverts are enough for both 21 and 22, yet just 21 raises a banner, since 22 isn't the
    // chain's current achievement until 21 is claimed.
    f.Scene().SetAdsNum(2);
    EXPECT_EQ(f.Banners(), (std::vector<std::string>{"成就21"}));
    const int before = GlobalData::Diamond();

    ASSERT_TRUE(f.achievements->Receive(2));
    EXPECT_EQ(GlobalData::Diamond() - before, 21);
    EXPECT_EQ(f.Current(2).ID(), 22);
    EXPECT_TRUE(f.Current(2).IsReached());
    EXPECT_TRUE(f.achievements->IsShowAchiRedDot());
    EXPECT_EQ(f.Banners(), (std::vector<std::string>{"成就21", "成就22"}));

    f.Check(EAchievementType::ads_watched);
    EXPECT_EQ(f.Banners().size(), 2u) << "a banner is raised once";
    ASSERT_TRUE(f.achievements->Receive(2));
    EXPECT_FALSE(f.achievements->Receive(2)) << "the finished chain pays nothing more";
    EXPECT_EQ(f.Current(2).ID(), 22) << "a finished chain keeps its last achievement";
    EXPECT_EQ(f.achievements->GetOverAchiNum(), 2);
}

TEST(AchievementManager, CoinAchievementsFollowTheCoinsOnHandEverySecond) {
    AchievementFixture f;
    f.Scene().SetCoin(BigNumber(120));
    // The two steps fall on either side of the one-second poll: 0.5 s is too early, 1.1 s in all
    // is past it.
    f.economy.game.world.Step(0.5);
    EXPECT_EQ(f.Current(1).CurProgress(), BigNumber::Zero) << "not polled yet";
    f.economy.game.world.Step(0.6);
    EXPECT_EQ(f.Current(1).CurProgress(), BigNumber(120));
    EXPECT_TRUE(f.achievements->IsShowAchiRedDot());
    EXPECT_EQ(f.achievements->GetAchiData(12)->CurProgress(), BigNumber(120)) << "the next one follows too";
    EXPECT_TRUE(f.Banners().empty()) << "the poll raises no banner";

    // Progress follows the coins down as well. At 40 of the 100 needed, the achievement is no
    // longer reached and the red dot goes out.
    f.Scene().SetCoin(BigNumber(40));
    f.economy.game.world.Step(1.1);
    EXPECT_EQ(f.Current(1).CurProgress(), BigNumber(40));
    EXPECT_FALSE(f.achievements->IsShowAchiRedDot());
}

TEST(AchievementManager, ACoinClaimMeasuresTheCoinsAgainSoCoinsSpentSinceThePollPayNothing) {
    AchievementFixture f;
    f.Scene().SetCoin(BigNumber(200));
    f.economy.game.world.Step(1.1);
    ASSERT_TRUE(f.Current(1).IsReached());
    // No time is stepped after this, so the stored progress is still the polled 200. Receive has
    // to measure the 50 coins itself, or it would pay for coins already spent.
    f.Scene().SetCoin(BigNumber(50));
    const int before = GlobalData::Diamond();
    EXPECT_FALSE(f.achievements->Receive(1));
    EXPECT_EQ(GlobalData::Diamond(), before);
    EXPECT_FALSE(f.Current(1).IsOver());

    // 160 covers both 11 (100) and 12 (150), so claiming 11 leaves 12 reached. 11 has no banner
    // because the poll found it.
    f.Scene().SetCoin(BigNumber(160));
    ASSERT_TRUE(f.achievements->Receive(1));
    EXPECT_EQ(f.Current(1).ID(), 12);
    EXPECT_EQ(f.Banners(), (std::vector<std::string>{"成就12"})) << "the claim's re-check finds 12 reached";
}

TEST(AchievementManager, AManagerStarAchievementIsLostWhenItsManagerRisesPastTheStar) {
    AchievementFixture f;
    CarModelManager& managers = *f.economy.managers;
    managers.AddModel(1, 3);
    ASSERT_EQ(managers.GetModelStar(1), 3);
    EXPECT_TRUE(f.Current(3).IsReached());
    EXPECT_EQ(f.Banners(), (std::vector<std::string>{"成就31"}));

    // The fourth copy brings the fourth star. The condition asks for exactly three, so an
    // achievement reached but not yet claimed is lost.
    managers.AddModel(1, 1);
    ASSERT_EQ(managers.GetModelStar(1), 4);
    EXPECT_FALSE(f.Current(3).IsReached());
    EXPECT_FALSE(f.achievements->Receive(3));
}

TEST(AchievementManager, AMissingRivalNeverProgressesAndABoughtOutOneIsDone) {
    AchievementFixture f;
    f.Scene().SetTotalCoin(BigNumber(2000));
    // Buys out the rivals in places 2 to 5. None of them is rival 20, so 41 must stay at zero and
    // block its chain.
    for (int place = 2; place <= 5; ++place)
        f.ranks->GetRankData_rank(place)->SetIsSaled_coin(true);
    f.Check(EAchievementType::rival_acquired);
    EXPECT_EQ(f.Current(4).ID(), 41);
    EXPECT_EQ(f.Current(4).CurProgress(), BigNumber::Zero);
    EXPECT_FALSE(f.achievements->Receive(4));

    f.Current(4).SetIsOver(true); // as if claimed in an older version of the data
    // The flag was set by hand and not through Receive, so the chain must be told to choose its
    // current achievement again before the check can measure 42.
    f.achievements->RefreshCurAchi_group(4);
    f.Check(EAchievementType::rival_acquired);
    EXPECT_TRUE(f.Current(4).IsReached());
    EXPECT_EQ(f.Current(4).ID(), 42);
}

TEST(AchievementManager, AFactoryAchievementIsDoneOnceTheFactoryOpens) {
    AchievementFixture f;
    // There is no Check call here: unlocking the factory must itself lead to the measurement.
    f.economy.factories->GetFactoryData(2)->SetIsUnlock(true);
    EXPECT_TRUE(f.Current(5).IsReached());
    EXPECT_EQ(f.Banners(), (std::vector<std::string>{"成就51"}));
    ASSERT_TRUE(f.achievements->Receive(5));
    EXPECT_TRUE(f.Current(5).IsOver());
    EXPECT_FALSE(f.achievements->IsShowAchiRedDot());
}

TEST(AchievementManager, ProgressClaimsAndBannersSurviveARestart) {
    auto f = std::make_unique<AchievementFixture>();
    f->Scene().SetAdsNum(1);
    ASSERT_TRUE(f->achievements->Receive(2));
    f->Scene().SetCoin(BigNumber(120));
    f->economy.game.world.Step(1.1);
    // Clears the new mark of 21, which has been claimed. 22 hasn't been reached and keeps its mark
    // across the restart.
    f->achievements->HideNew();
    // The store belongs to the first fixture, so it is copied before reset destroys it. The second
    // fixture then starts from that copy.
    auto saved =
        std::make_unique<engine::MemoryPrefsStore>(static_cast<engine::MemoryPrefsStore&>(f->economy.game.Store()));
    f.reset();

    f = std::make_unique<AchievementFixture>(std::move(saved));
    EXPECT_EQ(f->Current(2).ID(), 22);
    EXPECT_TRUE(f->achievements->GetAchiData(21)->IsOver());
    EXPECT_FALSE(f->achievements->GetAchiData(21)->IsNew());
    EXPECT_TRUE(f->achievements->GetAchiData(22)->IsNew());
    EXPECT_TRUE(AmountNear(f->Current(1).CurProgress(), 120));
    EXPECT_TRUE(f->Current(1).IsTip()) << "raised at the start of the second run";
    // The poll had brought 11 to 120 without a banner, so the second start raises it. The banner
    // of 21 isn't raised again.
    EXPECT_EQ(f->Banners(), (std::vector<std::string>{"成就11"}));
    EXPECT_EQ(f->achievements->GetOverAchiNum(), 1);
}

TEST(AchievementManager, ThePollWritesACoinProgressOnlyWhenItChanged) {
    AchievementFixture f;
    f.Scene().SetCoin(BigNumber(70));
    f.economy.game.world.Step(1.1);
    auto& store = static_cast<engine::MemoryPrefsStore&>(f.economy.game.Store());
    const int saves = store.SaveCount();
    // Long enough for several polls. With the coins still at 70, none of them may write to the
    // store.
    f.economy.game.world.Step(5.1);
    EXPECT_EQ(store.SaveCount(), saves);
}

// One kind, how the game changes what it measures, and the progress expected after the change's announcement.
struct Measured {
    const char* name;
    int kind;
    std::function<void(AchievementFixture&)> change;
    int progress;
};

TEST(AchievementManager, EachKindMeasuresItsOwnCountWhenAnnounced) {
    // The progress is the count itself, except for reputation, where 120 points are measured as
    // stage 3.
    const Measured cases[] = {
        {"guests served", 9, [](AchievementFixture&) { GlobalData::SetTotalEntertainGuest(7); }, 7},
        {"VIP guests", 11, [](AchievementFixture&) { GlobalData::SetTotalEntertainBraxil(3); }, 3},
        {"stock rounds", 17, [](AchievementFixture&) { GlobalData::SetTotalStockNum(4); }, 4},
        {"business wars", 18, [](AchievementFixture&) { GlobalData::SetTotalBattleNum(2); }, 2},
        {"managers", 23, [](AchievementFixture& f) { f.economy.managers->AddModel(2, 1); }, 1},
        {"reputation stage", 25, [](AchievementFixture& f) { f.Scene().SetHappy(120); }, 3},
        {"adverts", 26, [](AchievementFixture& f) { f.Scene().SetAdsNum(5); }, 5},
    };
    for (const Measured& c : cases) {
        SCOPED_TRACE(c.name);
        AchievementFixture f;
        // Replaces the fixture's five chains with a single achievement of the kind under test, so
        // Init has to run again to pick it up. The target of 100 is above all the expected values,
        // so none of them completes it.
        AchievementTable::Instance().Initialize(fmt::format(
            R"({{"itemList": [{{"ID": 1, "condition": "{{0}}", "c_type": {}, "c_num": "100", "group_id": 1}}]}})",
            c.kind));
        f.achievements->Init();
        c.change(f);
        EXPECT_TRUE(AmountNear(f.Current(1).CurProgress(), c.progress));
    }
}

} // namespace
