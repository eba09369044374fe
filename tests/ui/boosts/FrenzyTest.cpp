/*
 * Plays the star meter's frenzy from the tap to its end and checks what it pays, what it costs,
 * the speed it sets and the pages it asks for. A test usually fills the meter with Stars, taps
 * with OnClick_begin and lets RunFrenzy step frames until GameManager::IsCrizying drops. The
 * fixture fixes the income at 600 a minute and the length at 30 s, so the bonus comes to 600 * 30
 * / 60 = 300. Several of the values involved are static in GlobalData and GameManager, so a test
 * that loops over cases has to reset them itself.
 */
#include "core/GlobalData.h"
#include "economy/FactoryManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "tests/ui/boosts/BoostPagesFixture.h"
#include "ui/boosts/Panel_star.h"
#include "ui/pages/PageBase.h"
#include "ui/pages/PageConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace {

// Amounts keep about seven significant digits (BigNumber scales in single precision).
constexpr double kCoinRounding = 1e-3;

// Turns an amount into a plain double for comparison with a tolerance: a number of 3 at level 2
// gives 300.
double Value(const BigNumber& amount) {
    return amount.number * std::pow(10.0, amount.level);
}

// The two sets collect the distinct time scales seen while the meter runs and while it does not. A
// set holding a single value shows that no frame of that phase had another speed.
struct FrenzyTest : BoostPagesFixture {
    Panel_star* meter = nullptr;
    FactoryManager* factories = nullptr;
    std::set<double> scalesWhileRunning;
    std::set<double> scalesOtherwise;

    void SetUp() override {
        BoostPagesFixture::SetUp();
        meter = game.world.GetWorld().FindObjectOfType<Panel_star>();
        ASSERT_NE(meter, nullptr) << "the main screen carries the star meter";
        factories = &game.world.GetWorld().CreateGameObject("Economy").AddComponent<FactoryManager>();
        factories->Init();
        factories->SetCoinSpeed(BigNumber(600));
        GlobalData::SetHotSaleTimeSpan(30);
        // The newest factory is also the one shown, and it is below the third, so neither a change
        // of factory nor the reminder comes before the frenzy.
        scene->SetCurFactoryID(1);
        scene->SetCurShowFactoryID(1);
        scene->SetDoubleTime(0);
    }
    // The number is stored before the broadcast, so that listeners who read the scene find the new
    // value.
    void Stars(int stars) {
        scene->SetCurStarNum(stars);
        game.bus.Broadcast(ObserverConfig::star_change);
    }
    double Scale() { return game.world.GetWorld().GetTime().TimeScale(); }
    // Frames of 1/60 s until the frenzy is over (at most a minute), noting the time scale of each.
    void RunFrenzy() {
        // 3600 frames of 1/60 s make the minute; the limit keeps a frenzy that does not end from
        // hanging the test. If none is running, the loop does nothing.
        for (int frame = 0; frame < 3600 && GameManager::IsCrizying; ++frame) {
            game.world.RunFrames(1);
            (meter->IsRunning() ? scalesWhileRunning : scalesOtherwise).insert(Scale());
        }
        // A fatal assertion leaves only this helper; the calling test goes on.
        ASSERT_FALSE(GameManager::IsCrizying);
    }
    int Requests(std::string_view page) {
        const auto names = PageRequestNames();
        return static_cast<int>(std::count(names.begin(), names.end(), page));
    }
};

} // namespace

TEST_F(FrenzyTest, TheBonusIsPaidBitByBitToExactlyItsPriceAtDoubleSpeedOnlyWhileItRuns) {
    Stars(10);
    // Both balances are taken before the tap, since payment runs over many frames and is checked
    // as a difference.
    const BigNumber coins = scene->Coin();
    const BigNumber total = scene->TotalCoin();
    game.events.Clear();
    meter->OnClick_begin();
    EXPECT_TRUE(GameManager::IsCrizying);
    RunFrenzy();
    EXPECT_NEAR(Value(GlobalData::HotSaleCoin), 300, kCoinRounding) << "30 s at 600 a minute";
    EXPECT_EQ(meter->Paid(), GlobalData::HotSaleCoin) << "the last step pays what was left";
    EXPECT_NEAR(Value(scene->Coin()) - Value(coins), Value(GlobalData::HotSaleCoin), kCoinRounding);
    EXPECT_NEAR(Value(scene->TotalCoin()) - Value(total), Value(GlobalData::HotSaleCoin), kCoinRounding);
    const auto& sent = game.events.Events();
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(), [](const std::string& e) { return e.starts_with("coin"); }), 0)
        << "the bonus is added silently";
    // Equality also demands that neither set is empty: the frenzy must have frames at normal speed
    // as well as frames at double speed.
    EXPECT_EQ(scalesWhileRunning, std::set<double>{2});
    EXPECT_EQ(scalesOtherwise, std::set<double>{1});
    EXPECT_EQ(Scale(), 1);
    EXPECT_EQ(Requests(PageConfig::PageHotSale), 1);
}

