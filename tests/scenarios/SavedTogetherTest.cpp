// Every step of the whole game that pays and records, or moves a manager, stores all of what it changed in one
// commit: the game runs on its shipped data over a store that keeps what each commit held, the player taps the
// step's control (or the host answers its advert), and every commit the step made holds none of what the step
// changed or all of it, so a process killed at any instant restarts before the step or after it.
#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "core/ObserverManager.h"
#include "economy/CarModelManager.h"
#include "economy/FactoryData.h"
#include "economy/FactoryManager.h"
#include "economy/ManagerItem.h"
#include "economy/PageManagerInfo.h"
#include "economy/PageManagerPaiqian.h"
#include "economy/UnitLogic.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "progression/AchiItem.h"
#include "progression/PageLoginReward.h"
#include "progression/PageMainLine.h"
#include "progression/PageNoviceGiftBag.h"
#include "progression/PageRank.h"
#include "progression/PageShop.h"
#include "progression/PageTask.h"
#include "progression/RankItem.h"
#include "progression/TaskItem.h"
#include "sidegames/GuagualeManager.h"
#include "sidegames/OfferPage.h"
#include "sidegames/PageComplaint.h"
#include "sidegames/PageGuagualeAsk.h"
#include "sidegames/PageGuagualeReward.h"
#include "tests/support/CommittedPrefsStore.h"
#include "tests/support/GameSession.h"
#include "tests/support/ScreenTap.h"
#include "ui/boosts/PageCoinNotEnough.h"
#include "ui/boosts/PageOfflineProfit.h"
#include "ui/boosts/PageSecretary.h"
#include "ui/boosts/Panel_star.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageMain.h"
#include "ui/pages/PageManager.h"
#include "ui/pages/Panel_bottom_profit.h"
#include "ui/widgets/FuncButton.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

using Stored = std::vector<std::pair<std::string, std::variant<int, std::string>>>;

// The shipped game past its tutorial over a committing store, with what a step needs stored beforehand.

class Game {
public:
    // The two defaults go in first and the step's own pairs after them, so a step can overrule a
    // default: kSignInDue sets the claimed sign-in back to 0. The visit passes each value on with
    // its own type, int or string.
    explicit Game(const Stored& stored) {
        GameSession::Options options;
        options.Stored("KELMAR2_guideStep", 11).Stored("KELMAR2_isReceiveDailyLoginReward", 1);
        for (const auto& [key, value] : stored)
            std::visit([&options, &key](const auto& held) { options.Stored(key, held); }, value);
        // The session writes into `store`, which lets the test see each commit. The simulated
        // advert is set to take one second, which the waits in this class are chosen to exceed.
        session = std::make_unique<GameSession>(options.KeptIn(store).WithSettings({{"sim", {{"adDelaySeconds", 1}}}}));
        session->PlayToMainScene();
        session->Play(3); // the first advert loads
    }

    // Gives null when no page comes up under that name or when it is of another type than Page.
    // Callers pass that null on as an empty button, which Tap records as a failure. The second of
    // play lets the page open before anything on it is tapped.
    template <class Page> Page* Open(std::string_view name, PageArgs args = {}) {
        auto* page = dynamic_cast<Page*>(PageManager::Instance()->ShowPage_noPool(name, std::move(args)));
        session->Play(1);
        return page;
    }

    // The player's tap; the step is what its click sets off.
    void Tap(const engine::Graphic* target) {
        // A missing page, row or button ends up here as a null target. It is noted in `failures`
        // rather than asserted, because the step runs inside nested callbacks; Check compares the
        // list with an empty one afterwards.
        if (!target) {
            failures.push_back("nothing to tap");
            return;
        }
        // The callback lets 0.1 s pass and only then starts the watch, so what the game commits in
        // that time is left out of the record. Each tap starts a new watch, which is why only the
        // last tap of a step is judged.
        const std::string blocker = testing_support::TapOn(session->GetWorld(), *target, [this] {
            session->Play(0.1);
            store.Watch();
        });
        // TapOn answers with an empty string when the tap reached its target, otherwise with what
        // it met instead.
        if (!blocker.empty()) failures.push_back("the tap met " + blocker);
    }
    void Tap(const engine::Ref<engine::Button>& button) { Tap(button ? button->TargetGraphic() : nullptr); }

