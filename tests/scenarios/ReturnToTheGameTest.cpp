#include "core/GameManager.h"
#include "core/GeneralUtils.h"
#include "core/GlobalConfig.h"
#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "economy/FactoryManager.h"
#include "economy/FactoryUnitManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/support/GameSession.h"
#include "tests/support/ScreenTap.h"
#include "tests/support/TempFolder.h"
#include "ui/boosts/PageOfflineProfit.h"
#include "ui/boosts/Panel_right.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <variant>

namespace {

constexpr int kTutorialOver = 11;

// The first unit of the first factory earns, so the factories price an absence above zero.
FactoryManager& EarningFactories() {
    FactoryUnitManager* units = FactoryUnitManager::Instance();
    FactoryManager* factories = FactoryManager::Instance();
    EXPECT_TRUE(units && factories && !units->UnitList.empty());
    units->UnitList.front().SetLevel(5);
    units->UnitList.front().SetIsUnlock(true);
    factories->CountMinuteProfit();
    EXPECT_GT(factories->GetOfflineProfit(1, 0), BigNumber());
    return *factories;
}

std::vector<PageRequest> OfflinePages() {
    std::vector<PageRequest> found;
    for (const auto& request : PageRequests())
        if (request.name == PageConfig::PageOfflineProfit) found.push_back(request);
    return found;
}

} // namespace

TEST(ReturnToTheGame, TheTimeAwayPaysAtOnceOrIsOfferedUnderTheCap) {
    struct Case {
        const char* what;
        int guideStep;
        std::int64_t away;
        int doubleTime;
        int mishuTime;
        enum { Nothing, AtOnce, Offered } paid;
        int pricedSeconds; // what the factories price: s and its double-profit part ds
        int pricedDouble;
        int doubleTimeAfter;
        int mishuTimeAfter;
    };
    const Case cases[] = {
        {"250 s, paid at once", kTutorialOver, 250, 0, 0, Case::AtOnce, 250, 0, 0, 0},
        {"300 s, still at once", kTutorialOver, 300, 0, 0, Case::AtOnce, 300, 0, 0, 0},
        {"10 h under the 180-minute cap", kTutorialOver, 36000, 0, 40000, Case::Offered, 10800, 0, 0, 4000},
        {"double profit ends while away", kTutorialOver, 20000, 3600, 0, Case::Offered, 10800, 3600, 0, 0},
        {"double profit outlasting the cap counts whole", kTutorialOver, 20000, 15000, 0, Case::Offered, 10800, 15000,
         0, 0},
        {"clock set back", kTutorialOver, -3600, 5000, 5000, Case::Nothing, 0, 0, 5000, 5000},
        {"in the tutorial, 250 s at once", 0, 250, 0, 0, Case::AtOnce, 250, 0, 0, 0},
        {"in the tutorial, 10 h pays nothing", 0, 36000, 0, 0, Case::Nothing, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameSession game(GameSession::Options().Stored("KELMAR2_guideStep", c.guideStep));
        game.PlayToMainScene();
        ASSERT_EQ(game.ActiveScene(), "MainScene");
        FactoryManager& factories = EarningFactories();
        GameSceneData& scene = GlobalData::GameSceneData_main;
        scene.SetDoubleTime(c.doubleTime);
        scene.SetMishuTime(c.mishuTime);
        const BigNumber coins = scene.Coin();
        const BigNumber total = scene.TotalCoin();

        game.Away(c.away);

        const BigNumber priced = factories.GetOfflineProfit(c.pricedSeconds, c.pricedDouble);
        const BigNumber paid = c.paid == Case::AtOnce ? priced : BigNumber();
        EXPECT_EQ(scene.Coin(), coins + paid);
        EXPECT_EQ(scene.TotalCoin(), total + paid);
        const auto pages = OfflinePages();
        ASSERT_EQ(pages.size(), c.paid == Case::Offered ? 1u : 0u);
        if (c.paid == Case::Offered) {
            ASSERT_EQ(pages[0].args.size(), 2u);
            EXPECT_EQ(std::get<BigNumber>(pages[0].args[0]), priced);
            EXPECT_EQ(std::get<int>(pages[0].args[1]), c.pricedSeconds);
        }
        EXPECT_EQ(scene.DoubleTime(), c.doubleTimeAfter);
        EXPECT_EQ(scene.MishuTime(), c.mishuTimeAfter);
        ASSERT_NE(GameManager::Instance(), nullptr);
        EXPECT_TRUE(GameManager::Instance()->IsHandleOffline);
    }
}

// The cap bounds the ordinary income, not the double profit's: 15000 s of it left and 20000 s away under the
// 180-minute cap offer the income of 10800 s and of 15000 s, 2.39 times what the same return offers once the double
// profit is spent. The claim pays it once, and the next return has no double share left to offer.
TEST(ReturnToTheGame, DoubleProfitOutlastingTheCapIsOfferedWholeAndPaidOnce) {
    GameSession game(GameSession::Options().Stored("KELMAR2_guideStep", kTutorialOver));
    game.PlayToMainScene();
    EarningFactories();
    GameSceneData& scene = GlobalData::GameSceneData_main;
    const auto offerAfterAway = [&] {
        ForgetPageRequests();
        game.Away(20000);
        PageOfflineProfit* page = game.UntilShown<PageOfflineProfit>(300);
        EXPECT_EQ(OfflinePages().size(), 1u);
        return page;
    };
    scene.SetDoubleTime(15000);

    PageOfflineProfit* page = offerAfterAway();
    ASSERT_TRUE(page && page->btn_receive);
    const BigNumber withDouble = page->offline_income;
    const BigNumber before = scene.Coin();
    EXPECT_EQ(testing_support::TapOn(game.GetWorld(), *page->btn_receive->TargetGraphic(), [&] { game.Play(0.1); }),
              "");
    EXPECT_EQ(scene.Coin(), before + withDouble);
    EXPECT_EQ(GlobalData::OfflineOwed(), BigNumber::Zero);
    EXPECT_EQ(scene.DoubleTime(), 0);

    page = offerAfterAway();
    ASSERT_TRUE(page);
    const BigNumber withoutDouble = page->offline_income;
    const BigNumber ratio = withDouble / withoutDouble;
    const double times = ratio.number * std::pow(10.0, ratio.level);
    EXPECT_NEAR(times, 25800.0 / 10800.0, 1e-9);
    EXPECT_EQ(fmt::format("{:.2f}", times), "2.39");
}

// A cap of 35791395 minutes or more once wrapped below zero as seconds, and then paid ten years. The cap is whatever
// the shop sold, however large: it is counted in a width that cannot wrap, so ten years away under the largest cap
// are priced at ten years.
TEST(ReturnToTheGame, ALongAbsenceUnderTheLargestCapIsPricedInFullWithoutWrapping) {
    GameSession game(GameSession::Options()
                         .Stored("KELMAR2_guideStep", kTutorialOver)
                         .Stored("KELMAR2_offlineProfitTime", std::numeric_limits<int>::max()));
    game.PlayToMainScene();
    FactoryManager& factories = EarningFactories();
    constexpr int kTenYears = 10 * 365 * 24 * 3600;

    game.Away(kTenYears);

    const auto pages = OfflinePages();
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].args.size(), 2u);
    EXPECT_EQ(std::get<int>(pages[0].args[1]), kTenYears);
    EXPECT_EQ(std::get<BigNumber>(pages[0].args[0]), factories.GetOfflineProfit(kTenYears, 0));
}

