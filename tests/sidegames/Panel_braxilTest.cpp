/*
 * Runs VIP visits on the main page's panel. An icon schedule offers a visit, the invitation page
 * and its advert accept it, and the panel then keeps a visitor for forty seconds, pays coins on
 * its beats and requests the summary page. Where a visit is needed, all but the last test swap the
 * visitor for a fake and fire its beats by hand; the last one uses the real figure and its own
 * animation. The fake maker has to be set before the reception it should serve.
 */
#include "sidegames/Panel_braxil.h"

#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "engine/components/ArmatureSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "floor/NpcManager.h"
#include "sidegames/BraxilVisitor.h"
#include "sidegames/PageBraxil.h"
#include "tests/economy/EconomyFixture.h"
#include "tests/support/AdvertStub.h"
#include "tests/support/GameUi.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageMain.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// What the test sees of one VIP body handed to the panel.
struct BodyRecord {
    bool placed = false;
    bool recycled = false;
    // Follows the play and stop calls; a test may also clear it to imitate an animation that has
    // run out.
    bool playing = false;
    int holds = 0;
    // The action the panel installed through SetFrameAction. It stays here after the visitor is
    // recycled, so a test can still fire a late beat.
    std::function<void()> beat;
};

// Shares its record with the test, so what happened to the body can still be read after the
// visitor itself is destroyed.
class FakeVisitor : public BraxilVisitor {
public:
    explicit FakeVisitor(std::shared_ptr<BodyRecord> record) : record(std::move(record)) {}
    engine::GameObject* Object() override { return nullptr; }
    engine::GameObject* CentrePoint() override { return nullptr; }
    void Place(engine::Transform&, const engine::Transform&) override { record->placed = true; }
    void PlayAnimation(const std::string& name) override {
        // Other animations change the playing flag but not this count.
        if (name == "hold") ++record->holds;
        record->playing = true;
    }
    void StopAnimation() override { record->playing = false; }
    bool AnimationIsPlaying() const override { return record->playing; }
    void Talk(const std::string&, bool) override {}
    void SetFrameAction(std::function<void()> action) override { record->beat = std::move(action); }
    void Recycle() override { record->recycled = true; }

private:
    std::shared_ptr<BodyRecord> record;
};

class Panel_braxilTest : public testing::Test {
protected:
    void SetUp() override {
        // Ten minutes of income: 5625, so one beat pays 100.
        economy.factories->SetCoinSpeed(BigNumber(562.5));
        GlobalData::SetDailyCanBraxilNum(8);
        panel = PageMain::Instance->panel_braxil->GetComponent<Panel_braxil>();
        // A fatal failure in SetUp keeps the test body from running with a null panel.
        ASSERT_NE(panel, nullptr);
    }
    // Call this before Receive. Each visitor made appends a record, so bodies[0] is the first VIP
    // and bodies[1] the second.
    void UseFakeBodies() {
        panel->visitorMaker = [this] {
            bodies.push_back(std::make_shared<BodyRecord>());
            return std::make_unique<FakeVisitor>(bodies.back());
        };
    }
    void Step(double seconds) { economy.game.world.Step(seconds, 30); }
    // The invitation accepted with its advert.
    void Receive() {
        // The visit starts when the advert succeeds, so the closing 0.4 s already belong to it and
        // count in the time sums of the tests.
        auto* page = dynamic_cast<PageBraxil*>(economy.pages->ShowPage_noPool(PageConfig::PageBraxil));
        ASSERT_NE(page, nullptr);
        Step(0.4);
        page->OnClick_ad();
        adverts.Succeed();
        Step(0.4);
    }
    // Counts exact name matches in the request log; adding the comparison adds 1 for a match and 0
    // otherwise.
    int Requests(std::string_view name) {
        int count = 0;
        for (const PageRequest& request : PageRequests())
            count += request.name == name;
        return count;
    }

    EconomyFixture economy;
    AdvertStub adverts;
    Panel_braxil* panel = nullptr;
    std::vector<std::shared_ptr<BodyRecord>> bodies;
};

} // namespace