    // The host's answer to the advert on show reaching the main thread; the step is what it sets off.
    void AnswerAdvert() {
        // Five seconds on the host outlast the one-second advert delay, so the answer is waiting
        // in the queue before the watch starts. Drain then runs it on this thread. Starting the
        // watch between the two keeps the commits of the tap that asked for the advert out of the
        // record, and leaves the reward alone in it.
        session->Desktop()->Tick(5);
        store.Watch();
        engine::MainThreadQueue::Instance().Drain();
    }

    // The player's swipe to the end of the page's list.
    void ScrollToEnd(engine::Component* page) {
        // Position 0 is the bottom of a vertical list. A null page or a page without a list is let
        // through; the half second then passes without effect, and the caller's next Tap reports
        // the missing control.
        auto* list = page ? page->GetGameObject().GetComponentInChildren<engine::ScrollRect>() : nullptr;
        if (list) list->SetVerticalNormalizedPosition(0);
        session->Play(0.5);
    }

    // The part before the first slash names an object anywhere in the world, and the rest is a
    // path below it: "panel_upgrade/units/unit_1" finds panel_upgrade, then units/unit_1 under it.
    // A path without a slash is the object itself. It must return before the second search, since
    // npos + 1 wraps to 0 and would look for the whole path again.
    engine::GameObject* Find(const std::string& path) {
        const std::size_t slash = path.find('/');
        engine::GameObject* root = session->GetWorld().FindByName(path.substr(0, slash));
        if (!root || slash == std::string::npos) return root;
        engine::Transform* node = root->GetTransform().Find(path.substr(slash + 1));
        return node ? &node->GetGameObject() : nullptr;
    }

    GameSceneData& Scene() { return *GameManager::CurGameSceneData; }

    // Declared before the session that writes into it, so it is built first and destroyed last;
    // the other order would leave the session with a dead store while it shuts down.
    CommittedPrefsStore store;
    std::unique_ptr<GameSession> session;
    std::vector<std::string> failures;
};

// One row of a table given to Check: `stored` builds a fresh Game, `play` drives it, and Torn
// looks for `keys` among what changed. The keys need not be complete, because Torn works out the
// full set of changes itself and tests them all for tearing.
struct Step {
    const char* name;
    Stored stored;
    std::function<void(Game&)> play; // sets the scene, then taps or answers: the last of these is the step
    std::vector<std::string> keys;   // some of what the step changes, so that it is known to have run
};

std::string Text(const engine::PrefsValue& value) {
    return std::visit(
        [](const auto& held) {
            // The branch has to be chosen at compile time, since std::to_string does not accept a
            // string and a plain if would not compile for that alternative.
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::string>)
                return held;
            else
                return std::to_string(held);
        },
        value);
}

// Empty when every commit held none or all of what the step changed and nothing was left unsaved; else what tore.
std::string Torn(const CommittedPrefsStore::Record& record, const engine::PrefsValues& after,
                 const std::vector<std::string>& keys) {
    // `before` is what the store held when the watch started and `after` is what it holds now,
    // saved or not. The difference between them is the step's whole change, and each commit in
    // between is measured against it.
    const engine::PrefsValues& before = record.start;
    const auto held = [](const engine::PrefsValues& values,
                         const std::string& key) -> std::optional<engine::PrefsValue> {
        // An absent key becomes nullopt, which differs from any stored value, an empty string or 0
        // included. Creating or deleting a key therefore counts as a change.
        const auto found = values.find(key);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    };
    // Both maps are walked because each may hold keys the other lacks: a deleted key is only in
    // `before`, a new one only in `after`. The set keeps a key found in both once.
    std::set<std::string> changed;
    for (const auto* values : {&before, &after})
        for (const auto& [key, value] : *values)
            if (held(before, key) != held(after, key)) changed.insert(key);
    // A step that did nothing would leave `changed` empty and pass the checks below without
    // testing anything. The listed keys rule that out.
    for (const std::string& key : keys)
        if (!changed.contains(key)) return "the step did not change " + key;
    // Each changed key falls on one side: its final value is in this commit, or it is not. If a
    // level-up changes the coins and the unit's level, a commit with the new coins and the old
    // level fills both names and is reported as torn. A value on the way between old and new
    // counts as not yet there. Each name keeps just the last key of its side, enough for the
    // message.
    for (std::size_t i = 0; i < record.commits.size(); ++i) {
        std::string done, notYet;
        for (const std::string& key : changed)
            (held(record.commits[i], key) == held(after, key) ? done : notYet) = key;
        if (!done.empty() && !notYet.empty())
            return "commit " + std::to_string(i + 1) + " of " + std::to_string(record.commits.size()) + " holds " +
                   done + " but not " + notYet;
    }
    // The last commit must hold the final value of each changed key. With no commit at all the
    // start stands in for it, so any change is then reported as unsaved.
    const engine::PrefsValues last = record.commits.empty() ? before : record.commits.back();
    for (const std::string& key : changed)
        if (held(last, key) != held(after, key))
            return "left unsaved: " + key + (held(after, key) ? " = " + Text(*held(after, key)) : " (deleted)");
    return "";
}

