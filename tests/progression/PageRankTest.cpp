/*
 * Drives the rank page, its buy-out and the reminder, then reads back widgets, coins and messages.
 * Most tests build a Ladder, which puts the player at 300 lifetime coins among the given rivals
 * and logs bus messages; Open then shows the page over it. A buy-out runs from unfolding a row
 * with OnClickJia to OcClickSale, which closes the page, and on to the result page once the stamp
 * has ended. One test plays a session on the shipped ladder instead, to check the scrolling.
 */
#include "progression/PageRank.h"

#include "core/GeneralUtils.h"
#include "core/ObserverConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/EAchievementType.h"
#include "progression/EnGuideStage.h"
#include "progression/PageRankBuy.h"
#include "progression/PageRankBuyRemind.h"
#include "progression/RankItem.h"
#include "tests/progression/ProgressionFixture.h"
#include "tests/support/GameSession.h"
#include "tests/support/ScreenTap.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// The fixture's ladder with the rivals' lines; at 300 lifetime coins the player is third, 丙 fourth and 丁 fifth.
constexpr const char* kRivals = R"({"itemList": [
    {"id": 1, "name": "甲", "num": "1000", "price": "300", "asset": "甲厂", "speak1": "甲一", "speak2": "甲二", "speak3": "甲三"},
    {"id": 2, "name": "乙", "num": "500", "price": "150", "asset": "乙厂", "speak1": "乙一", "speak2": "乙二", "speak3": "乙三"},
    {"id": 3, "name": "丙", "num": "200", "price": "1b", "asset": "丙厂", "speak1": "丙一", "speak2": "丙二", "speak3": "丙三"},
    {"id": 4, "name": "丁", "num": "100", "price": "20", "asset": "丁厂", "speak1": "丁一", "speak2": "丁二", "speak3": "丁三"}]})";

// The listeners capture this, so a Ladder must stay where it was built. Members die in reverse
// order, so the subscriptions go before the fixture whose bus they listen to.
struct Ladder {
    explicit Ladder(const char* rows = kRivals) : f(nullptr, rows) {
        f.ranks->Init();
        f.SetTotal("300");
        // Each listener writes a short tag to heard, so a test can compare which messages came and
        // in what order: achi_check with kind 27 reads 34:27.
        listeners.push_back(f.game.bus.AddListener(ObserverConfig::achi_check, [this](const EAchievementType& kind) {
            heard.push_back("34:" + std::to_string(static_cast<int>(kind)));
        }));
        listeners.push_back(
            f.game.bus.AddListener(ObserverConfig::rank_sale_effect_over, [this] { heard.emplace_back("39_1"); }));
        listeners.push_back(f.game.bus.AddListener(ObserverConfig::check_guide, [this](const EnGuideInStep& step) {
            heard.push_back("8:" + std::to_string(static_cast<int>(step)));
        }));
    }
    PageRank& Open() {
        auto* page = dynamic_cast<PageRank*>(f.pages->ShowPage_noPool(PageConfig::PageRank));
        EXPECT_NE(page, nullptr);
        return *page;
    }
    // Null when the page is not there yet or is of another type, which lets a test check that a
    // page has not opened.
    template <class T> T* Page(std::string_view name) { return dynamic_cast<T*>(f.pages->GetPage_name(name)); }

    ProgressionFixture f;
    std::vector<Subscription> listeners;
    std::vector<std::string> heard;
};

// Asks about the hierarchy and not the part's own flag, so a part under a hidden parent counts as
// hidden; a null part does too.
bool Shown(const engine::GameObject* part) {
    return part && part->ActiveInHierarchy();
}

} // namespace

// 1000 and 500 stand above the player's 300, 200 and 100 below, so the player is third. The total
// then drops to 150, between 200 and 100, and the page must move the player to fourth without
// being opened again.
TEST(PageRank, RowsShowTheLadderWithThePlayersOwnRowAndPlace) {
    Ladder l;
    PageRank& page = l.Open();
    // The page holds all its rows though five places are taken; the spare ones are hidden.
    ASSERT_EQ(page.rankItems.size(), 21u);
    const std::vector<std::string> names{"甲", "乙", GlobalData::Nickname(), "丙", "丁"};
    for (int place = 1; place <= 5; ++place) {
        SCOPED_TRACE(place);
        const RankItem& row = *page.GetRankItem(place);
        EXPECT_TRUE(row.GetGameObject().ActiveSelf());
        EXPECT_EQ(row.text_name->GetText(), names[place - 1]);
        EXPECT_EQ(row.isSelf, place == 3);
        EXPECT_EQ(Shown(&row.btn_sub->GetGameObject()), place != 3) << "the player's row has no detail";
    }
    EXPECT_EQ(page.GetRankItem(3)->text_num->GetText(), "300");
    EXPECT_FALSE(page.GetRankItem(6)->GetGameObject().ActiveSelf()) << "a place with nobody hides its row";
    // Looked up by rival id and not by place: id 4 stands fifth because the player sits between
    // the second and third rivals.
    EXPECT_EQ(page.GetRankItem_id(4), page.GetRankItem(5));
    EXPECT_TRUE(Shown(&page.img_my_rank->GetGameObject())) << "third place shows its medal";
    EXPECT_EQ(page.text_my_rank->GetText(), "");
    l.f.SetTotal("150");
    EXPECT_EQ(page.GetRankItem(4)->text_name->GetText(), GlobalData::Nickname()) << "the page follows the ladder";
    EXPECT_EQ(page.GetRankItem(3)->text_name->GetText(), "丙");
    EXPECT_FALSE(Shown(&page.img_my_rank->GetGameObject()));
    EXPECT_EQ(page.text_my_rank->GetText(), "4");
}

