// A won business war and the wealth ladder, in the whole game over one save: an advert watched after the contest's
// hour still raises its rate, which the settlement pays; the result page names the rival's loss, and the ladder goes
// on showing his wealth as it stood, after the win and after a restart. The loss is the result page's own figure;
// nothing stores a lower wealth for him.
#include "core/GlobalData.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/PageRank.h"
#include "progression/PageRankBuyRemind.h"
#include "progression/RankItem.h"
#include "progression/RankManager.h"
#include "progression/RankTable.h"
#include "sidegames/Battle3Page.h"
#include "sidegames/Battle4Page.h"
#include "sidegames/BattleManager.h"
#include "sidegames/GameText.h"
#include "tests/support/GameSession.h"
#include "tests/support/ScreenTap.h"
#include "tests/support/TempFolder.h"
#include "ui/pages/Menu_button.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageMain.h"
#include "ui/pages/PageManager.h"
#include "ui/pages/Panel_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

constexpr int kRival = 3;

// A player at factory 4, past the tutorial, today's sign-in taken and the last title reached, whose contest against
// rival 3 has run its hour at +30 %.
GameSession::Options AWarWonAtTheFourthFactory() {
    GameSession::Options options = GameSession::Options()
                                       .StartingAt({2024, 3, 15, 10, 0, 0})
                                       .WithSettings({{"sim", {{"ads", "success"}, {"adDelaySeconds", 1}}}})
                                       .Stored("KELMAR2_guideStep", 11)
                                       .Stored("KELMAR2_isReceiveDailyLoginReward", 1)
                                       .Stored("KELMAR2_curTitleID_0", 21)
                                       .OpenedUpTo(4)
                                       .Stored("KELMAR2_Coin_0", "5|9")
                                       .Stored("km2_Battles", R"({"datas":[{"BattleId":1,"RankId":3,"BattleState":1},)"
                                                              R"({"BattleId":2,"RankId":5,"BattleState":0},)"
                                                              R"({"BattleId":3,"RankId":7,"BattleState":0}]})")
                                       .Stored("km2_curBattleIndex", 0)
                                       .Stored("km2_Battle_countDown", 0)
                                       .Stored("km2_Battle_progress", "x");
    options.stored.push_back([](engine::PrefsStore& store) { store.SetFloat("km2_Battle_income", 30.0f); });
    return options;
}

template <class Page> Page* Shown(std::string_view name) {
    auto* page = dynamic_cast<Page*>(PageManager::Instance()->GetPage(name));
    return page && page->IsShown() ? page : nullptr;
}

class Player {
public:
    explicit Player(GameSession& session) : session(session) {}

    // A tip sliding over the button goes in a few seconds; the player waits for it.
    void Tap(const engine::Graphic& graphic, const std::string& what) {
        std::string blocker;
        for (int tries = 0; tries < 5; ++tries) {
            blocker = testing_support::TapOn(session.GetWorld(), graphic, [this] { session.Play(0.1); });
            if (blocker.empty()) break;
            session.Play(2);
        }
        EXPECT_EQ(blocker, "") << what;
        session.Play(1);
    }
    void Tap(const engine::Button* button, const std::string& what) {
        ASSERT_TRUE(button && button->TargetGraphic()) << what;
        Tap(*button->TargetGraphic(), what);
    }

    // The rival's wealth as his row of the ladder page shows it. The page is opened from the main screen, or from
    // the secretary's reminder of a rival just overtaken when that is up, and closed.
    std::string LadderShows(int rivalId) {
        const PageMain* main = PageMain::Instance.Get();
        EXPECT_TRUE(main && main->btn_rank);
        if (!main || !main->btn_rank) return "";
        if (const auto* reminder = Shown<PageRankBuyRemind>(PageConfig::PageRankBuyRemind))
            Tap(reminder->btn_goRank.Get(), "the reminder's ladder button");
        else
            Tap(main->btn_rank->GetComponentInChildren<engine::Button>(), "ladder button");
        PageRank* ladder = PageRank::Instance.Get();
        EXPECT_TRUE(ladder && ladder->IsShown());
        if (!ladder || !ladder->IsShown()) return "";
        const std::string name = RankTable::Instance().GetRankInfo(rivalId)->name;
        const auto row = std::ranges::find_if(ladder->rankItems, [&](const auto& item) {
            return item && item->GetGameObject().ActiveSelf() && item->text_name->GetText() == name;
        });
        EXPECT_NE(row, ladder->rankItems.end()) << name;
        const std::string shown = row == ladder->rankItems.end() ? "" : (*row)->text_num->GetText();
        Tap(ladder->btn_close.Get(), "ladder close");
        return shown;
    }

    void OpenTheWar() {
        const Panel_menu* menu = session.GetWorld().FindObjectOfType<Panel_menu>();
        ASSERT_NE(menu, nullptr);
        const auto entry = std::ranges::find_if(menu->menuBtnList, [](const engine::Ref<Menu_button>& button) {
            return button && button->btnType == emMenuButtonType::busnessWar;
        });
        ASSERT_NE(entry, menu->menuBtnList.end());
        Tap((*entry)->btn.Get(), "war button");
    }

private:
    GameSession& session;
};

} // namespace