// Each step gets a Game of its own, so a step cannot lean on what an earlier one stored. The
// checks are EXPECT and not ASSERT, so that one failing step does not hide the steps after it.
void Check(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        Game game(step.stored);
        step.play(game);
        // The record is taken straight after the step, with no play in between. A change that
        // waits for a later save is thus seen as left unsaved instead of being picked up by some
        // later commit.
        const CommittedPrefsStore::Record record = game.store.Watched();
        EXPECT_EQ(game.failures, std::vector<std::string>{});
        EXPECT_EQ(Torn(record, game.store.AsIsValues(), step.keys), "");
    }
}

using Play = std::function<void(Game&)>;
using Control = std::function<engine::Ref<engine::Button>(Game&)>;

// A tap on a control of the floor's bottom panel.
Play TapOn(Control control) {
    // Only builds the step. The control is looked up when the step is played, because the tables
    // are written out before any Game exists.
    return [control](Game& game) { game.Tap(control(game)); };
}

// Coins to spend, then the rest.
Play WithCoins(double coins, Play then) {
    return [coins, then](Game& game) {
        game.Scene().SetCoin(BigNumber(coins));
        then(game);
    };
}

// The page opened with its arguments, then a tap on one of its controls.
template <class Page, class Owner>
Play TapOnPage(std::string_view name, engine::Ref<engine::Button> Owner::*control, PageArgs args = {}) {
    // Owner is deduced apart from Page because a pointer to an inherited member has the type of
    // the base class that declares it. `name` is a view, so it must refer to text that outlives
    // the step, as the PageConfig names do. The arguments are captured by value, and each opening
    // gets its own copy.
    return [name, control, args](Game& game) {
        Page* page = game.Open<Page>(name, args);
        game.Tap(page ? page->*control : engine::Ref<engine::Button>());
    };
}

// The advert that the tap asked for, watched to its reward.
Play Watched(Play tap) {
    // AnswerAdvert starts the watch anew after the tap has started one. What the tap itself
    // commits is therefore not judged, only what the reward changes.
    return [tap](Game& game) {
        tap(game);
        game.AnswerAdvert();
    };
}

// An offer page opened and its advert watched.
Play OfferTaken(std::string_view name) {
    // The different offers are all opened as their common type OfferPage, so one button pointer
    // serves each of them and only the page name varies.
    return Watched(TapOnPage<OfferPage>(name, &OfferPage::btn_ad));
}

Control UnitButton(int slot) {
    return [slot](Game& game) {
        // Slot 1 becomes "panel_upgrade/units/unit_1". A missing object or component yields an
        // empty button, which Tap turns into a failure.
        engine::GameObject* unit = game.Find("panel_upgrade/units/unit_" + std::to_string(slot));
        const UnitLogic* logic = unit ? unit->GetComponent<UnitLogic>() : nullptr;
        return logic ? logic->btn : engine::Ref<engine::Button>();
    };
}

Control StaffButton(const std::string& line) {
    return [line](Game& game) {
        engine::GameObject* staff = game.Find("panel_upgrade/staff/" + line);
        const FuncButton* button = staff ? staff->GetComponent<FuncButton>() : nullptr;
        return button ? button->btn : engine::Ref<engine::Button>();
    };
}

// Two managers collected, 1101 at unit 1 and 1102 at unit 2, both units open.
const Stored kTwoManagersAtWork{{"KELMAR2_UnitData_level_1_0", 3},        {"KELMAR2_UnitData_level_2_0", 1},
                                {"KELMAR2_UnitData_isUnlock_2_0", 1},     {"KELMAR2_collectNum_1101_0", 1},
                                {"KELMAR2_collectNum_1102_0", 1},         {"KELMAR2_UnitData_carModelID_1_0", 1101},
                                {"KELMAR2_UnitData_carModelID_2_0", 1102}};