TEST_F(FrenzyTest, TheFirstFrenzyCostsTenStarsAndTheMeterThenHoldsTwenty) {
    struct Case {
        int stars;
        int left;
        std::string shown;
    };
    for (const Case& c : {Case{10, 0, "0/20"}, Case{14, 4, "4/20"}}) {
        SCOPED_TRACE(c.stars);
        // The frenzy of the first case raises the meter to 20, so the count and the price are put
        // back for the second. There 14 stars less 10 leave 4, shown as "4/20".
        GlobalData::SetCrizyNum(0);
        GlobalData::StarMaxNum = 10;
        Stars(c.stars);
        EXPECT_EQ(meter->text_star_progress->GetText(), "开启热卖");
        meter->OnClick_begin();
        RunFrenzy();
        EXPECT_EQ(scene->CurStarNum(), c.left);
        EXPECT_EQ(GlobalData::StarMaxNum, 20);
        EXPECT_EQ(meter->text_star_progress->GetText(), c.shown);
        ForgetPageRequests();
    }
}

TEST_F(FrenzyTest, AMeterThatIsNotFullOrATapDuringTheFrenzyDoesNothing) {
    Stars(9);
    meter->OnClick_begin();
    EXPECT_FALSE(GameManager::IsCrizying);
    EXPECT_EQ(meter->text_star_progress->GetText(), "9/10");
    // One price of ten leaves 15 of the 25 stars. The frame between the two taps makes sure the
    // second falls within the frenzy.
    Stars(25);
    meter->OnClick_begin();
    game.world.RunFrames(1);
    meter->OnClick_begin();
    RunFrenzy();
    EXPECT_EQ(scene->CurStarNum(), 15) << "one frenzy paid for";
}

TEST_F(FrenzyTest, TheReminderComesOnceFromTheThirdFactoryAndNeverDuringDoubleProfit) {
    struct Case {
        int factory;
        int doubleTime;
        int reminders;
    };
    for (const Case& c : {Case{2, 0, 0}, Case{3, 100, 0}, Case{3, 0, 1}}) {
        // Packs both inputs into one label: factory 3 with 100 s of double profit reads 3100.
        SCOPED_TRACE(c.factory * 1000 + c.doubleTime);
        // The meter remembers that it has reminded, so each case starts with that memory cleared.
        meter->isTipHotSale = false;
        scene->SetCurFactoryID(c.factory);
        scene->SetCurShowFactoryID(c.factory);
        scene->SetDoubleTime(c.doubleTime);
        int reminders = 0;
        // Two taps for each case: where a reminder is due it must come on one of them only, which
        // is why the total expected is 1.
        for (int tap = 0; tap < 2; ++tap) {
            SCOPED_TRACE(tap);
            Stars(20);
            meter->OnClick_begin();
            // A page that was closed earlier may still be found by name, so IsClose is checked as
            // well.
            if (PageBase* reminder = pages->GetPage_name(PageConfig::PageHotSaleRemind);
                reminder && !reminder->IsClose) {
                ++reminders;
                EXPECT_FALSE(GameManager::IsCrizying) << "the frenzy waits for the reminder";
                reminder->Close(true);
            }
            RunFrenzy();
        }
        EXPECT_EQ(reminders, c.reminders);
        ForgetPageRequests();
    }
}

TEST_F(FrenzyTest, WithNoSliderToBringTheNewestFactoryTheFrenzyStartsAtOnce) {
    // The newest factory is 2 while factory 1 is shown. The tap must still lead to a full frenzy
    // with the usual bonus of 300.
    scene->SetCurFactoryID(2);
    scene->SetCurShowFactoryID(1);
    Stars(10);
    meter->OnClick_begin();
    RunFrenzy();
    EXPECT_NEAR(Value(GlobalData::HotSaleCoin), 300, kCoinRounding);
}

TEST_F(FrenzyTest, AMeterGoneMidFrenzyPutsTheSpeedBack) {
    Stars(10);
    meter->OnClick_begin();
    // The double speed begins some frames after the tap, so the test waits for it, for ten seconds
    // at most.
    for (int frame = 0; frame < 600 && !meter->IsRunning(); ++frame)
        game.world.RunFrames(1);
    ASSERT_TRUE(meter->IsRunning());
    EXPECT_EQ(Scale(), 2);
    // The meter is destroyed while it holds the world at double speed. From here the pointer is
    // dead, so the checks read only the world and GameManager.
    game.world.GetWorld().DestroyImmediate(meter->GetGameObject());
    EXPECT_EQ(Scale(), 1);
    EXPECT_FALSE(GameManager::IsCrizying);
}