// The clock resets the day at midnight while the game is played; a return later that day is the same day.
TEST(ReturnToTheGame, AStayAcrossMidnightAndAReturnTheSameDayResetTheDayOnce) {
    GameSession game(GameSession::Options()
                         .StartingAt(*engine::LocalDateTime::Parse("2024/03/15 23:59:00"))
                         .Stored("KELMAR2_guideStep", kTutorialOver));
    int newDays = 0;
    Subscription counting =
        ObserverManager::Instance()->AddListener(ObserverConfig::online_cross_daily, [&] { ++newDays; });
    game.PlayToMainScene();
    game.Play(120);
    ASSERT_EQ(game.Clock().Now().day, 16);
    ASSERT_EQ(newDays, 1);
    // Played after midnight: today's sign-in taken, tasks under way.
    GlobalData::SetIsReceiveDailyLoginReward(true);
    GlobalData::GameSceneData_main.SetDailyTaskNum(3);

    game.Away(300);
    game.Play(30);

    EXPECT_TRUE(GlobalData::IsReceiveDailyLoginReward());
    EXPECT_EQ(GlobalData::GameSceneData_main.DailyTaskNum(), 3);
    EXPECT_EQ(newDays, 1);
}

// In the tutorial the clock never runs, so only the return can see that the stay began the day before.
TEST(ReturnToTheGame, ATutorialStayAcrossMidnightIsResetOnTheReturn) {
    GameSession game(GameSession::Options().StartingAt(*engine::LocalDateTime::Parse("2024/03/15 23:59:00")));
    game.PlayToMainScene();
    GlobalData::SetIsReceiveDailyLoginReward(true);
    GlobalData::GameSceneData_main.SetDailyTaskNum(3);
    game.Clock().Advance(120);

    game.Away(300);

    EXPECT_FALSE(GlobalData::IsReceiveDailyLoginReward());
    EXPECT_EQ(GlobalData::GameSceneData_main.DailyTaskNum(), 0);
}