// The first of a page's rows that `is` picks, or none.
template <class Row, class Page, class Pick>
const Row* RowOf(const Page* page, std::vector<engine::Ref<Row>> Page::*rows, Pick is) {
    // Empty references in the list are skipped before `is` sees a row. The result is a plain
    // pointer into the page's list, so it is good only while the page keeps that row.
    if (!page) return nullptr;
    for (const auto& row : page->*rows)
        if (row && is(*row)) return row.Get();
    return nullptr;
}

// Manager 1101 chosen on unit 2's dispatch page and sent there.
void SendToTheSecondUnit(Game& game) {
    // The argument is the unit the page is opened for. With kTwoManagersAtWork, manager 1101 comes
    // from unit 1 and 1102 already holds unit 2, so the move has to change the records of both
    // units.
    auto* page = game.Open<PageManagerPaiqian>(PageConfig::PageManagerPaiqian, {2});
    const ManagerItem* chosen = RowOf(page, &PageManagerPaiqian::managerItemList,
                                      [](const ManagerItem& cell) { return cell.ManagerID == 1101; });
    // This tap only chooses the manager. The next one starts a new watch, so the record covers the
    // sending alone.
    game.Tap(chosen ? chosen->btn : engine::Ref<engine::Button>());
    game.Tap(page ? page->btn_paiqian : engine::Ref<engine::Button>());
}

TEST(SavedTogether, LevelsBoughtAndManagersSentAreStoredWithTheirPaymentInOneCommit) {
    const Stored oneManager{{"KELMAR2_collectNum_1101_0", 1}};
    const Stored beforeADiamondStep{
        {"KELMAR2_collectNum_1101_0", 1}, {"KELMAR2_modelLevel_1101_0", 9}, {"KELMAR2_money", 80}};
    // The cases that end in an advert also name the counter of adverts watched, so the reward and
    // the count of the view that earned it have to arrive in the same commit.
    Check({
        {"unit level-up",
         {{"KELMAR2_UnitData_level_1_0", 1}},
         WithCoins(1e6, TapOn(UnitButton(1))),
         {"KELMAR2_Coin_0", "KELMAR2_UnitData_level_1_0"}},
        {"waiter line",
         {},
         WithCoins(1e6, TapOn(StaffButton("waiter"))),
         {"KELMAR2_Coin_0", "KELMAR2_curWaiterLevel_1_0"}},
        {"chef line", {}, WithCoins(1e6, TapOn(StaffButton("chef"))), {"KELMAR2_Coin_0", "KELMAR2_curChefLevel_1_0"}},
        {"guest line",
         {},
         WithCoins(1e6, TapOn(StaffButton("guest"))),
         {"KELMAR2_Coin_0", "KELMAR2_curGuestLevel_1_0"}},
        {"manager levels bought at once",
         oneManager,
         WithCoins(1e5, TapOnPage<PageManagerInfo>(PageConfig::PageManagerInfo, &PageManagerInfo::btn_onekey, {1101})),
         {"KELMAR2_Coin_0", "KELMAR2_modelLevel_1101_0"}},
        {"manager level bought with diamonds",
         beforeADiamondStep,
         TapOnPage<PageManagerInfo>(PageConfig::PageManagerInfo, &PageManagerInfo::btn_diamond, {1101}),
         {"KELMAR2_money", "KELMAR2_modelLevel_1101_0"}},
        {"manager level given for an advert",
         oneManager,
         Watched(TapOnPage<PageManagerInfo>(PageConfig::PageManagerInfo, &PageManagerInfo::btn_ad, {1101})),
         {"KELMAR2_modelLevel_1101_0", "KELMAR2_adsNum_0", "KELMAR2_dailyViewADNum"}},
        {"manager sent to a unit another manager holds",
         kTwoManagersAtWork,
         SendToTheSecondUnit,
         {"KELMAR2_UnitData_carModelID_1_0", "KELMAR2_UnitData_carModelID_2_0"}},
        {"every manager sent at once",
         kTwoManagersAtWork,
         TapOnPage<PageManagerPaiqian>(PageConfig::PageManagerPaiqian, &PageManagerPaiqian::btn_paiqian_oneKey, {1}),
         {"KELMAR2_UnitData_carModelID_1_0", "KELMAR2_UnitData_carModelID_2_0"}},
    });
}

