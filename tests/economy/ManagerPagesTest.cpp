/*
 * Drives the manager pages, from the collection list and detail page to the two dispatch pages and
 * the result page, against the small economy of ManagerFixture. A test sets up managers, coins or
 * diamonds, opens a page through Open, then calls its click handlers or taps it through the
 * pointer input. It then compares widgets, stored data and the events gathered in `sent`, which is
 * cleared just before the action under test. The colour and width tests measure the result page's
 * text with free helpers that read the atlas and the frame's draw list.
 */
#include "core/CoinSpeedText.h"
#include "core/GameContext.h"
#include "economy/ManagerGroupItem.h"
#include "economy/ManagerItem.h"
#include "economy/ManagerStarItem.h"
#include "economy/PageManagerInfo.h"
#include "economy/PageManagerPaiqian.h"
#include "economy/PageManagerPaiqianResult.h"
#include "economy/PageManagerUI.h"
#include "economy/PagePaiqian.h"
#include "economy/PaiqianUnitItem.h"
#include "economy/paiqianInfoItem.h"
#include "engine/platform/Log.h"
#include "engine/render2d/SpriteAtlas.h"
#include "engine/res/TextResources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/economy/ManagerFixture.h"
#include "tests/support/AdvertAnswers.h"
#include "tests/support/ScreenTap.h"
#include "ui/pages/PageConfig.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The manager fixture with the shipped manager pages, the pointer input a player taps them through, and a record
// of the level-up and task events.
class ManagerPagesTest : public testing::Test {
protected:
    ManagerPagesTest() {
        engine::InstallUi(game.game.world.GetWorld(), nullptr);
        // These listeners fill this class's own `sent`, not the fixture's list of the same name in
        // `game`. Each entry is the event's number, a colon and its arguments: a level-up of
        // manager 1 reads "55:1".
        ObserverManager& bus = game.game.bus;
        subscriptions.push_back(bus.AddListener(ObserverConfig::manager_upgrade,
                                                [this](const int& mid) { sent.push_back(fmt::format("55:{}", mid)); }));
        subscriptions.push_back(bus.AddListener(ObserverConfig::check_task, [this](const int& id, const int& num) {
            sent.push_back(fmt::format("32:{},{}", id, num));
        }));
        subscriptions.push_back(bus.AddListener(ObserverConfig::model_group_active,
                                                [this](const int& gid) { sent.push_back(fmt::format("48:{}", gid)); }));
        // Records the request to dispatch, as the pages send it; the fixture separately records
        // the refresh and result that follow, as 41 and 42.
        subscriptions.push_back(
            bus.AddListener(ObserverConfig::manager_pai_qian, [this](const int& mid, const int& uid) {
                sent.push_back(fmt::format("40:{},{}", mid, uid));
            }));
    }

    // Returns null when the page shown is not a Page, and runs one frame so that its widgets can
    // be read. The page may already have closed itself by then, as it does for an id without a
    // record.
    template <class Page> Page* Open(std::string_view name, PageArgs args = {}) {
        auto* page = dynamic_cast<Page*>(game.pages->ShowPage_noPool(name, std::move(args)));
        game.game.world.RunFrames(1);
        return page;
    }

    PageManagerInfo* Info(int mid) { return Open<PageManagerInfo>(PageConfig::PageManagerInfo, {mid}); }
    // Replaces the amount held rather than adding to it, so a test can also take coins away behind
    // an open page.
    void Coins(double coins) { game.Scene().SetCoin(BigNumber(coins)); }

    static std::vector<float> Fills(const ManagerStarItem& bar) {
        std::vector<float> fills;
        for (const auto& star : bar.img_star_list)
            fills.push_back(star->FillAmount());
        return fills;
    }

    // Accepts an unset reference, and looks at the object's own flag only: a panel inside a hidden
    // parent still counts as shown.
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveSelf(); }

    // Members are destroyed in reverse order, so the order here matters: the subscriptions go
    // first, before the list their callbacks write to and the game whose bus they listen on, and
    // the log capture outlasts the game.
    engine::LogCapture log;
    ManagerFixture game;
    std::vector<std::string> sent;
    std::vector<Subscription> subscriptions;
};

