/*
 * Drives the contest's pages as a player would, from the list through the choice of an option and
 * the progress page to the result, and checks the texts, sprites and visibility they end up with.
 * The BattlePages fixture opens pages through PageManager and steps the world so that they can
 * open, close and refresh. The contest itself moves only when a test calls HandleOffline, which
 * keeps the countdowns exact. Page state is read through helpers that also cope with missing
 * parts.
 */
#include "sidegames/Battle1Page.h"
#include "sidegames/Battle2Page.h"
#include "sidegames/Battle3Page.h"
#include "sidegames/Battle4Page.h"
#include "sidegames/BattleItem.h"
#include "sidegames/BuyPowerPage.h"

#include "core/GeneralUtils.h"
#include "core/NumberText.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sidegames/GameText.h"
#include "tests/sidegames/BattleFixture.h"
#include "tests/support/AdvertAnswers.h"
#include "tests/support/GameUi.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

class BattlePages : public testing::Test {
protected:
    // The war's own clock stands still: its time passes only through the replays a test makes.
    BattlePages() {
        f.war->SetEnabled(false);
        // Has an advert ready from the start, so the first tap on the video button can show one.
        testing_support::AdvertLoaded(*f.game);
    }

    // Gives null unless the page exists, has the expected type, is shown and isn't closing, so a
    // null result serves as "not open" in the tests.
    template <class Page> Page* Shown(std::string_view name) {
        auto* page = dynamic_cast<Page*>(PageManager::Instance()->GetPage(name));
        return page && page->IsShown() && !page->IsClose ? page : nullptr;
    }
    // Steps half a second before looking, which gives a page that closes itself on bad arguments
    // the time to do so; the result is then null.
    template <class Page> Page* Open(std::string_view name, PageArgs args = {}) {
        PageManager::Instance()->ShowPage_noPool(name, std::move(args));
        f.game->world.Step(0.5);
        return Shown<Page>(name);
    }
    void Step(double seconds = 0.5) { f.game->world.Step(seconds); }
    // Enters contest `index` through the list and the choice, with option `select`.
    Battle3Page* Enter(int index, int select) {
        Battle1Page* list = Open<Battle1Page>(PageConfig::PAGE_BATTLE_1);
        list->items.at(static_cast<std::size_t>(index))->OnClick_battle();
        Step();
        Battle2Page* choice = Shown<Battle2Page>(PageConfig::PAGE_BATTLE_2);
        if (!choice) return nullptr;
        select == 0 ? choice->OnClick_1() : choice->OnClick_2();
        Step();
        return Shown<Battle3Page>(PageConfig::PAGE_BATTLE_3);
    }
    static std::string Text(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "<none>"; }
    // A part under a hidden parent counts as hidden, and so does a null one.
    static bool Active(const engine::Component* part) { return part && part->GetGameObject().ActiveInHierarchy(); }

    BattleFixture f;
};

TEST(Battle3PageTexts, TheBarTheMarkerAndTheLabelsFollowTheRate) {
    struct Case {
        float income;
        float share;
        const char* label;
    };
    // The shares fit 0.5 + rate / 400: 20 gives 0.55 and 200 gives 1. They aren't clamped, so -250
    // gives -0.125. In the labels a rate above zero gets a plus sign and its own colour, while 0
    // shares the colour of the losses and has no sign.
    const Case cases[] = {
        {20, 0.55f, "甲1盈利率<color=#B74123>+20.00%</color>"},
        {0, 0.5f, "甲1盈利率<color=#437C34>0.00%</color>"},
        {-250, -0.125f, "甲1盈利率<color=#437C34>-250.00%</color>"},
        {200, 1.0f, "甲1盈利率<color=#B74123>+200.00%</color>"},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Battle3Page::BarShare(c.income), c.share) << c.income;
        EXPECT_EQ(Battle3Page::IncomeText("甲1", false, c.income), c.label);
    }
    // Turns the share into the marker's place on a bar 273 wide: 0.55 × 273 = 150.15.
    EXPECT_NEAR(Battle3Page::BarShare(20) * 273, 150.15, 1e-3);
    // The flag puts a space between the name and the label, as the expected text shows.
    EXPECT_EQ(Battle3Page::IncomeText("Tea", true, 1.5f), "Tea 盈利率<color=#B74123>+1.50%</color>");

    // Reports are stored oldest first and shown newest first, with the heading before the newest
    // alone.
    EXPECT_EQ(Battle3Page::ReportsText("one|two|three"), "<color=#ffaa00>最新消息</color>，three\ntwo\none");
    EXPECT_EQ(Battle3Page::ReportsText("only"), "<color=#ffaa00>最新消息</color>，only");
}