TEST(BusinessWarLadder, AWarWonAfterALateAdvertPaysItsRateAndLeavesTheRivalsWealthOnTheLadderAcrossARestart) {
    const testing_support::TempFolder folder;
    const auto save = folder / "prefs.sqlite";
    std::string before;
    BigNumber wealth;
    {
        GameSession game(AWarWonAtTheFourthFactory().SavedAt(save));
        game.PlayToMainScene(3000);
        ASSERT_EQ(game.ActiveScene(), "MainScene");
        game.Play(1);
        Player player(game);
        wealth = RankManager::Instance()->GetRankData_id(kRival)->CoinNum();
        before = player.LadderShows(kRival);
        ASSERT_NE(before, "");

        player.OpenTheWar();
        Battle3Page* contest = Shown<Battle3Page>(PageConfig::PAGE_BATTLE_3);
        ASSERT_NE(contest, nullptr);
        // The hour is over; the advert's 20 points are still taken until the contest is settled.
        player.Tap(contest->btn_viewVideo.Get(), "the contest's advert button");
        game.Play(3);
        EXPECT_FLOAT_EQ(GlobalData::CurBattleSaveNewData().Income(), 50.0f);
        player.Tap(contest->layer_3_btn_viewResult.Get(), "the contest's result button");
        game.Play(3);
        Battle4Page* result = Shown<Battle4Page>(PageConfig::PAGE_BATTLE_4);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(GlobalData::TotalBattleNum(), 1) << "the war was settled";
        EXPECT_EQ(result->layer_4_text_get_coin->GetText(), BigNumber(5e8).ToString()) << "at the raised rate";
        EXPECT_NE(result->Text_rank_coin->GetText(), "") << "the page names the rival's loss";
        player.Tap(result->btn_ok.Get(), "the result's confirm button");

        EXPECT_EQ(RankManager::Instance()->GetRankData_id(kRival)->CoinNum(), wealth);
        EXPECT_EQ(player.LadderShows(kRival), before) << "after the win";
    }
    GameSession restarted(GameSession::Options().SavedAt(save).StartingAt({2024, 3, 15, 10, 5, 0}));
    restarted.PlayToMainScene(3000);
    ASSERT_EQ(restarted.ActiveScene(), "MainScene");
    restarted.Play(1);
    EXPECT_EQ(GlobalData::TotalBattleNum(), 1);
    EXPECT_EQ(RankManager::Instance()->GetRankData_id(kRival)->CoinNum(), wealth);
    EXPECT_EQ(Player(restarted).LadderShows(kRival), before) << "after a restart";
}

// The device's language, as the start-up reads it from the locale, picks the rival's closing line on the result page
// (any Chinese the Chinese lines, English for a language without lines of its own), and an English device has a blank
// before the rate's label on the contest page.
TEST(BusinessWarLadder, TheRivalsClosingLineAndTheRateLabelFollowTheDevicesLanguage) {
    struct Case {
        const char* locale;
        float income;
        const GameText::Lines& lines;
        bool blank;
    };
    const Case cases[] = {
        {"zh_CN.UTF-8", 30, GameText::talks_win_cn, false},   {"zh_TW.UTF-8", -20, GameText::talks_fail_cn, false},
        {"Chinese", 30, GameText::talks_win_cn, false},       {"pt_BR.UTF-8", 30, GameText::talks_win_po, false},
        {"es_ES.UTF-8", -20, GameText::talks_fail_sp, false}, {"vi_VN.UTF-8", 30, GameText::talks_win_vi, false},
        {"en_GB.UTF-8", -20, GameText::talks_fail_en, true},  {"fr_FR.UTF-8", 30, GameText::talks_win_en, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        GameSession::Options options = AWarWonAtTheFourthFactory().WithSettings({{"language", c.locale}});
        const float income = c.income;
        options.stored.push_back([income](engine::PrefsStore& store) { store.SetFloat("km2_Battle_income", income); });
        GameSession game(options);
        game.PlayToMainScene(3000);
        ASSERT_EQ(game.ActiveScene(), "MainScene");
        game.Play(1);
        Player player(game);
        player.OpenTheWar();
        Battle3Page* contest = Shown<Battle3Page>(PageConfig::PAGE_BATTLE_3);
        ASSERT_NE(contest, nullptr);
        const std::string label = contest->Text_income->GetText();
        const std::string option = BattleManager::Instance()->GetCurSelectBattleName();
        EXPECT_TRUE(label.starts_with(option + (c.blank ? " " : "") + "盈利率<color=")) << label;
        player.Tap(contest->layer_3_btn_viewResult.Get(), "the contest's result button");
        Battle4Page* result = Shown<Battle4Page>(PageConfig::PAGE_BATTLE_4);
        ASSERT_NE(result, nullptr);
        const std::string line = result->Text_talk->GetText();
        EXPECT_NE(std::ranges::find(c.lines, line), c.lines.end()) << line;
    }
}
