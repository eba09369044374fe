/*
 * Checks the boost panel of the main screen and the two boost pages: when the buttons appear, how
 * the remaining seconds run down and what an advert adds. The tests set the remaining time on the
 * scene data, step frames or press a page's button and answer the advert, then read back the scene
 * data, the panel's texts and the recorded events. The panel gathers real time in its own counter,
 * so tests that count seconds zero it first. Events are cleared just before the step whose events
 * are counted, because the setup can send some of its own.
 */
#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteFrameAnimation.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/ui/boosts/BoostPagesFixture.h"
#include "ui/boosts/PageDouble.h"
#include "ui/boosts/PageSecretary.h"
#include "ui/boosts/Panel_right.h"
#include "ui/boosts/button_ab.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct BoostCountersTest : BoostPagesFixture {
    Panel_right* panel = nullptr;

    // The base setup must come first, since the panel exists once the game has started. A fatal
    // failure in SetUp keeps gtest from running the test body, so the tests use panel without
    // checking it.
    void SetUp() override {
        BoostPagesFixture::SetUp();
        panel = game.world.GetWorld().FindObjectOfType<Panel_right>();
        ASSERT_NE(panel, nullptr) << "the main screen carries the boost panel";
        game.events.Clear();
    }
    // One frame of `seconds` real seconds.
    void Frame(double seconds) { game.world.GetWorld().Frame(seconds); }
    // Compares whole names, so counting "4" does not pick up "4_1".
    int Count(const std::string& event) const {
        const auto& sent = game.events.Events();
        return static_cast<int>(std::count(sent.begin(), sent.end(), event));
    }
};

} // namespace

// The cases run in order on one game, as a player would unlock the factories. The last number is
// the alpha expected of the strip behind the buttons: 0 with no button shown, 0.5 otherwise.
TEST_F(BoostCountersTest, TheButtonsComeWithTheSecondAndThirdFactory) {
    struct Case {
        int factory;
        bool secretary, doubleProfit;
        float strip;
    };
    const auto bottom = [](const engine::GameObject& object) {
        return engine::RectTransform::Of(object)->WorldCorners()[0].y;
    };
    for (const Case& c : {Case{1, false, false, 0}, Case{2, true, false, 0.5f}, Case{3, true, true, 0.5f}}) {
        SCOPED_TRACE(c.factory);
        game.bus.Broadcast(ObserverConfig::factory_unlock, c.factory);
        EXPECT_EQ(panel->btn_mishu->GetGameObject().ActiveSelf(), c.secretary);
        EXPECT_EQ(panel->btn_double->GetGameObject().ActiveSelf(), c.doubleProfit);
        EXPECT_FLOAT_EQ(panel->img_bg->GetColor().a, c.strip);
        // With the first factory no button is shown, so there is nothing to measure the strip
        // against.
        if (!c.secretary) continue;
        // The strip holds the buttons shown and ends below the last of them, with no empty room for a hidden one.
        engine::UiLayoutSystem::LayoutAll(game.world.GetWorld());
        // The lowest visible button: the secretary's at factory 2, the double profit one at
        // factory 3.
        const engine::GameObject& last = (c.doubleProfit ? panel->btn_double : panel->btn_mishu)->GetGameObject();
        const float room = bottom(last) - bottom(panel->img_bg->GetGameObject());
        EXPECT_GT(room, 0);
        // The margin below the last button must be under a fifth of its height: for a button 100
        // high, more than 0 and less than 20.
        EXPECT_LT(room, 0.2f * engine::RectTransform::Of(last)->GetRect().height);
    }
}

TEST_F(BoostCountersTest, EachFullRealSecondTakesOneSecondOffEachRunningBoost) {
    scene->SetDoubleTime(10);
    scene->SetMishuTime(5);
    // Drops any part of a second gathered during setup, so that the sums below start from zero.
    panel->time = 0;
    // 2.5 s passes the one second mark once: 10 becomes 9 and 5 becomes 4. The other 1.5 s is not
    // carried over, or the next 0.6 s would take another second.
    Frame(2.5);
    EXPECT_EQ(scene->DoubleTime(), 9) << "a long frame still takes one second";
    EXPECT_EQ(scene->MishuTime(), 4);
    Frame(0.6);
    EXPECT_EQ(scene->DoubleTime(), 9) << "what was over the second is dropped";
    game.world.GetWorld().GetTime().SetTimeScale(2);
    // The counter stands at 0.6, so this frame brings it to 1.1 and takes one second, and the next
    // one leaves it at 0.5. Counted in scaled time, each frame would add 1 and two seconds would
    // go.
    Frame(0.5);
    Frame(0.5);
    EXPECT_EQ(scene->DoubleTime(), 8) << "the count is real time, whatever the speed";
    EXPECT_EQ(panel->text_double->GetText(), "00:00:08");
}