TEST_F(BattlePages, TheListShowsEachOfferedContestAndLetsInOnlyWithABillionOnHand) {
    Battle1Page* list = Open<Battle1Page>(PageConfig::PAGE_BATTLE_1);
    ASSERT_TRUE(list);
    EXPECT_EQ(Text(list->Text_need_coin), BattleManager::GetNeedCoin().ToString());
    ASSERT_EQ(list->items.size(), 3u);
    // The offers are drawn, so the expected names and sprites are built from the ids of each entry
    // and not written out.
    for (std::size_t i = 0; i < 3; ++i) {
        BattleItem& item = *list->items[i];
        const BattleData& data = f.war->Battles.datas[i];
        EXPECT_EQ(Text(item.text_rank_name), "对手" + std::to_string(data.RankId));
        EXPECT_EQ(Text(item.text_battle_name), "项目" + std::to_string(data.BattleId));
        EXPECT_EQ(item.img_icon->SpriteName(), "rank_head_" + std::to_string(data.RankId));
        EXPECT_TRUE(item.obj_btn->ActiveSelf());
        EXPECT_FALSE(Active(item.img_result.Get()));
    }

    // One coin short of the billion must be refused with a toast, and exactly a billion, set
    // further down, must be let in: the bound itself is enough.
    f.Scene().SetCoin(BigNumber(1e9) - BigNumber(1));
    list->items[1]->OnClick_battle();
    Step();
    EXPECT_FALSE(Shown<Battle2Page>(PageConfig::PAGE_BATTLE_2));
    EXPECT_EQ(ShownToasts().back().msg, "老板你的资金不够啊，还需努力赚钱！");

    f.Scene().SetCoin(BigNumber(1e9));
    list->items[1]->OnClick_battle();
    Step();
    Battle2Page* choice = Shown<Battle2Page>(PageConfig::PAGE_BATTLE_2);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->index, 1);
    const BattleData& data = f.war->Battles.datas[1];
    const std::string p = std::to_string(data.BattleId);
    EXPECT_EQ(Text(choice->layer_2_text_desc), "介绍" + p);
    EXPECT_EQ(Text(choice->layer_2_text_name_1), "甲" + p);
    EXPECT_EQ(Text(choice->layer_2_text_name_2), "乙" + p);
    EXPECT_EQ(choice->layer_2_icon_2->SpriteName(), "battle_" + p + "_b");
    EXPECT_EQ(Text(choice->text_rank_info), "简介：简介" + std::to_string(data.RankId));
    EXPECT_EQ(Text(choice->layer_2_text_btn_1), BattleManager::GetNeedCoin().ToString());
}

TEST_F(BattlePages, ChoosingAnOptionClosesListAndChoiceAndShowsTheContestWithCoinsUntouched) {
    const double coins = f.Coins();
    Battle3Page* progress = Enter(2, 1);
    ASSERT_TRUE(progress);
    EXPECT_FALSE(Shown<Battle1Page>(PageConfig::PAGE_BATTLE_1));
    EXPECT_FALSE(Shown<Battle2Page>(PageConfig::PAGE_BATTLE_2));
    EXPECT_EQ(progress->index, 2);
    EXPECT_EQ(f.Coins(), coins);
    EXPECT_EQ(f.Running().CurSelect(), 1);
    const std::string p = std::to_string(f.war->Battles.datas[2].BattleId);
    // Option 1 was picked, so the second name is the player's and the first is the rival's.
    EXPECT_EQ(Text(progress->Text_project_name_my), "乙" + p);
    EXPECT_EQ(Text(progress->Text_project_name_npc), "甲" + p);
    EXPECT_EQ(Text(progress->text_countdown), "01:00:00");
    EXPECT_NE(Text(progress->text_baogao).find("最新消息"), std::string::npos);
    EXPECT_FALSE(Active(progress->layer_3_btn_viewResult.Get()));

    // The settled entry shows its stamp on the list afterwards.
    f.war->HandleOffline(3600);
    Step();
    EXPECT_TRUE(Active(progress->layer_3_btn_viewResult.Get()));
    // Set between the end of the hour and the receipt, so the contest is won whatever the reports
    // gave, and the list has to show the stamp of a win.
    f.Running().SetIncome(5);
    progress->OnClick_receive();
    Step();
    Shown<Battle4Page>(PageConfig::PAGE_BATTLE_4)->OnClickOk();
    Step();
    Battle1Page* list = Open<Battle1Page>(PageConfig::PAGE_BATTLE_1);
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->items[2]->obj_btn->ActiveSelf());
    EXPECT_TRUE(Active(list->items[2]->img_result.Get()));
    EXPECT_EQ(list->items[2]->img_result->SpriteName(), "icon_ok_battle");
}