// Factories 2 and 3 open, so that the shop offers every entry.
const Stored kThirdFactory{{"KELMAR2_curFactoryID_0", 3},
                           {"KELMAR2_FactoryData_isUnlock_2_0", 1},
                           {"KELMAR2_FactoryData_isUnlock_3_0", 1},
                           {"KELMAR2_money", 5000}};

// Units, waiters and chefs to claim for on show; the first is done.
const Stored kTasksOnShow{
    {"KELMAR2_km_task_cur", "2,3,4,5,6"}, {"KELMAR2_task_taskNeed_2", 5}, {"KELMAR2_task_curProgress_2", 5}};

// The first quest, "unit 1 at level 5", done.
const Stored kFirstQuestDone{{"KELMAR2_UnitData_level_1_0", 5}, {"KELMAR2_curMainLineProgress", 5}};

// Today's sign-in not claimed yet.
const Stored kSignInDue{{"KELMAR2_isReceiveDailyLoginReward", 0}};

// The shop's manager entry, at the end of its list.
void HireFromTheShop(Game& game) {
    auto* page = game.Open<PageShop>(PageConfig::PageShop);
    // The tap is made on the screen, so the entry has to be scrolled into view before it can be
    // reached.
    game.ScrollToEnd(page);
    game.Tap(page ? page->btn_buyManager : engine::Ref<engine::Button>());
}

void ClaimTheFirstTask(Game& game) {
    auto* page = game.Open<PageTask>(PageConfig::PageTask);
    // Task 2 is the one that kTasksOnShow stores with a progress of 5 out of the 5 needed, so its
    // claim button can pay.
    const TaskItem* row = RowOf(page, &PageTask::taskItems, [](const TaskItem& item) { return item.TaskID() == 2; });
    game.Tap(row ? row->btn_receive : engine::Ref<engine::Button>());
}

void ClaimTheDaysTasks(Game& game) {
    auto* page = game.Open<PageTask>(PageConfig::PageTask);
    // The target here is an image and not a button, so its graphic goes straight to Tap; a null
    // page gives a null target.
    game.Tap(page ? page->img_dailyTask.Get() : nullptr);
}

// "Own 1000000 coins", reached and claimed on the achievement tab.
void ClaimTheFirstAchievement(Game& game) {
    // Two million is past the one million asked for. The two seconds of play come before the page
    // is opened, so the game has time to notice the coins and mark the achievement as reached.
    game.Scene().SetCoin(BigNumber(2e6));
    game.session->Play(2);
    auto* page = game.Open<PageTask>(PageConfig::PageTask);
    // The tap on the tab gets a second to bring up the achievement rows; only the later tap on the
    // claim button is the step.
    game.Tap(page ? page->btn_achi.Get() : nullptr);
    game.session->Play(1);
    const AchiItem* row = RowOf(page, &PageTask::achiItems, [](const AchiItem& item) { return item.GroupID == 1; });
    game.Tap(row ? row->btn_receive : engine::Ref<engine::Button>());
}

// The last rival, below the player, bought out from its row at the end of the ladder.
void BuyOutTheLastRival(Game& game) {
    auto* page = game.Open<PageRank>(PageConfig::PageRank);
    game.ScrollToEnd(page);
    RankItem* row = page ? page->GetRankItem_id(20) : nullptr;
    // The tap on btn_jia comes first and has a second to take effect, and only then is btn_sale
    // tapped. That second tap starts its own watch, so the purchase is what gets judged.
    game.Tap(row ? row->btn_jia : engine::Ref<engine::Button>());
    game.session->Play(1);
    game.Tap(row ? row->btn_sale : engine::Ref<engine::Button>());
}