TEST_F(ManagerPagesTest, StarBarFillsWholeStarsAndThePartOfTheNext) {
    auto* page = Info(1);
    ASSERT_NE(page, nullptr);
    ManagerStarItem& bar = *page->starItem;
    // The page was opened with no copies, so the bar must reread them through Refresh. The first
    // star takes 1 copy, and the 1 left of the 2 needed fills half of the second image.
    game.managers->AddModel(1, 2); // one star, one of the two copies the next one needs
    bar.Refresh(1);
    EXPECT_EQ(Fills(bar), (std::vector<float>{1, 0.5f, 0, 0, 0}));
    bar.setStar(5, 0, 0); // every image full, and a next star of no need divides nothing
    EXPECT_EQ(Fills(bar), (std::vector<float>{1, 1, 1, 1, 1}));
    // Three copies towards a need of 0 must read as an empty star, not as 3 / 0.
    bar.setStar(0, 3, 0);
    EXPECT_EQ(Fills(bar), (std::vector<float>{0, 0, 0, 0, 0}));
}

TEST_F(ManagerPagesTest, AManagerWithoutCopiesShowsASilhouetteAndWhereItComesFrom) {
    auto* page = Info(1); // sources 1 and 2
    ASSERT_NE(page, nullptr);
    // Black at full alpha, since the image colour tints the picture: the outline stays and the
    // details go.
    EXPECT_EQ(page->img_photo->GetColor(), (engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(page->text_level->GetText(), "");
    EXPECT_TRUE(Shown(page->panel_middle_2));
    EXPECT_FALSE(Shown(page->panel_middle_1) || Shown(page->panel_bottom_1) || Shown(page->panel_bottom_2));
    // The page has three source labels. Manager 1 has two sources, so the third label is hidden
    // rather than left with old text.
    ASSERT_EQ(page->textList_getWay.size(), 3u);
    EXPECT_EQ(page->textList_getWay[0]->GetText(), "刮刮乐");
    EXPECT_EQ(page->textList_getWay[1]->GetText(), "商城雇佣");
    EXPECT_FALSE(page->textList_getWay[2]->GetGameObject().ActiveSelf());

    page->Close(true);
    game.managers->AddModel(3);
    // `page` now points at the page for manager 3, who has one copy but no unit, which is why the
    // unit label reads as not dispatched.
    page = Info(3);
    EXPECT_EQ(page->img_photo->GetColor(), (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(page->text_factory_unit->GetText(), "未派遣");
    EXPECT_EQ(page->text_level->GetText(), "Lv.1");
    EXPECT_TRUE(Shown(page->panel_middle_1) && Shown(page->panel_bottom_1));
}

// The page object is still handed back for an unknown id, so the refusal has to be read from
// IsClose and not from a null pointer.
TEST_F(ManagerPagesTest, AnIdWithoutARecordClosesThePageAtOnce) {
    auto* page = Info(99);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->IsClose);
}

TEST_F(ManagerPagesTest, OneKeyLevelUpPaysTheOfferAtTheCoinsOfTheTap) {
    game.managers->AddModel(1);
    Coins(700); // 100 + 200 + 400: three levels
    auto* page = Info(1);
    EXPECT_EQ(page->onekey_can_num, 3);
    EXPECT_EQ(page->text_need_coin->GetText(), "700");
    EXPECT_TRUE(page->btn_onekey->Interactable());
    EXPECT_TRUE(page->img_redDot_oneKey->GetGameObject().ActiveSelf()) << "a level-1 manager's offer is pointed out";

    // The page is not refreshed here, so it still shows an offer of three for 700. The tap has to
    // count again: 100 + 200 fit into 350 and leave 50, too little for the next 400.
    Coins(350); // spent elsewhere while the page showed the offer of three
    sent.clear();
    page->OnClick_upgrade_coin_onekey();

    EXPECT_EQ(game.Manager(1).ModelLevel(), 3) << "350 coins buy the first two steps only";
    EXPECT_EQ(game.Scene().Coin().ToString(), "50");
    // Two levels were gained, yet one level-up and one task event are sent, because the events
    // belong to the tap and not to the single steps.
    EXPECT_EQ(sent, (std::vector<std::string>{"55:1", "32:12,1"}));
    EXPECT_FALSE(page->img_redDot_oneKey->GetGameObject().ActiveSelf()) << "only at level 1";

    // At level 3 the next step costs 400, so 10 coins buy nothing: the tap must leave the level
    // alone and send no event, but still bring the button and price up to date.
    Coins(10);
    sent.clear();
    page->OnClick_upgrade_coin_onekey(); // the offer seen is gone now
    EXPECT_EQ(game.Manager(1).ModelLevel(), 3);
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(page->btn_onekey->Interactable());
    EXPECT_EQ(page->text_need_coin->GetText(), "400") << "without an offer the single next step's price shows";
}

TEST_F(ManagerPagesTest, ADiamondStepIsBoughtWithDiamondsOnlyWhenThereAreEnough) {
    game.managers->AddModel(1);
    game.Manager(1).SetModelLevel(4); // the step into 5 costs 50 diamonds
    GlobalData::SetDiamond(40);
    auto* page = Info(1);
    EXPECT_TRUE(Shown(page->panel_bottom_2));
    EXPECT_FALSE(Shown(page->panel_bottom_1));
    EXPECT_EQ(page->need_diamond, 50);
    EXPECT_FALSE(page->btn_diamond->Interactable());

    // The handler is called directly, past the disabled button, so it has to compare the balance
    // itself: 40 is less than 50, and neither level nor diamonds may change.
    page->OnClick_upgrade_diamond();
    EXPECT_EQ(game.Manager(1).ModelLevel(), 4);
    EXPECT_EQ(GlobalData::Diamond(), 40);

    // With 60 diamonds the same step goes through once and leaves 10.
    GlobalData::SetDiamond(60);
    page->refresh();
    page->OnClick_upgrade_diamond();
    EXPECT_EQ(game.Manager(1).ModelLevel(), 5);
    EXPECT_EQ(GlobalData::Diamond(), 10);
}

// The advert button gives one level for nothing, whatever it costs, to the manager it was watched for, once the
// host reports the reward; a failed showing, or a reward reported after the page went on to another manager or
// closed, gives none.
TEST_F(ManagerPagesTest, AnAdvertWatchedToItsRewardGivesTheManagerShownOneLevelForNothing) {
    enum class Answer { Watched, Failed, WatchedAfterAnotherManager, WatchedAfterClosing };
    struct Case {
        const char* name;
        Answer answer;
        bool given;
    };
    game.managers->AddModel(1);
    game.managers->AddModel(2);
    // The host's count of showings runs on through all four cases, so the expected number is
    // carried along and grows by one with each tap.
    int shown = 0;
    for (const Case& c : {Case{"watched", Answer::Watched, true}, Case{"failed", Answer::Failed, false},
                          Case{"another manager shown meanwhile", Answer::WatchedAfterAnotherManager, false},
                          Case{"page closed meanwhile", Answer::WatchedAfterClosing, false}}) {
        SCOPED_TRACE(c.name);
        game.Manager(1).SetModelLevel(1);
        game.Manager(2).SetModelLevel(1);
        // One coin short of the price, so a level gained here cannot have been bought.
        Coins(99); // the step into level 2 costs 100
        testing_support::AdvertLoaded(game.game);
        auto* page = Info(1);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(Shown(page->panel_bottom_1)) << "a coin-priced next level offers the advert";
        game.game.world.Step(0.5); // the page has come up
        sent.clear();
        engine::World& world = game.game.world.GetWorld();
        // Goes through the pointer input instead of the handler, with a frame run by the callback.
        // TapOn answers with text, and an empty answer is the one expected; anything else appears
        // in the failure message.
        ASSERT_EQ(
            testing_support::TapOn(world, *page->btn_ad->TargetGraphic(), [this] { game.game.world.RunFrames(1); }),
            "");
        ASSERT_EQ(game.game.host.adShows, ++shown);
        // The advert is still running while the page changes hands. The reward then arrives with
        // manager 2 on show, and neither the old nor the new manager may get it.
        if (c.answer == Answer::WatchedAfterAnotherManager) {
            page->Close(true);
            page = Info(2);
        }
        if (c.answer == Answer::WatchedAfterClosing) page->Close(true);
        if (c.answer == Answer::Failed)
            testing_support::AdvertFailed(game.game, "no fill");
        else
            testing_support::AdvertWatched(game.game);

        EXPECT_EQ(game.Manager(1).ModelLevel(), c.given ? 2 : 1);
        // Checked in every case, so a reward that goes to whichever manager is on show would be
        // noticed.
        EXPECT_EQ(game.Manager(2).ModelLevel(), 1);
        EXPECT_EQ(game.Scene().Coin().ToString(), "99") << "the advert's level costs nothing";
        const std::vector<std::string> announced{"55:1", "32:12,1"};
        EXPECT_EQ(sent, c.given ? announced : std::vector<std::string>{});
        // Only here does `page` still show the manager who was given the level, so its label can
        // be compared.
        if (c.given) {
            EXPECT_EQ(page->text_level->GetText(), "Lv.2");
        }
        // Leaves no page open for the next case. In the closing case this is the second Close of
        // the same page.
        page->Close(true);
    }
}

TEST_F(ManagerPagesTest, AtTheHighestLevelTheLevelReadsFullAndNothingIsForSale) {
    game.managers->AddModel(1);
    // Level 8 is the last row of the fixture's upgrade table, so there is no next price: the coin
    // panel and the diamond panel both stay hidden.
    game.Manager(1).SetModelLevel(8);
    auto* page = Info(1);
    EXPECT_EQ(page->text_level->GetText(), "Lv.8<color=#ffaa00>(满级)</color>");
    EXPECT_FALSE(Shown(page->panel_bottom_1) || Shown(page->panel_bottom_2));
}

TEST_F(ManagerPagesTest, TheListCountsTheCollectedAndAGroupActivatesOnceComplete) {
    game.managers->AddModel(1);
    auto* list = Open<PageManagerUI>(PageConfig::PageManagerUI);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text_curNum->GetText(), "1");
    ManagerGroupItem& row = *list->groupList[0]; // the shipped page's first row is group 1: managers 1 and 2
    EXPECT_EQ(row.itemList.size(), 2u);
    // Manager 2 is still missing, so the group is incomplete and its button is off.
    EXPECT_FALSE(row.btn_active->Interactable());
    EXPECT_EQ(row.text_btn_active->GetText(), "未激活");

    game.managers->AddModel(2);
    list->Refresh();
    EXPECT_TRUE(row.btn_active->Interactable());
    EXPECT_EQ(row.text_btn_active->GetText(), "激活");
    // Read after both managers are in, so the rise checked at the end can come only from the
    // activation and its group bonus.
    const BigNumber before = game.factories->CoinSpeed();
    sent.clear();
    row.OnClick_active();
    // The second call must do nothing: one event in `sent` shows that a group cannot be activated
    // twice, even past a disabled button.
    row.OnClick_active();
    EXPECT_EQ(sent, (std::vector<std::string>{"48:1"}));
    EXPECT_TRUE(game.managers->GetModelGroupData(1)->IsActive());
    EXPECT_EQ(row.text_btn_active->GetText(), "已激活");
    EXPECT_FALSE(row.btn_active->Interactable());
    EXPECT_GT(game.factories->CoinSpeed(), before);
}

TEST_F(ManagerPagesTest, ACellTapOpensItsManagersDetailPage) {
    auto* list = Open<PageManagerUI>(PageConfig::PageManagerUI);
    // The second cell of group 1 belongs to manager 2, so a page that opened for the first cell or
    // with a default id would fail the last check.
    ManagerItem& cell = *list->groupList[0]->itemList[1];
    EXPECT_EQ(cell.ManagerID, 2);
    cell.OnClick();
    auto* info = dynamic_cast<PageManagerInfo*>(game.pages->GetPage_name(PageConfig::PageManagerInfo));
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->IsClose);
    EXPECT_EQ(info->managerID, 2);
}

// Uses plain TEST because ProfitText is static and needs no game or page.
TEST(PageManagerPaiqianResult, ChangeOfTheCoinsPerMinute) {
    struct Case {
        const char* name;
        double o;
        double n;
        const char* text;
    };
    // The change is taken relative to the old speed: 200 to 150 is -50 / 200, or -25%. No change
    // carries a plus sign, and an old speed of 0 reads +0% whatever the new one is.
    const Case cases[] = {
        {"lower", 200, 150, "-25%"},
        {"equal", 200, 200, "+0%"},
        {"higher", 200, 300, "+50%"},
        {"from nothing: no division by zero", 0, 300, "+0%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PageManagerPaiqianResult::ProfitText(BigNumber(c.o), BigNumber(c.n)), c.text);
    }
}

// How far apart two colours read: the ratio of their relative luminances (each + 0.05), 1 to 21; text reads from 4.5.
double Contrast(const engine::Color& a, const engine::Color& b) {
    // The WCAG formula: each sRGB channel is first made linear, dark values by a plain division
    // and the rest by a power curve, then weighted by how bright the eye finds it. The weights add
    // up to 1, so white has luminance 1.
    const auto luminance = [](const engine::Color& c) {
        const auto channel = [](float v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
    };
    const double la = luminance(a), lb = luminance(b);
    // Lighter over darker, so the order of the arguments does not matter. Black on white gives
    // 1.05 / 0.05 = 21, and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour of the nearest picture the text is drawn on: its atlas colour, tinted by the image.
engine::Color PanelBehind(const engine::Text& text) {
    // Starts at the parent and climbs. An ancestor without an image, or with one whose sprite the
    // current atlas does not know, is passed over, so the atlas must be loaded first or every text
    // seems to lie on white.
    for (const engine::Transform* at = text.GetTransform().Parent(); at; at = at->Parent()) {
        const auto* image = at->GetGameObject().GetComponent<engine::Image>();
        const engine::Sprite* sprite = image ? engine::SpriteAtlas::Current().Find(image->SpriteName()) : nullptr;
        if (!sprite) continue;
        const engine::Color tint = image->GetColor();
        // The tint multiplies channel by channel, and alpha is set to 1: the panel is treated as
        // opaque, with nothing behind it mixed in.
        return {sprite->color.r * tint.r, sprite->color.g * tint.g, sprite->color.b * tint.b, 1};
    }
    return {1, 1, 1, 1};
}

// The coloured runs of the text as this frame draws it.
std::vector<engine::TextRun> DrawnRuns(engine::World& world, const engine::Text& text) {
    for (const engine::DrawItem& item : engine::DrawList::Build(world).Items())
        if (item.source.Get() == &text) return item.runs;
    // A text that is not drawn gives no runs. Callers assert the number of runs before looping
    // over them, since a loop over none would pass without checking a colour.
    return {};
}

// Both forms of the result name the manager and the unit in a colour that reads on the panel behind them: the
// single dispatch's tip on the page, the one-key lines on their list.
TEST_F(ManagerPagesTest, TheResultsNamesReadOnThePanelsBehindThem) {
    // Loads the project's real atlases, because the contrast depends on the colours of the
    // pictures behind the text.
    const engine::TextResources resources(std::filesystem::path(KELMAR2_SOURCE_DIR) / "resources");
    engine::SpriteAtlas atlas;
    atlas.Load([&resources](const std::string& path) { return resources.Load(path); },
               {"atlas/default", "atlas/floors", "atlas/pictures"});
    game.managers->AddModel(1);
    game.managers->AddModel(2);
    auto* dispatch = Open<PageManagerPaiqian>(PageConfig::PageManagerPaiqian, {11});
    ASSERT_NE(dispatch, nullptr);
    game.game.world.Step(0.4); // past the fade
    engine::World& world = game.game.world.GetWorld();
    ASSERT_EQ(testing_support::TapOn(world, *dispatch->btn_paiqian_oneKey->TargetGraphic(),
                                     [&] { game.game.world.Step(0.1); }),
              "");
    // The one-key result adds its lines one by one, so the world runs on for two seconds before
    // they are collected.
    game.game.world.Step(2);
    auto* result =
        dynamic_cast<PageManagerPaiqianResult*>(game.pages->GetPage_name(PageConfig::PageManagerPaiqianResult));
    ASSERT_NE(result, nullptr);
    ASSERT_FALSE(result->infoItems.empty());
    std::vector<const engine::Text*> texts;
    for (const auto& line : result->infoItems)
        texts.push_back(line->text_info.Get());
    for (const engine::Text* line : texts) {
        SCOPED_TRACE(line->GetText());
        const std::vector<engine::TextRun> runs = DrawnRuns(world, *line);
        ASSERT_EQ(runs.size(), 4u) << "the manager, the factory, the unit, the end";
        for (const engine::TextRun& run : runs)
            EXPECT_GE(Contrast(run.color, PanelBehind(*line)), 4.5) << run.text;
    }

    // Switches the same page to its single form, with 100 as the old speed, then runs a frame
    // before the tip's drawn runs are read.
    result->SetUI_single(1, 11, BigNumber(100));
    game.game.world.RunFrames(1);
    const std::vector<engine::TextRun> tip = DrawnRuns(world, *result->text_tip);
    ASSERT_GE(tip.size(), 4u);
    for (const engine::TextRun& run : tip)
        EXPECT_GE(Contrast(run.color, PanelBehind(*result->text_tip)), 4.5) << run.text;
}

// Coins a minute before and after fit their boxes at every size the number writer has a unit for.
TEST_F(ManagerPagesTest, TheResultsWidestCoinsAMinuteFitTheirBoxes) {
    auto* result = Open<PageManagerPaiqianResult>(PageConfig::PageManagerPaiqianResult);
    ASSERT_NE(result, nullptr);
    BigNumber widest;
    float widestWidth = 0;
    // Tries a mantissa just under 10 with every unit the writer knows and keeps the widest text.
    // The width depends on the unit's letters, so the highest level need not be the widest.
    for (int level = 0; level <= BigNumber::kHighestWrittenLevel; ++level) {
        result->text_old->SetText(CoinSpeedText(BigNumber(9.999999, level)));
        if (result->text_old->PreferredWidth() > widestWidth) {
            widestWidth = result->text_old->PreferredWidth();
            widest = BigNumber(9.999999, level);
        }
    }
    // The same widest speed goes into both boxes, since either one could be the narrower; no lines
    // are needed for this.
    result->SetUI_all({}, widest, widest);
    for (const engine::Text* speed : {result->text_old.Get(), result->text_new.Get()}) {
        SCOPED_TRACE(speed->GetText());
        EXPECT_LE(speed->PreferredWidth(), engine::RectTransform::Of(speed->GetGameObject())->Size().x);
    }
}

TEST_F(ManagerPagesTest, TheResultsLinesStopWithThePage) {
    auto* result = Open<PageManagerPaiqianResult>(PageConfig::PageManagerPaiqianResult);
    ASSERT_NE(result, nullptr);
    result->SetUI_all({"a", "b", "c"}, BigNumber(100), BigNumber(50));
    EXPECT_EQ(result->img_arrow->GetColor(), (engine::Color{0, 1, 0, 1}));
    // Two of the three lines are up by 0.3 s, and the third would be due at about 0.4 s. The page
    // is therefore closed with a line still to come.
    game.game.world.Step(0.3);
    EXPECT_EQ(result->infoItems.size(), 2u) << "one line each 0.2 s";
    result->Close(true);
    game.game.world.Step(2);
    int shownLines = 0;
    const engine::Transform& panel = result->infoItemPanel->GetTransform();
    // Counts the active children of the panel itself, because a late line could appear there even
    // though infoItems has been emptied.
    for (std::size_t i = 0; i < panel.ChildCount(); ++i)
        shownLines += panel.GetChild(i).GetGameObject().ActiveSelf();
    EXPECT_EQ(shownLines, 0) << "no line is added after the close";
    EXPECT_TRUE(result->infoItems.empty());
}

TEST_F(ManagerPagesTest, ADispatchPageListsTheCollectedInDispatchOrderAndSendsTheChoice) {
    game.managers->AddModel(3);
    game.managers->AddModel(1);
    // By id manager 1 would come first; level 2 puts it behind manager 3, who is at level 1.
    game.Manager(1).SetModelLevel(2);
    auto* page = Open<PageManagerPaiqian>(PageConfig::PageManagerPaiqian, {11});
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->managerItemList.size(), 2u);
    EXPECT_EQ(page->managerItemList[0]->ManagerID, 3) << "the lower level first";
    EXPECT_TRUE(Shown(page->panel_top_noManager));
    EXPECT_FALSE(page->btn_paiqian->Interactable());

    page->managerItemList[1]->OnClick();
    EXPECT_TRUE(page->btn_paiqian->Interactable());
    sent.clear();
    // Sending announces the manager and then the unit, and closes the page. The list and the
    // choice must start afresh when the page is opened again.
    page->OnClick_paiqian();
    EXPECT_EQ(sent, (std::vector<std::string>{"40:1,11"}));
    EXPECT_TRUE(page->IsClose);

    page = Open<PageManagerPaiqian>(PageConfig::PageManagerPaiqian, {11});
    EXPECT_EQ(page->managerItemList.size(), 2u) << "the list is rebuilt, not added to";
    EXPECT_FALSE(page->curSelect_manager);
    EXPECT_FALSE(page->btn_paiqian->Interactable());
    EXPECT_TRUE(Shown(page->panel_top_manager)) << "unit 11 has manager 1 now";
}

// With no manager collected the one-key dispatch sits hidden with the empty list, and one that sends nobody opens no
// "派遣成功" page.
TEST_F(ManagerPagesTest, WithNoManagerThereIsNoOneKeyDispatchAndNoSuccessReported) {
    auto* page = Open<PageManagerPaiqian>(PageConfig::PageManagerPaiqian, {11});
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Shown(page->panel_bottom_noManager));
    // Asks for ActiveInHierarchy, because a button can be hidden through its parent while its own
    // flag stays on.
    EXPECT_FALSE(page->btn_paiqian_oneKey->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(page->btn_paiqian->GetGameObject().ActiveInHierarchy());

    // Called past the hidden button: with nobody to send, the handler itself must not open the
    // result page.
    page->OnClick_oneKey();
    game.game.world.RunFrames(1);
    EXPECT_FALSE(game.pages->GetPageIsActive(PageConfig::PageManagerPaiqianResult));

    game.managers->AddModel(1);
    page = Open<PageManagerPaiqian>(PageConfig::PageManagerPaiqian, {11});
    EXPECT_TRUE(page->btn_paiqian_oneKey->GetGameObject().ActiveInHierarchy()) << "a manager to send";
}

TEST_F(ManagerPagesTest, TheUnitChoicePageAsksForAnUnlockedUnit) {
    auto* page = Open<PagePaiqian>(PageConfig::PagePaiqian, {1});
    ASSERT_NE(page, nullptr);
    ASSERT_GE(page->unitItemList.size(), 3u);
    sent.clear();
    // Nothing is chosen yet, so confirming must send no event.
    page->OnClick_paiqian();
    EXPECT_TRUE(sent.empty());
    PaiqianUnitItem& locked = *page->unitItemList[1]; // unit 12 is still to be bought
    EXPECT_EQ(locked.unitID, 12);
    // A tap on a locked unit is ignored and leaves the choice empty, so it can never reach the
    // dispatch event.
    locked.OnClick();
    EXPECT_FALSE(page->curSelectUnitItem);
    // The first unit, 11, is unlocked. Choosing it and confirming sends the page's manager 1
    // together with that unit.
    page->unitItemList[0]->OnClick();
    page->OnClick_paiqian();
    EXPECT_EQ(sent, (std::vector<std::string>{"40:1,11"}));
}

} // namespace