TEST_F(BattlePages, TheProgressPageFollowsReportsAndShowsReceiveAtTheEndOrAtOnceAfterIt) {
    Battle3Page* progress = Enter(0, 0);
    ASSERT_TRUE(progress);
    f.war->HandleOffline(720);
    Step(1.1);
    // The report at entry and the one after 720 seconds make two lines, hence one line break; 3600
    // - 720 = 2880 seconds are 48 minutes.
    EXPECT_EQ(std::ranges::count(Text(progress->text_baogao), '\n'), 1);
    EXPECT_EQ(Text(progress->text_countdown), "00:48:00");
    const float share = Battle3Page::BarShare(f.Running().Income());
    // The marker follows the raw share and may leave the bar, while the fill is held between 0 and
    // 1. A clamp on the marker would go unseen here unless the drawn rate were extreme.
    EXPECT_NEAR(progress->Image_fire->AnchoredPosition().x, share * progress->pregress_width, 1e-3);
    EXPECT_FLOAT_EQ(progress->Image_vs_pregress->FillAmount(), std::clamp(share, 0.0f, 1.0f));
    EXPECT_FALSE(Active(progress->layer_3_btn_viewResult.Get()));

    progress->Close(false);
    // The end passes while the page is closed, 3000 seconds being more than the 2880 left. A page
    // opened later can't have heard it and must read the finished state itself.
    f.war->HandleOffline(3000);
    Step();
    progress = Open<Battle3Page>(PageConfig::PAGE_BATTLE_3, {0});
    ASSERT_TRUE(progress);
    EXPECT_TRUE(Active(progress->layer_3_btn_viewResult.Get()));
    EXPECT_EQ(Text(progress->text_countdown), "00:00:00");
}

TEST_F(BattlePages, AContestWhoseRivalHasNoRowShowsNoRivalsHead) {
    Battle3Page* progress = Enter(0, 0);
    ASSERT_TRUE(progress);
    // The head has to be there the first time, or its absence after the change of rival would
    // prove nothing.
    ASSERT_FALSE(progress->Image_npcHead->SpriteName().empty());
    progress->Close(false);
    Step();
    f.war->Battles.datas[0].RankId = 99;
    progress = Open<Battle3Page>(PageConfig::PAGE_BATTLE_3, {0});
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->Image_npcHead->SpriteName(), "");
}

TEST_F(BattlePages, AdvertsRaiseTheRateByTwentyThreeTimesThenTheFourthTapOnlyToasts) {
    Battle3Page* progress = Enter(1, 0);
    ASSERT_TRUE(progress);
    const float start = f.Running().Income();
    for (int watched = 1; watched <= 3; ++watched) {
        progress->OnClick_viewVideo();
        testing_support::AdvertWatched(*f.game);
        // The advert just watched is used up, so another is made ready for the next tap.
        testing_support::AdvertLoaded(*f.game);
        EXPECT_EQ(Text(progress->layer_3_Text_curViewVideoNum), std::to_string(watched));
    }
    EXPECT_FLOAT_EQ(f.Running().Income(), start + 60);
    EXPECT_NE(Text(progress->Text_income).find(NumberText::Fixed(start + 60, 2)), std::string::npos);
    // Counts the adverts shown so far, so that the fourth tap can be seen to start none instead of
    // just granting nothing.
    const int shows = f.game->host.adShows;
    progress->OnClick_viewVideo();
    Step();
    EXPECT_EQ(f.game->host.adShows, shows);
    EXPECT_EQ(ShownToasts().back().msg, "次数已达上限！");
    EXPECT_FLOAT_EQ(f.Running().Income(), start + 60);
}