TEST(SavedTogether, ClaimsAndPurchasesOfTheShopTasksAndLadderAreStoredWithWhatTheyPayInOneCommit) {
    // Stored big numbers are a mantissa and a power of ten, so the rival case starts with a
    // lifetime total of "5|5", 500000, and coins of "1|5", 100000. The sign-in cases need
    // kSignInDue because a Game otherwise starts with the day's reward taken.
    Check({
        {"shop: coins for diamonds",
         kThirdFactory,
         TapOnPage<PageShop>(PageConfig::PageShop, &PageShop::btn_buyCoin),
         {"KELMAR2_money", "KELMAR2_dailyCanBuyCoinNum", "KELMAR2_Coin_0", "KELMAR2_totalCoin_0"}},
        {"shop: a manager for diamonds",
         kThirdFactory,
         HireFromTheShop,
         {"KELMAR2_money", "KELMAR2_dailyBuyManagerNum"}},
        {"shop: free diamonds for adverts watched",
         {{"KELMAR2_shopDiamondNeedAdNum", 6}},
         TapOnPage<PageShop>(PageConfig::PageShop, &PageShop::btn_diamond),
         {"KELMAR2_money", "KELMAR2_shopDiamondNeedAdNum"}},
        {"sign-in",
         kSignInDue,
         TapOnPage<PageLoginReward>(PageConfig::PageLoginReward, &PageLoginReward::btn_ok),
         {"KELMAR2_isReceiveDailyLoginReward", "KELMAR2_loginRewardDay", "KELMAR2_Coin_0", "KELMAR2_totalCoin_0"}},
        {"sign-in doubled for an advert",
         kSignInDue,
         Watched(TapOnPage<PageLoginReward>(PageConfig::PageLoginReward, &PageLoginReward::btn_double)),
         {"KELMAR2_isReceiveDailyLoginReward", "KELMAR2_loginRewardDay", "KELMAR2_Coin_0", "KELMAR2_adsNum_0"}},
        {"novice gift",
         {},
         Watched(TapOnPage<PageNoviceGiftBag>(PageConfig::PageNoviceGiftBag, &PageNoviceGiftBag::btn_open_ad)),
         {"KELMAR2_noviceGiftBagCountdown", "KELMAR2_Coin_0", "KELMAR2_money", "KELMAR2_collectNum_1203_0"}},
        {"daily task",
         kTasksOnShow,
         ClaimTheFirstTask,
         {"KELMAR2_money", "KELMAR2_task_isReceive_2", "KELMAR2_dailyTaskNum_0"}},
        {"the day's task count",
         {{"KELMAR2_dailyTaskNum_0", 4}},
         ClaimTheDaysTasks,
         {"KELMAR2_money", "KELMAR2_isReceiveDailyTask_0"}},
        {"achievement", {}, ClaimTheFirstAchievement, {"KELMAR2_money", "KELMAR2_ach_isOver_101_0"}},
        {"quest",
         kFirstQuestDone,
         TapOnPage<PageMainLine>(PageConfig::PageMainLine, &PageMainLine::btn_ok),
         {"KELMAR2_money", "KELMAR2_overMainLines", "KELMAR2_curMainLineID"}},
        {"quest doubled for an advert",
         kFirstQuestDone,
         Watched(TapOnPage<PageMainLine>(PageConfig::PageMainLine, &PageMainLine::btn_ad)),
         {"KELMAR2_money", "KELMAR2_overMainLines", "KELMAR2_curMainLineID", "KELMAR2_adsNum_0"}},
        {"rival bought out",
         {{"KELMAR2_totalCoin_0", "5|5"}, {"KELMAR2_Coin_0", "1|5"}},
         BuyOutTheLastRival,
         {"KELMAR2_Coin_0", "KELMAR2_isSaled_coin_20_0"}},
    });
}

// What the player won on the scratch card: coins, diamonds and a manager.
Play Won(Play then) {
    return [then](Game& game) {
        // Set before the page is opened, and in place of whatever list was there. Each card fills
        // only the field of its own kind: 5000 coins, 15 diamonds, or manager 1101. One claim thus
        // has to store three different kinds of winnings together.
        GuagualeManager::Instance()->getCardList = {{EmCardType::coin, BigNumber(5000), 0, 0},
                                                    {EmCardType::diamond, BigNumber(), 15, 0},
                                                    {EmCardType::model, BigNumber(), 0, 1101}};
        then(game);
    };
}