TEST_F(Panel_braxilTest, TheFirstIconComesTwoMinutesAfterTheTutorialAndATapAsksForTheInvitation) {
    GlobalData::SetGuideStage(10);
    // Longer than the 120 s wait, so the icon would be here if tutorial time counted.
    Step(200);
    EXPECT_FALSE(panel->Schedule().IsIconWaiting()) << "nothing during the tutorial";
    GlobalData::SetGuideStage(11);
    Step(119);
    EXPECT_FALSE(panel->Schedule().IsIconWaiting());
    Step(1.5);
    ASSERT_TRUE(panel->Schedule().IsIconWaiting());
    // The bar shows what is left of 30 s: after 0.5 s that is 29.5 / 30 = 0.98, and 15 s later
    // 14.5 / 30 = 0.48, both within the tolerance.
    EXPECT_NEAR(panel->img_progress_braxil->FillAmount(), 1, 0.05);
    Step(15);
    EXPECT_NEAR(panel->img_progress_braxil->FillAmount(), 0.5, 0.05);
    panel->OnClick();
    Step(0.5);
    EXPECT_FALSE(panel->Schedule().IsIconWaiting());
    EXPECT_TRUE(economy.pages->GetPageIsActive(PageConfig::PageBraxil));
    EXPECT_EQ(GlobalData::DailyCanBraxilNum(), 8) << "only a reception counts";
}

TEST_F(Panel_braxilTest, AnUnansweredIconLeavesAfterThirtySecondsAndTheNextComesTwoToThreeMinutesLater) {
    Step(121);
    ASSERT_TRUE(panel->Schedule().IsIconWaiting());
    Step(28.5); // the icon came at 120 s
    EXPECT_TRUE(panel->Schedule().IsIconWaiting());
    // Goes from 149.5 s to 151.5 s, across the icon's end at 150 s.
    Step(2);
    ASSERT_FALSE(panel->Schedule().IsIconWaiting());
    double waited = 0;
    // Polling can notice the icon up to one step late, hence the 0.5 s in the bounds. If no icon
    // comes, the cap ends the loop at 200 and the upper bound fails.
    while (!panel->Schedule().IsIconWaiting() && waited < 200) {
        Step(0.5);
        waited += 0.5;
    }
    // The icon left 1.5 s before the count began here.
    EXPECT_GE(waited, 120 - 1.5 - 0.5);
    EXPECT_LE(waited, 180 - 1.5 + 0.5);
    EXPECT_EQ(GlobalData::DailyCanBraxilNum(), 8) << "a timed-out icon costs nothing";
}

TEST_F(Panel_braxilTest, AReceivedVipStandsFortySecondsPayingEachBeatThenAsksForTheSummary) {
    UseFakeBodies();
    Receive();
    ASSERT_EQ(bodies.size(), 1u);
    BodyRecord& body = *bodies.front();
    EXPECT_TRUE(panel->IsBraxilActivating());
    EXPECT_EQ(GlobalData::DailyCanBraxilNum(), 7);
    EXPECT_EQ(body.holds, 1) << "the first hold after 0.3 s";
    // Cleared so that the balance shows the beats alone: ten at 100 make 1000. Firing them by hand
    // takes no game time.
    economy.Scene().SetCoin(BigNumber::Zero);
    for (int beat = 0; beat < 10; ++beat)
        body.beat();
    EXPECT_EQ(economy.Scene().Coin().ToString(), "1000");
    // Imitates a finished animation, which the panel has to notice and restart.
    body.playing = false;
    Step(3.1);
    EXPECT_EQ(body.holds, 2) << "an idle body plays again after a second";
    // Brings the visit to 0.4 + 3.1 + 36 = 39.5 s, still running; the next second makes 40.5 s and
    // ends it.
    Step(36);
    EXPECT_TRUE(panel->IsBraxilActivating());
    EXPECT_EQ(Requests(PageConfig::PageBraxilResult), 0);
    Step(1);
    EXPECT_FALSE(panel->IsBraxilActivating());
    EXPECT_TRUE(body.recycled);
    body.beat();
    EXPECT_EQ(economy.Scene().Coin().ToString(), "1000") << "a beat after the visit pays nothing";
    const std::vector<PageRequest> requests = PageRequests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().name, PageConfig::PageBraxilResult);
    ASSERT_EQ(requests.back().args.size(), 1u);
    // The amount is the full ten minutes of income, independent of the 1000 that the beats paid.
    EXPECT_EQ(std::get<BigNumber>(requests.back().args[0]).ToString(), "5625") << "the summary shows the whole reward";
}

TEST_F(Panel_braxilTest, DuringAVisitTheIconNeitherComesNorAnswersAndTheShopsSummonIsIgnored) {
    UseFakeBodies();
    Step(121);
    ASSERT_TRUE(panel->Schedule().IsIconWaiting());
    Receive();
    EXPECT_FALSE(panel->Schedule().IsIconWaiting()) << "a waiting icon leaves when the visit starts";
    // Tries both ways to the invitation, the summon and the icon's tap. The step then takes the
    // visit to 38.4 s, short of its end.
    panel->ShowBraxilUI();
    panel->OnClick();
    Step(38);
    EXPECT_FALSE(panel->Schedule().IsIconWaiting());
    EXPECT_FALSE(economy.pages->GetPageIsActive(PageConfig::PageBraxil));
    EXPECT_TRUE(panel->IsBraxilActivating());
}