TEST_F(BattlePages, TheResultShowsWhatTheSettlementDidAndClosingClearsTheContest) {
    struct Case {
        float income;
        const char* title;
        const char* banner;
        bool happyShown;
        double amount;
    };
    const Case cases[] = {
        {50, "投资成功", "panel_title_red_hua", true, 5e8},
        {0, "投资失败", "panel_title_grey_hua", false, 0},
        {-30, "投资失败", "panel_title_grey_hua", false, 3e8},
    };
    int index = 0;
    for (const Case& c : cases) {
        // Each case takes the next entry of the same list. That works only because closing the
        // result clears the contest, as a second one can't be entered while one is running.
        Battle3Page* progress = Enter(index++, 0);
        ASSERT_TRUE(progress) << c.income;
        f.war->HandleOffline(3600);
        f.Running().SetIncome(c.income);
        progress->OnClick_receive();
        Step();
        Battle4Page* result = Shown<Battle4Page>(PageConfig::PAGE_BATTLE_4);
        ASSERT_TRUE(result) << c.income;
        EXPECT_FALSE(Shown<Battle3Page>(PageConfig::PAGE_BATTLE_3));
        EXPECT_EQ(Text(result->text_title), c.title);
        EXPECT_EQ(result->img_title->SpriteName(), c.banner);
        EXPECT_EQ(Active(result->text_happy.Get()), c.happyShown) << c.income;
        if (c.happyShown) {
            EXPECT_EQ(Text(result->text_happy), "+6");
        }
        // The amount is shown without a sign, so a loss at -30 reads as 3e8; title and banner tell
        // gain from loss, with 0 counted as a loss.
        EXPECT_EQ(Text(result->layer_4_text_get_coin), BigNumber(c.amount).ToString()) << c.income;
        const engine::GameObject& amount = result->layer_4_text_get_coin->GetGameObject();
        const engine::Transform* coin = amount.GetTransform().Parent()->Find("coin");
        ASSERT_NE(coin, nullptr);
        // Corner 2 gives the coin's right edge and corner 0 the amount's left edge.
        EXPECT_LE(engine::RectTransform::Of(coin->GetGameObject())->WorldCorners()[2].x,
                  engine::RectTransform::Of(amount)->WorldCorners()[0].x)
            << "the coin stands before the amount it marks, not on its first digit";
        EXPECT_NE(Text(result->layer_4_text_income_p).find(NumberText::Fixed(c.income, 2)), std::string::npos);
        // The rival's line is picked from a list, so the test asks only that it belongs to the
        // right one.
        const auto& lines = GameText::Talks(SystemLanguage::ChineseSimplified, c.income > 0);
        EXPECT_NE(std::ranges::find(lines, Text(result->Text_talk)), lines.end()) << Text(result->Text_talk);
        EXPECT_FALSE(Text(result->Text_rank_coin).empty());
        result->OnClickOk();
        Step();
        EXPECT_EQ(f.Running().CurBattleIndex(), -1);
    }
}

TEST_F(BattlePages, ARivalSpeaksTheDevicesLanguageAndAnyOtherFallsBackToEnglish) {
    struct Case {
        SystemLanguage language;
        const GameText::Lines& lines;
    };
    const Case cases[] = {{SystemLanguage::Unknown, GameText::talks_win_en},
                          {SystemLanguage::Japanese, GameText::talks_win_en},
                          {SystemLanguage::ChineseTraditional, GameText::talks_win_cn},
                          {SystemLanguage::Portuguese, GameText::talks_win_po},
                          {SystemLanguage::Spanish, GameText::talks_win_sp},
                          {SystemLanguage::Vietnamese, GameText::talks_win_vi}};
    for (const Case& c : cases)
        EXPECT_EQ(&GameText::Talks(c.language, true), &c.lines);
    EXPECT_EQ(&GameText::Talks(SystemLanguage::English, false), &GameText::talks_fail_en);
}

TEST_F(BattlePages, PagesOfAnIndexWithoutAContestCloseAndAShortListHidesItsEmptyEntries) {
    EXPECT_FALSE(Open<Battle2Page>(PageConfig::PAGE_BATTLE_2, {7}));
    EXPECT_FALSE(Open<Battle3Page>(PageConfig::PAGE_BATTLE_3, {-1}));
    // No contest has been entered, so the result page has nothing to show and must close, just
    // like the pages given the indexes 7 and -1.
    EXPECT_FALSE(Open<Battle4Page>(PageConfig::PAGE_BATTLE_4));
    // Leaves one offer for three entries on the page, so the last two must hide instead of reading
    // past the end of the list.
    f.war->Battles.datas.resize(1);
    Battle1Page* list = Open<Battle1Page>(PageConfig::PAGE_BATTLE_1);
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->items[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(list->items[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(list->items[2]->GetGameObject().ActiveSelf());
}

TEST_F(BattlePages, TheUnusedPowerPageAlwaysClosesQuietly) {
    auto* power = Open<BuyPowerPage>(PageConfig::PageBuyPower);
    ASSERT_TRUE(power);
    int closes = 0;
    // The subscription is held until the end of the test so that a page_close event raised during
    // the closing step would still be counted.
    Subscription heard = f.game->bus.AddListener(ObserverConfig::page_close, [&](const std::string&) { ++closes; });
    power->Close(true);
    Step();
    EXPECT_EQ(closes, 0);
}

} // namespace