TEST(SavedTogether, SideGameRewardsAndEventOffersAreStoredWithWhatTheyPayInOneCommit) {
    Check({
        {"scratch-card winnings",
         {},
         Won(TapOnPage<PageGuagualeReward>(PageConfig::PageGuagualeReward, &PageGuagualeReward::btn_receive)),
         {"KELMAR2_Coin_0", "KELMAR2_totalCoin_0", "KELMAR2_money", "KELMAR2_collectNum_1101_0"}},
        {"scratch-card winnings doubled for an advert",
         {},
         Won(Watched(TapOnPage<PageGuagualeReward>(PageConfig::PageGuagualeReward, &PageGuagualeReward::btn_double))),
         {"KELMAR2_Coin_0", "KELMAR2_money", "KELMAR2_collectNum_1101_0", "KELMAR2_adsNum_0"}},
        {"scratch card started with a free game",
         {},
         TapOnPage<PageGuagualeAsk>(PageConfig::PageGuagualeAsk, &PageGuagualeAsk::btn_ok),
         {"KELMAR2_guagualeFreeNum", "KELMAR2_dailyGuagualeNum"}},
        {"investor", {}, OfferTaken(PageConfig::PageInvestor), {"KELMAR2_Coin_0", "KELMAR2_adsNum_0"}},
        {"complaint paid",
         {},
         WithCoins(1e6, TapOnPage<PageComplaint>(PageConfig::PageComplaint, &PageComplaint::btn_peiqian)),
         {"KELMAR2_Coin_0"}},
        {"complaint settled for an advert",
         {},
         OfferTaken(PageConfig::PageComplaint),
         {"KELMAR2_happy_0", "KELMAR2_adsNum_0"}},
        {"public relations",
         {},
         OfferTaken(PageConfig::PageEmergencyGonguan),
         {"KELMAR2_happy_0", "KELMAR2_dailyEmergencyGonguanNum", "KELMAR2_adsNum_0"}},
        {"publicity stunt", {}, OfferTaken(PageConfig::PageHyped), {"KELMAR2_happy_0", "KELMAR2_adsNum_0"}},
        {"double profit before a hot sale",
         {},
         OfferTaken(PageConfig::PageHotSaleRemind),
         {"KELMAR2_doubleTime_0", "KELMAR2_adsNum_0"}},
        {"hot-sale bonus again",
         {},
         [](Game& game) {
             // The bonus lives in a static of GlobalData and not in the save, so it cannot be
             // given through the step's stored pairs. It has to be set before the page opens;
             // OfferTaken then builds its step, which is played at once.
             GlobalData::HotSaleCoin = BigNumber(40000);
             OfferTaken(PageConfig::PageHotSale)(game);
         },
         {"KELMAR2_Coin_0", "KELMAR2_totalCoin_0", "KELMAR2_adsNum_0"}},
        {"VIP customer received",
         {},
         OfferTaken(PageConfig::PageBraxil),
         {"KELMAR2_dailyCanBraxilNum", "KELMAR2_totalEntertainBraxil", "KELMAR2_adsNum_0"}},
    });
}

Control StarMeter() {
    return [](Game& game) {
        auto* meter = game.session->GetWorld().FindObjectOfType<Panel_star>();
        return meter ? meter->btn_begin : engine::Ref<engine::Button>();
    };
}

// The first floor shown below the newest, where the timed profit is offered, and collected.
void CollectTheTimedProfit(Game& game) {
    // The third argument is spelled out as an empty std::function so that its type is the one the
    // request carries; nothing is to be called back. The first floor can be asked for because the
    // case stores factory 2 as the current one.
    ObserverManager::Instance()->Broadcast(ObserverConfig::factory_silder_request, 1, std::function<void()>());
    game.session->Play(3);
    // Before the main page exists its Instance is null, and the step then fails with nothing to
    // tap instead of crashing.
    auto* panel = PageMain::Instance ? PageMain::Instance->panel_profit->GetComponent<Panel_bottom_profit>() : nullptr;
    game.Tap(panel ? panel->btn_receive : engine::Ref<engine::Button>());
}