TEST_F(BoostCountersTest, TheLastSecondEndsTheBoostAndShowsItsBadge) {
    scene->SetDoubleTime(1);
    scene->SetMishuTime(1);
    // Clears after the times are set, so only what the countdown sends is counted.
    game.events.Clear();
    panel->time = 0;
    Frame(1);
    EXPECT_EQ(scene->DoubleTime(), 0);
    EXPECT_EQ(scene->MishuTime(), 0);
    EXPECT_EQ(Count("4"), 1);
    EXPECT_EQ(Count("4_1"), 1);
    EXPECT_EQ(panel->text_double->GetText(), "");
    EXPECT_EQ(panel->text_mishu->GetText(), "");
    EXPECT_TRUE(panel->img_tip_double->ActiveSelf());
    EXPECT_TRUE(panel->img_tip_mishu->ActiveSelf());
    // Both boosts are already at zero, so another full second must not end them again.
    Frame(1);
    EXPECT_EQ(Count("4"), 1) << "an idle boost sends nothing more";
}

TEST_F(BoostCountersTest, AnAdvertAddsFifteenMinutesToARunningBoostWithoutANewStart) {
    scene->SetDoubleTime(100);
    game.events.Clear();
    auto* page = &Show<PageDouble>(PageConfig::PageDouble);
    EXPECT_EQ(page->text_btn->GetText(), "+15分钟");
    page->OnClick_open();
    WatchAdvert();
    // Calls the reward handler again after the advert has already paid. A second payment would
    // give 1900 instead of 100 + 900 = 1000.
    page->onSuccess();
    EXPECT_EQ(scene->DoubleTime(), 1000);
    // The boost was already running, so "3" is not sent; the added time is told by "5".
    EXPECT_EQ(Count("3"), 0);
    EXPECT_EQ(Count("5"), 1);
    EXPECT_TRUE(page->IsClose);
}

TEST_F(BoostCountersTest, EngagingTheSecretaryStartsHerOnceAndTellsTheQuest) {
    scene->SetMishuTime(0);
    std::vector<int> quests;
    auto told =
        game.bus.AddListener(ObserverConfig::mainLine_notice_over, [&](const int& id) { quests.push_back(id); });
    game.events.Clear();
    auto* page = &Show<PageSecretary>(PageConfig::PageSecretary);
    EXPECT_EQ(page->text_btn->GetText(), "委托秘书");
    EXPECT_FALSE(page->btn_share->GetGameObject().ActiveSelf());
    page->OnClick_weituo();
    WatchAdvert();
    // The secretary was idle, so the advert's 900 seconds, fifteen minutes, are all she has.
    // Unlike the running boost above, this one does send its start event, "3_1".
    EXPECT_EQ(scene->MishuTime(), 900);
    EXPECT_EQ(Count("3_1"), 1);
    EXPECT_EQ(quests, std::vector<int>{140});
}

TEST_F(BoostCountersTest, AnAdvertButtonShowsItsLoadingLayerUntilAVideoIsReadyAndGreysWhenItCannotBePressed) {
    auto& page = Show<PageDouble>(PageConfig::PageDouble);
    auto* look = page.btn_open->GetGameObject().GetComponent<button_ab>();
    ASSERT_NE(look, nullptr);
    // The button's look follows the advert's state frame by frame, so a frame has to run before it
    // is read.
    game.world.RunFrames(1);
    EXPECT_FALSE(look->layer_loading->ActiveSelf()) << "the first advert was loaded";
    EXPECT_TRUE(look->tv->IsPlaying());

    page.OnClick_open();
    WatchAdvert(); // the close starts the next load
    EXPECT_TRUE(look->layer_loading->ActiveSelf());
    Loaded();
    game.world.RunFrames(1);
    EXPECT_FALSE(look->layer_loading->ActiveSelf());

    // A button that cannot be pressed turns grey, stops its animation and shows no loading layer.
    // Each of these is applied on the next frame.
    page.btn_open->SetInteractable(false);
    game.world.RunFrames(1);
    EXPECT_TRUE(page.btn_open->GetGameObject().GetComponent<engine::Image>()->Gray());
    EXPECT_FALSE(look->tv->IsPlaying());
    EXPECT_FALSE(look->layer_loading->ActiveSelf());
}