// A new start counts the time since the last run: the day check before the load, the income offer on entry.
TEST(ReturnToTheGame, ANewStartAfterAQuitOffersTheTimeSinceAndResetsAnotherDay) {
    testing_support::TempFolder folder;
    const auto evening = *engine::LocalDateTime::Parse("2024/03/15 23:50:00");
    BigNumber coinsAtQuit;
    {
        GameSession first(GameSession::Options()
                              .StartingAt(evening)
                              .SavedAt(folder / "prefs.sqlite")
                              .Stored("KELMAR2_guideStep", kTutorialOver));
        first.PlayToMainScene();
        EarningFactories();
        GlobalData::SetIsReceiveDailyLoginReward(true);
        coinsAtQuit = GlobalData::GameSceneData_main.Coin();
    }
    GameSession second(GameSession::Options().StartingAt(evening.AddSeconds(600)).SavedAt(folder / "prefs.sqlite"));
    second.Boot();
    ASSERT_TRUE(second.RunUntil([&] { return second.Loading()->CanBegin(); }, 600));
    EXPECT_TRUE(GlobalData::IsReceiveDailyLoginReward()); // read as stored; the day is checked at the tap
    EXPECT_EQ(testing_support::TapOn(second.GetWorld(), *second.Loading()->btn_begin->TargetGraphic(),
                                     [&] { second.Play(0.1); }),
              "");
    EXPECT_FALSE(GlobalData::IsReceiveDailyLoginReward()); // another day, before the scene loads
    ASSERT_TRUE(second.RunUntil([&] { return second.ActiveScene() == "MainScene"; }, 600));
    const int away = static_cast<int>(engine::LocalDateTime::SecondsBetween(
        *engine::LocalDateTime::Parse(GlobalData::GameSceneData_main.LeaveGameSceneTime()),
        *engine::LocalDateTime::Parse(GlobalData::GameSceneData_main.StartGameSceneTime())));
    EXPECT_GE(away, 600);
    const auto pages = OfflinePages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(std::get<int>(pages[0].args[1]), away);
    EXPECT_EQ(GlobalData::GameSceneData_main.Coin(), coinsAtQuit);
}

// The clock ran before the player left, so its next check sees the new day: the return leaves the day to it.
TEST(ReturnToTheGame, AReturnOnALaterDayAfterTheClockRanResetsTheDayOnceAndKeepsANewUser) {
    GameSession game(GameSession::Options()
                         .StartingAt(*engine::LocalDateTime::Parse("2024/03/15 20:00:00"))
                         .Stored("KELMAR2_guideStep", kTutorialOver));
    game.PlayToMainScene();
    game.Play(30);
    ASSERT_TRUE(GameManager::Instance()->ClockRan());
    ASSERT_TRUE(GlobalData::IsNewUser());
    GlobalData::SetIsReceiveDailyLoginReward(true);
    int dayPasses = 0;
    int newDays = 0;
    const engine::Connection counting = GameManager::OnDayPass.Connect([&] { ++dayPasses; });
    Subscription announced =
        ObserverManager::Instance()->AddListener(ObserverConfig::online_cross_daily, [&] { ++newDays; });

    game.Away(24 * 3600);
    game.Play(30);

    EXPECT_FALSE(GlobalData::IsReceiveDailyLoginReward());
    EXPECT_EQ(dayPasses, 1);
    EXPECT_EQ(newDays, 1);
    EXPECT_TRUE(GlobalData::IsNewUser());
}

// The secretary engaged before a quit is still at work after the next start: her button is there, counting down
// what the time away left of her.
TEST(ReturnToTheGame, ANewStartShowsTheSecretaryStillAtWorkWithTheTimeLeft) {
    testing_support::TempFolder folder;
    const auto noon = *engine::LocalDateTime::Parse("2024/03/15 12:00:00");
    const auto options = [&](const engine::LocalDateTime& at) {
        return GameSession::Options()
            .StartingAt(at)
            .SavedAt(folder / "prefs.sqlite")
            .Stored("KELMAR2_guideStep", kTutorialOver)
            .Stored("KELMAR2_isReceiveDailyLoginReward", 1)
            .Stored("KELMAR2_FactoryData_isUnlock_2_0", 1)
            .Stored("KELMAR2_curFactoryID_0", 2);
    };
    {
        GameSession first(options(noon));
        first.PlayToMainScene();
        GlobalData::GameSceneData_main.SetMishuTime(900);
    }
    GameSession second(options(noon.AddSeconds(300)));
    second.PlayToMainScene();
    second.Play(1);
    const auto* panel = second.GetWorld().FindObjectOfType<Panel_right>();
    ASSERT_NE(panel, nullptr);
    const int left = GlobalData::GameSceneData_main.MishuTime();
    EXPECT_GT(left, 500);
    EXPECT_LT(left, 600);
    EXPECT_TRUE(panel->btn_mishu->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(panel->text_mishu->GetText(), GeneralUtils::GetTimeString(left));
}