TEST_F(Panel_braxilTest, ASecondReceptionSendsTheFirstVipBackBeforeTheNextOneComes) {
    UseFakeBodies();
    Receive();
    Step(10);
    // This visit starts 10.8 s after the first, whose forty seconds would end about 29 s into it.
    // Still running at 39.4 s, it was not cut short by the first visit's timing; at 40.9 s it is
    // over.
    Receive();
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_TRUE(bodies[0]->recycled);
    EXPECT_FALSE(bodies[1]->recycled);
    EXPECT_TRUE(panel->IsBraxilActivating());
    Step(39);
    EXPECT_TRUE(panel->IsBraxilActivating()) << "the second visit runs its own forty seconds";
    Step(1.5);
    EXPECT_FALSE(panel->IsBraxilActivating());
    EXPECT_TRUE(bodies[1]->recycled);
    // A VIP sent back early brings no summary; the one request belongs to the second visit.
    EXPECT_EQ(Requests(PageConfig::PageBraxilResult), 1);
}

TEST_F(Panel_braxilTest, ThePanelGoingAwayMidVisitTakesTheVipBackAndClearsTheFlag) {
    UseFakeBodies();
    Receive();
    ASSERT_TRUE(panel->IsBraxilActivating());
    economy.game.world.GetWorld().Destroy(panel->GetGameObject());
    Step(0.1);
    // The flag is static and outlives the panel, so the panel must clear it on the way out. The
    // test reads it directly because the panel pointer is no longer usable.
    EXPECT_FALSE(NpcManager::npc_braxil_activating);
    EXPECT_TRUE(bodies.front()->recycled);
}

TEST_F(Panel_braxilTest, OnlyAReceptionBeyondTheFirstFactoryRaisesTheReputation) {
    for (const int factory : {1, 2}) {
        SCOPED_TRACE(factory);
        UseFakeBodies();
        economy.Scene().SetCurFactoryID(factory);
        economy.Scene().SetHappy(100);
        // Receive is not used here, because the open page must be inspected before the advert is
        // answered.
        auto* page = dynamic_cast<PageBraxil*>(economy.pages->ShowPage_noPool(PageConfig::PageBraxil));
        ASSERT_NE(page, nullptr);
        Step(0.4);
        EXPECT_EQ(page->panel_happy->ActiveSelf(), factory > 1);
        page->OnClick_ad();
        adverts.Succeed();
        EXPECT_EQ(economy.Scene().Happy(), factory > 1 ? 106 : 100);
        // Outlasts the forty seconds, so the next factory starts without a VIP on the panel.
        Step(41);
        ForgetPageRequests();
    }
}

TEST_F(Panel_braxilTest, TheVipsOwnFigurePaysAHundredForEachOfItsThrows) {
    // The skeletons must be registered before the reception, when the real visitor is made; no
    // fake maker is set in this test.
    engine::ArmatureSystem::Of(economy.game.world.GetWorld())
        .Registry()
        .AddFolder(std::filesystem::path(KELMAR2_SOURCE_DIR) / "resources" / "skeleton");
    Receive();
    ASSERT_NE(panel->Visitor(), nullptr);
    // The fake returns null here, so an object shows that a real figure was built.
    ASSERT_NE(panel->Visitor()->Object(), nullptr);
    const BigNumber before = economy.Scene().Coin();
    // The visit was 0.4 s old when the balance was taken, so this stops at 39.9 s, just before the
    // end.
    Step(39.5);
    const BigNumber paid = economy.Scene().Coin() - before;
    // Eight plays of "hold", seven throws each, less those still to come in the last half second.
    int beats = 0;
    // Accepts whole beats alone, 5000 to 5600 in steps of 100; another amount leaves beats at 0
    // and fails below.
    for (int n = 50; n <= 56; ++n)
        if (paid.ToString() == BigNumber(100 * n).ToString()) beats = n;
    EXPECT_NE(beats, 0) << paid.ToString() << " is not 50 to 56 beats of 100";
    Step(1);
    EXPECT_EQ(panel->Visitor(), nullptr);
    EXPECT_FALSE(panel->IsBraxilActivating());
}