TEST(SavedTogether, BoostsAndIncomeRewardsAreStoredWithWhatTheyPayInOneCommit) {
    // The page takes the income first and the seconds away second, here 50000 coins for one hour.
    const PageArgs away{BigNumber(50000), 3600};
    Check({
        {"offline income",
         {},
         TapOnPage<PageOfflineProfit>(PageConfig::PageOfflineProfit, &PageOfflineProfit::btn_close, away),
         {"KELMAR2_Coin_0", "KELMAR2_totalCoin_0"}},
        {"offline income doubled for diamonds",
         {{"KELMAR2_money", 100}},
         TapOnPage<PageOfflineProfit>(PageConfig::PageOfflineProfit, &PageOfflineProfit::btn_double, away),
         {"KELMAR2_money", "KELMAR2_Coin_0", "KELMAR2_totalCoin_0"}},
        {"offline income tripled for an advert",
         {},
         Watched(TapOnPage<PageOfflineProfit>(PageConfig::PageOfflineProfit, &PageOfflineProfit::btn_three_ad, away)),
         {"KELMAR2_Coin_0", "KELMAR2_totalCoin_0", "KELMAR2_adsNum_0"}},
        {"sponsor of a purchase short of coins",
         {},
         Watched(TapOnPage<PageCoinNotEnough>(PageConfig::PageCoinNotEnough, &PageCoinNotEnough::btn_ad,
                                              {BigNumber(20000)})),
         {"KELMAR2_Coin_0", "KELMAR2_totalCoin_0", "KELMAR2_dailyCoinNotEnoughReceiveNum", "KELMAR2_adsNum_0"}},
        {"secretary engaged for an advert",
         {},
         Watched(TapOnPage<PageSecretary>(PageConfig::PageSecretary, &PageSecretary::btn_weituo)),
         {"KELMAR2_mishuTime_0", "KELMAR2_adsNum_0"}},
        {"hot sale started",
         {{"KELMAR2_curStarNum_0", 12}},
         TapOn(StarMeter()),
         {"KELMAR2_crizyNum", "KELMAR2_curStarNum_0"}},
        {"timed profit",
         {{"KELMAR2_curFactoryID_0", 2}, {"KELMAR2_FactoryData_isUnlock_2_0", 1}},
         CollectTheTimedProfit,
         {"KELMAR2_Coin_0", "KELMAR2_isReceiveTimeProfit_1_0"}},
    });
}

// What the floors earn while time passes (a floor off screen each second, a hot sale bit by bit, guests as they
// pay) is stored with the lifetime total: from equal coins and total, every commit holds them equal.
TEST(SavedTogether, EarningsAsTimePassesAreStoredWithTheLifetimeTotal) {
    // The coins start at zero to match a lifetime total that has not begun. Factory 2 is the
    // current one, so factory 1 earns off screen; unit 1 belongs to the first and unit 4 to the
    // second, and both are given a level so that both floors have something to sell. The stored
    // stars let the hot sale be started.
    Game game({{"KELMAR2_Coin_0", "0|0"},
               {"KELMAR2_curFactoryID_0", 2},
               {"KELMAR2_FactoryData_isUnlock_2_0", 1},
               {"KELMAR2_UnitData_level_1_0", 5},
               {"KELMAR2_UnitData_level_4_0", 5},
               {"KELMAR2_curStarNum_0", 10}});
    // This test does not go through Check, so it has to look at the recorded failures itself.
    TapOn(StarMeter())(game);
    ASSERT_EQ(game.failures, std::vector<std::string>{});
    // Without this the later check that the hot sale has ended would also pass if it had never
    // started.
    ASSERT_TRUE(GameManager::IsCrizying);
    const BigNumber floorBefore = FactoryManager::Instance()->GetFactoryData(1)->TotalFactoryCoin();
    // Replaces the watch begun by the tap, so the record holds only what is committed while time
    // passes.
    game.store.Watch();
    game.session->Play(40);
    const CommittedPrefsStore::Record record = game.store.Watched();
    EXPECT_FALSE(GameManager::IsCrizying) << "the hot sale ended";
    EXPECT_GT(FactoryManager::Instance()->GetFactoryData(1)->TotalFactoryCoin(), floorBefore)
        << "the first floor earned off screen";
    // The count below is also zero when there is nothing to compare, so enough commits are
    // required first: more than one for each of the 40 seconds played.
    ASSERT_GT(record.commits.size(), 40u);
    int unequal = 0;
    // Each commit in which the two differ adds one. The stored values are compared as they are,
    // without tolerance, so both must have received the same additions. A commit that lacks either
    // key makes at() throw, which fails the test.
    for (const engine::PrefsValues& commit : record.commits)
        unequal += commit.at("KELMAR2_Coin_0") != commit.at("KELMAR2_totalCoin_0");
    EXPECT_EQ(unequal, 0) << "of " << record.commits.size() << " commits";
    // Shows that the equal values were real earnings and not two amounts that stayed at zero.
    EXPECT_GT(game.Scene().Coin(), BigNumber(1000));
}

} // namespace