// The buy-out from a rival's detail panel: what the panel shows, and what a tap on the acquire button does.
TEST(PageRank, TheBuyOutPaysOnlyForAnUnboughtRivalBelowThePlayerWithinReach) {
    // coins is the balance to spend; it leaves the 300 lifetime coins, and so the places, alone.
    // enabled is whether the acquire button takes taps, dot whether the row shows its red dot,
    // talk the line the rival says.
    struct Case {
        const char* name;
        int place;
        int coins;
        bool boughtBefore;
        bool enabled;
        bool dot;
        const char* talk;
        int coinsAfter;
    };
    // 丁 costs 20, so 1000 becomes 980, while 10 is too little yet keeps the dot. 乙 costs 150, so
    // with 100000 at hand it is the place above the player that blocks the sale.
    const Case cases[] = {
        {"affordable", 5, 1000, false, true, true, "丁一", 980},
        {"unaffordable", 5, 10, false, false, true, "丁一", 10},
        {"already bought", 5, 1000, true, false, false, "丁二", 1000},
        {"rival above the player", 2, 100000, false, false, false, "乙一", 100000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ladder l;
        l.f.Scene().SetCoin(BigNumber(c.coins));
        if (c.boughtBefore) l.f.ranks->GetRankData_rank(c.place)->SetIsSaled_coin(true);
        PageRank& page = l.Open();
        l.f.game.world.Step(0.5, 30); // the popup has faded in
        RankItem& row = *page.GetRankItem(c.place);
        row.OnClickJia();
        EXPECT_TRUE(row.isOpen);
        EXPECT_EQ(Shown(row.img_red.Get()), c.dot);
        EXPECT_EQ(Shown(&row.btn_sale->GetGameObject()), !c.boughtBefore);
        EXPECT_EQ(Shown(row.img_saled.Get()), c.boughtBefore);
        if (!c.boughtBefore) {
            EXPECT_EQ(row.btn_sale->Interactable(), c.enabled);
        }
        EXPECT_EQ(row.Text_npc_talk->GetText(), c.talk);
        // Drops what opening and unfolding reported, leaving the events of the tap itself.
        l.f.ClearEvents();

        row.OcClickSale(); // a stale or forced tap too

        // The case itself tells whether a sale happens: the balance changes just in the affordable
        // one, and the bought flag, both event lists and the closing are checked against that.
        const bool paid = c.coinsAfter != c.coins;
        EXPECT_EQ(l.f.Scene().Coin().ToString(), BigNumber(c.coinsAfter).ToString());
        EXPECT_EQ(l.f.ranks->GetRankData_rank(c.place)->IsSaled_coin(), paid || c.boughtBefore);
        EXPECT_EQ(l.f.Events(), paid ? (std::vector<std::string>{"39:5", "36"}) : std::vector<std::string>{});
        EXPECT_EQ(l.heard, paid ? std::vector<std::string>{"34:27"} : std::vector<std::string>{});
        if (paid) {
            EXPECT_TRUE(page.IsClose) << "the page closes after a buy-out";
        }
    }
}

TEST(PageRank, TheContractStampOpensTheResultWhoseCloseLetsTheFactoriesRecheck) {
    Ladder l;
    l.f.Scene().SetCoin(BigNumber(1000));
    PageRank& page = l.Open();
    page.GetRankItem(5)->OnClickJia();
    page.GetRankItem(5)->OcClickSale();
    ASSERT_TRUE(page.IsClose);
    EXPECT_EQ(l.Page<PageRankBuy>(PageConfig::PageRankBuy), nullptr) << "the result waits for the stamp";
    l.f.game.world.Step(5, 30);
    auto* result = l.Page<PageRankBuy>(PageConfig::PageRankBuy);
    ASSERT_NE(result, nullptr) << "the stamp never ended";
    EXPECT_FALSE(result->IsClose);
    EXPECT_EQ(result->text_name->GetText(), "丁");

    result->OnClick_bg(); // still typing: the whole line at once
    EXPECT_EQ(result->text_talk->GetText(), "丁三");
    EXPECT_TRUE(result->IsHintShown());
    EXPECT_FALSE(result->IsClose);
    result->OnClick_bg();
    EXPECT_TRUE(result->IsClose);
    // The order counts: the achievement check first, then the end of the sale effect.
    EXPECT_EQ(l.heard, (std::vector<std::string>{"34:27", "39_1"}));
}

TEST(PageRank, TheReminderLeadsToTheFirstRivalToBuyOut) {
    Ladder l;
    auto* remind = dynamic_cast<PageRankBuyRemind*>(
        l.f.pages->ShowPage_noPool(PageConfig::PageRankBuyRemind, {std::string("丙")}));
    ASSERT_NE(remind, nullptr);
    l.f.game.world.Step(2, 30);
    EXPECT_EQ(remind->text_talk->GetText(),
              "老板，你的身价已经超过了丙，快去<color=#ffaa00>排行榜</color>收购他的产业吧！");
    // Closes the reminder and opens the rank page, where the dot marks 丙 below the player but not
    // 乙 above.
    remind->OnClick_goRank();
    EXPECT_TRUE(remind->IsClose);
    auto* page = l.Page<PageRank>(PageConfig::PageRank);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->IsClose);
    EXPECT_TRUE(page->GetRankItem(4)->CheckRedDot()) << "丙, fourth, is the first row to buy out";
    EXPECT_FALSE(page->GetRankItem(2)->CheckRedDot());
}

// On the shipped ladder, the reminder's way to the ladder ends with the row to buy out in view, whatever the list's
// layout when the page first opens.
TEST(PageRank, TheReminderScrollsTheShippedLadderToTheRivalToBuyOut) {
    GameSession game(GameSession::Options()
                         .Stored("KELMAR2_guideStep", 11)
                         .Stored("KELMAR2_isReceiveDailyLoginReward", 1)
                         .Stored("KELMAR2_totalCoin_0", std::string("2|5")));
    game.PlayToMainScene();
    ASSERT_EQ(game.ActiveScene(), "MainScene");
    ForgetPageRequests();
    auto* remind = dynamic_cast<PageRankBuyRemind*>(
        PageManager::Instance()->ShowPage_noPool(PageConfig::PageRankBuyRemind, {std::string("王小摊")}));
    ASSERT_NE(remind, nullptr);
    game.Play(2);
    // Goes through the button's graphic on the screen and not the handler, so the button must be
    // within reach of a real tap.
    EXPECT_EQ(
        testing_support::TapOn(game.GetWorld(), *remind->btn_goRank->TargetGraphic(), [&game] { game.Play(0.1); }), "");
    game.Play(1.5);
    auto* page = dynamic_cast<PageRank*>(PageManager::Instance()->GetPage_name(PageConfig::PageRank));
    ASSERT_NE(page, nullptr);
    const RankItem* rival = nullptr;
    for (const auto& item : page->rankItems) {
        if (item && item->CheckRedDot() && !rival) rival = item.Get();
    }
    ASSERT_NE(rival, nullptr);
    const engine::Vector3 row = GeneralUtils::GetWidgetWorldPoint(*engine::RectTransform::Of(rival->GetGameObject()));
    const engine::Vector3 viewCentre = GeneralUtils::GetWidgetWorldPoint(*page->viewPointTransform);
    // Size is local, so the world scale brings it to the unit of the two points: a height of 800
    // at scale 0.01 is 8, and the row must then lie less than 4 from the centre.
    const float halfView =
        page->viewPointTransform->Size().y * page->viewPointTransform->GetTransform().LossyScale().y / 2;
    EXPECT_LT(std::abs(row.y - viewCentre.y), halfView) << "the row of " << rival->index << " is out of view";
}

// At the ladder lesson the page shows rival 20's detail after its first frame and tells the tutorial; its close
// tells it too. Outside the lesson it tells nothing.
TEST(PageRank, AtTheLadderLessonItTellsTheTutorialWhenItOpensAndCloses) {
    // Twenty rivals from 99000 down to 80000, far above the player's 300, so rival 20 stands
    // twentieth and the player last.
    std::string rows = R"({"itemList": [)";
    for (int id = 1; id <= 20; ++id)
        rows += (id > 1 ? "," : "") + std::string(R"({"id": )") + std::to_string(id) + R"(, "name": "R)" +
                std::to_string(id) + R"(", "num": ")" + std::to_string(100000 - id * 1000) + R"(", "price": "10"})";
    rows += "]}";
    // Stage 9 is the lesson; stage 11 lies outside it and must give no message and no unfolded
    // row.
    for (const int stage : {9, 11}) {
        SCOPED_TRACE(stage);
        Ladder l(rows.c_str());
        GlobalData::SetGuideStage(stage);
        PageRank& page = l.Open();
        EXPECT_TRUE(l.heard.empty()) << "not before the frame ends";
        // The detail and the first message wait for this frame to run.
        l.f.game.world.RunFrames(1);
        RankItem* rival = page.GetRankItem_id(20);
        ASSERT_NE(rival, nullptr);
        EXPECT_EQ(rival->isOpen, stage == 9);
        page.OnClickClose();
        EXPECT_EQ(l.heard, stage == 9 ? (std::vector<std::string>{"8:0", "8:2"}) : std::vector<std::string>{});
        EXPECT_FALSE(rival->isOpen) << "rows fold when the page closes";
    }
}
