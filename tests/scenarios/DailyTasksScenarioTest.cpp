// Daily tasks and achievements in the whole game on its shipped data: the scene driver starts both managers,
// upgrades bought while playing move an achievement that the task page then pays, and the game clock's midnight
// starts a new day of tasks. Ten minutes past the tutorial played by taps alone (guests tapped as they want, the
// upgrade buttons pressed) move the level-up and order tasks and an achievement, and the claims pay what the rows
// show. A day's draw offers only the tasks whose feature has opened for the player.
#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "core/LocalSave.h"
#include "core/ObserverConfig.h"
#include "economy/FactoryUnitManager.h"
#include "economy/UnitLogic.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "floor/GuestController.h"
#include "progression/AchievementManager.h"
#include "progression/PageTask.h"
#include "progression/TaskManager.h"
#include "progression/TaskTable.h"
#include "tests/support/GameSession.h"
#include "tests/support/GameUi.h"
#include "tests/support/ScreenTap.h"
#include "ui/effects/FullScreenEffect.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kProductsChain = 4; // "unlock 3 kinds of goods", then 10, 30, 60
constexpr int kLevelUpTask = 2;   // "升级商品{0}次"
constexpr int kOrderTask = 6;     // "接待{0}位顾客"

// The whole game played by taps; every tap that something stood in the way of is counted by what stood there.
class TappingPlayer {
public:
    explicit TappingPlayer(GameSession& session) : session(session), world(session.GetWorld()) {}

    // Taps the target of every guest on screen that wants to order or is angry; the number that placed an order.
    int TapWaitingGuests() {
        std::vector<engine::Ref<engine::Graphic>> targets;
        for (const engine::DrawItem& item : engine::DrawList::Build(world).Items()) {
            auto* graphic = dynamic_cast<engine::Graphic*>(item.source.Get());
            if (graphic && graphic->GetGameObject().Name() == "tap" && Guest(*graphic)) targets.emplace_back(graphic);
        }
        int ordered = 0;
        for (const auto& target : targets) {
            const GuestController* guest = target ? Guest(*target) : nullptr;
            // A wanting guest orders; an angry one is soothed, which is another task.
            const bool wanting = guest && guest->curGuestMood == EnGuestMood::want;
            if (guest && Tap(*target, "guest") && wanting && !(target && Guest(*target))) ++ordered;
        }
        return ordered;
    }

    void TapUpgradeButtons() {
        for (const char* slot : {"units/unit_1", "units/unit_2", "units/unit_3"}) {
            const UnitLogic* unit = Unit(slot);
            if (unit && unit->btn && unit->btn->TargetGraphic()) Tap(*unit->btn->TargetGraphic(), slot);
        }
    }

    bool Tap(const engine::Graphic& graphic, const std::string& what) {
        // A page or a showcase may come up just as the player reaches for the button: one more try after it.
        std::string blocker;
        for (int attempt = 0; attempt < 2; ++attempt) {
            CloseStandIns();
            CloseNewTitle();
            // A showcase covers the screen for its few seconds; the player waits for it.
            for (int frame = 0; ShownShowcase() && frame < 50; ++frame)
                session.Play(0.1);
            blocker = testing_support::TapOn(world, graphic, [this] { session.Play(0.1); });
            if (blocker.empty()) return true;
        }
        ++blocked[what + " under " + blocker];
        return false;
    }

    const UnitLogic* Unit(const char* slot) const {
        const engine::GameObject* panel = world.FindByName("panel_upgrade");
        const engine::Transform* node = panel ? panel->GetTransform().Find(slot) : nullptr;
        return node ? node->GetGameObject().GetComponent<UnitLogic>() : nullptr;
    }

    std::map<std::string, int> blocked;

private:
    // The rival buy-out reminder comes up over everything after a climb on the ladder; the player closes it.
    void CloseStandIns() {
        PageManager& pages = *PageManager::Instance();
        if (!pages.GetPageIsActive(PageConfig::PageRankBuyRemind)) return;
        pages.CloseAllPopPage();
        session.Play(0.5);
    }

    // A new title opens its page over everything; the player taps its close button.
    void CloseNewTitle() {
        const engine::GameObject* page = world.FindByName(PageConfig::PageGetTitle);
        const engine::Transform* close =
            page && page->ActiveInHierarchy() ? page->GetTransform().Find("panel/btn_close") : nullptr;
        const auto* button = close ? close->GetGameObject().GetComponent<engine::Button>() : nullptr;
        if (!button || !button->TargetGraphic()) return;
        const std::string blocker =
            testing_support::TapOn(world, *button->TargetGraphic(), [this] { session.Play(0.1); });
        if (!blocker.empty()) ++blocked["title page's close under " + blocker];
        session.Play(0.5);
    }

    // The guest behind a tap target, while it wants to order or is angry.
    static const GuestController* Guest(const engine::Graphic& target) {
        const engine::Transform* guest = target.GetGameObject().GetTransform().Parent();
        const GuestController* controller = guest ? guest->GetGameObject().GetComponent<GuestController>() : nullptr;
        const bool waiting = controller && (controller->curGuestMood == EnGuestMood::want ||
                                            controller->curGuestMood == EnGuestMood::angry);
        return waiting ? controller : nullptr;
    }

    GameSession& session;
    engine::World& world;
};

std::string Blockers(const std::map<std::string, int>& blocked) {
    std::string all;
    for (const auto& [what, times] : blocked)
        all += what + " ×" + std::to_string(times) + "; ";
    return all;
}

TEST(DailyTasksScenario, UpgradesMoveAnAchievementThePagePaysAndMidnightStartsANewDayOfTasks) {
    GameSession session(GameSession::Options()
                            .StartingAt({2024, 3, 15, 23, 52, 0})
                            .Stored("KELMAR2_guideStep", 11)
                            .Stored("KELMAR2_isReceiveDailyLoginReward", 1));
    session.PlayToMainScene();
    TaskManager* tasks = TaskManager::Instance();
    AchievementManager* achievements = AchievementManager::Instance();
    ASSERT_TRUE(tasks && achievements);
    ASSERT_EQ(tasks->CurShowTask().size(), 5u);
    EXPECT_EQ(achievements->AchiDataDic().size(), 12u);
    EXPECT_EQ(GlobalData::DailyMaxTaskNum, tasks->GetTaskData(TaskManager::DailyTaskID)->TaskNeed());

    // Today's first task done and claimed before midnight.
    TaskData& first = *tasks->CurShowTask().front();
    ObserverManager::Instance()->Broadcast(ObserverConfig::check_task, first.ID(), first.TaskNeed());
    ASSERT_TRUE(tasks->Receive(first.ID()));
    ASSERT_EQ(GameManager::CurGameSceneData->DailyTaskNum(), 1);

    // Ten minutes of play, an upgrade tapped on each of the first factory's three counters every minute.
    FactoryUnitManager& units = *FactoryUnitManager::Instance();
    for (int minute = 0; minute < 10; ++minute) {
        GameManager::CurGameSceneData->SetCoin(BigNumber(1e12));
        for (int uid = 1; uid <= 3; ++uid)
            units.UnitUpgrade(uid, false, nullptr);
        session.Play(60);
    }
    EXPECT_GE(units.GetUnlockUnitProtuct(), 3);
    const AchiData& products = *achievements->GetAchiDataInCurList(kProductsChain);
    EXPECT_TRUE(products.IsReached());
    EXPECT_TRUE(products.IsTip());

    EXPECT_FALSE(first.IsReceive()) << "midnight reset the tasks";
    EXPECT_EQ(GameManager::CurGameSceneData->DailyTaskNum(), 0);
    EXPECT_EQ(tasks->CurShowTask().size(), 5u);

    auto* page = static_cast<PageTask*>(PageManager::Instance()->ShowPage(PageConfig::PageTask));
    ASSERT_NE(page, nullptr);
    session.Play(1);
    TappingPlayer player(session);
    ASSERT_TRUE(player.Tap(*page->btn_achi, "achievement tab")) << Blockers(player.blocked);
    session.Play(1);
    auto row = std::ranges::find_if(page->achiItems, [](const auto& item) { return item->GroupID == kProductsChain; });
    ASSERT_NE(row, page->achiItems.end());
    const int shown = std::stoi((*row)->text_reward->GetText());
    const int before = GlobalData::Diamond();
    ASSERT_TRUE(player.Tap(*(*row)->btn_receive->TargetGraphic(), "achievement claim")) << Blockers(player.blocked);
    session.Play(1);
    EXPECT_EQ(GlobalData::Diamond() - before, shown);
    EXPECT_EQ(shown, 10);
    row = std::ranges::find_if(page->achiItems, [](const auto& item) { return item->GroupID == kProductsChain; });
    ASSERT_NE(row, page->achiItems.end());
    EXPECT_NE((*row)->ID, products.ID()) << "the row moved on to the chain's next step";
}

// A game past the tutorial with the level-up and order tasks on show.
GameSession::Options PastTheTutorialWithTheTasksOnShow() {
    return GameSession::Options()
        .StartingAt({2024, 3, 15, 10, 0, 0})
        .Stored("KELMAR2_guideStep", 11)
        .Stored("KELMAR2_isReceiveDailyLoginReward", 1)
        .Stored(TaskManager::CurShowTaskKey, "2,6,3,4,5");
}

// Ten minutes of play: coins topped up each minute, every waiting guest tapped each second and, in the second
// half, the three unit buttons pressed every five seconds, so that the first half is of guests alone. The number of
// guests that ordered on a tap.
int PlayTenMinutes(GameSession& session, TappingPlayer& player) {
    int ordered = 0;
    for (int second = 0; second < 600; ++second) {
        if (second % 60 == 0) GameManager::CurGameSceneData->SetCoin(BigNumber(1e12));
        ordered += player.TapWaitingGuests();
        if (second >= 300 && second % 5 == 0) player.TapUpgradeButtons();
        session.Play(1);
    }
    return ordered;
}

bool OnShow(TaskManager& tasks, const TaskData& task) {
    return std::ranges::find(tasks.CurShowTask(), &task) != tasks.CurShowTask().end();
}

TEST(DailyTasksScenario, TenMinutesOfTappedGuestsAndUpgradeButtonsMoveTheTasksAndAnAchievementAndTheClaimsPayTheRows) {
    GameSession session(PastTheTutorialWithTheTasksOnShow());
    session.PlayToMainScene();
    session.Play(1);
    TaskManager& tasks = *TaskManager::Instance();
    TaskData& levelUps = *tasks.GetTaskData(kLevelUpTask);
    TaskData& orders = *tasks.GetTaskData(kOrderTask);
    ASSERT_TRUE(OnShow(tasks, levelUps) && OnShow(tasks, orders));
    const AchiData& products = *AchievementManager::Instance()->GetAchiDataInCurList(kProductsChain);
    const BigNumber productsBefore = products.CurProgress();

    TappingPlayer player(session);
    ASSERT_NE(player.Unit("units/unit_1"), nullptr);
    const int ordered = PlayTenMinutes(session, player);
    EXPECT_GT(ordered, 0);
    EXPECT_GT(orders.CurProgress(), 0);
    EXPECT_GE(levelUps.CurProgress(), levelUps.TaskNeed());
    EXPECT_GT(products.CurProgress(), productsBefore);
    EXPECT_TRUE(products.IsReached());
    // What stands between the player and the guests is the next test's concern; the buttons are never covered.
    std::erase_if(player.blocked, [](const auto& entry) { return entry.first.starts_with("guest "); });
    EXPECT_TRUE(player.blocked.empty()) << Blockers(player.blocked);

    // The claims, tapped on the task page: the level-up row, then the goods achievement's row.
    auto* page = static_cast<PageTask*>(PageManager::Instance()->ShowPage(PageConfig::PageTask));
    ASSERT_NE(page, nullptr);
    session.Play(1);
    auto taskRow =
        std::ranges::find_if(page->taskItems, [](const auto& item) { return item->TaskID() == kLevelUpTask; });
    ASSERT_NE(taskRow, page->taskItems.end());
    const int taskShown = std::stoi((*taskRow)->text_reward->GetText());
    int before = GlobalData::Diamond();
    ASSERT_TRUE(player.Tap(*(*taskRow)->btn_receive->TargetGraphic(), "task claim")) << Blockers(player.blocked);
    session.Play(1);
    EXPECT_EQ(GlobalData::Diamond() - before, taskShown);
    EXPECT_TRUE(levelUps.IsReceive());

    ASSERT_TRUE(player.Tap(*page->btn_achi, "achievement tab")) << Blockers(player.blocked);
    session.Play(1);
    auto achiRow =
        std::ranges::find_if(page->achiItems, [](const auto& item) { return item->GroupID == kProductsChain; });
    ASSERT_NE(achiRow, page->achiItems.end());
    const int achiShown = std::stoi((*achiRow)->text_reward->GetText());
    before = GlobalData::Diamond();
    ASSERT_TRUE(player.Tap(*(*achiRow)->btn_receive->TargetGraphic(), "achievement claim")) << Blockers(player.blocked);
    session.Play(1);
    EXPECT_EQ(GlobalData::Diamond() - before, achiShown);
    EXPECT_GT(achiShown, 0);
}

// A player's save: the factories opened and whether a manager is held.
struct Progress {
    const char* what;
    int factory;
    bool manager;
    std::set<int> drawn; // every task a day's draw can put on show
};

GameSession::Options SaveAt(const Progress& progress) {
    GameSession::Options options = GameSession::Options()
                                       .StartingAt({2024, 3, 15, 10, 0, 0})
                                       .Stored("KELMAR2_guideStep", 11)
                                       .Stored("KELMAR2_isReceiveDailyLoginReward", 1)
                                       .OpenedUpTo(progress.factory);
    if (progress.manager) options.Stored("KELMAR2_collectNum_1203_0", 1);
    return options;
}

std::set<int> Shown(const TaskManager& tasks) {
    std::set<int> ids;
    for (const TaskData* task : tasks.CurShowTask())
        ids.insert(task->ID());
    return ids;
}

// The shipped catalogue holds every task; a task whose feature has not opened for the player waits out of the draw:
// the war and the complaints from factory 4, scratch cards from factory 3, stocks from factory 2, the manager's
// upgrade once one is held.
TEST(DailyTasksScenario, ADaysDrawOffersOnlyTheTasksWhoseFeatureHasOpenedForThePlayer) {
    const Progress cases[] = {
        {"a first-factory player", 1, false, {2, 3, 4, 5, 6, 7, 11}},
        {"at factory 2", 2, false, {2, 3, 4, 5, 6, 7, 9, 11}},
        {"at factory 3", 3, false, {2, 3, 4, 5, 6, 7, 9, 10, 11}},
        {"at factory 4", 4, false, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13}},
        {"a first-factory player with a manager", 1, true, {2, 3, 4, 5, 6, 7, 11, 12}},
        {"every feature open", 10, true, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
    };
    for (const Progress& c : cases) {
        SCOPED_TRACE(c.what);
        GameSession session(SaveAt(c));
        session.PlayToMainScene();
        ASSERT_EQ(session.ActiveScene(), "MainScene");
        std::vector<int> catalogue;
        for (const TaskInfo& row : TaskTable::Instance().Rows())
            catalogue.push_back(row.id);
        EXPECT_EQ(catalogue, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
        TaskManager& tasks = *TaskManager::Instance();
        std::set<int> drawn;
        for (int day = 0; day < 200; ++day) {
            tasks.HandleDayPass();
            ASSERT_EQ(tasks.CurShowTask().size(), 5u);
            const std::set<int> shown = Shown(tasks);
            drawn.insert(shown.begin(), shown.end());
        }
        EXPECT_EQ(drawn, c.drawn);
    }
}

// A list stored before its tasks waited for their features keeps them on show, counting, until the next day's draw.
TEST(DailyTasksScenario, ALockedTaskAnEarlierSaveHadOnShowStaysThereUntilTheNextDay) {
    GameSession::Options options = SaveAt({"a first-factory player", 1, false, {}});
    options.Stored(TaskManager::CurShowTaskKey, "8,2,12");
    GameSession session(options);
    session.PlayToMainScene();
    TaskManager& tasks = *TaskManager::Instance();
    std::vector<int> shown;
    for (const TaskData* task : tasks.CurShowTask())
        shown.push_back(task->ID());
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ((std::vector<int>{shown[0], shown[1], shown[2]}), (std::vector<int>{8, 2, 12}));
    for (const std::size_t topped : {3u, 4u})
        EXPECT_TRUE((std::set<int>{3, 4, 5, 6, 7, 11}).contains(shown[topped])) << shown[topped];
    session.Play(1);
    EXPECT_EQ(LocalSave::LoadData_string(TaskManager::CurShowTaskKey, ""), fmt::format("{}", fmt::join(shown, ",")));
    ObserverManager::Instance()->Broadcast(ObserverConfig::check_task, 12, 1);
    EXPECT_EQ(tasks.GetTaskData(12)->CurProgress(), 1);

    tasks.HandleDayPass();
    const std::set<int> next = Shown(tasks);
    EXPECT_EQ(next.size(), 5u);
    for (const int locked : {8, 9, 10, 12, 13})
        EXPECT_FALSE(next.contains(locked)) << locked;
}

// The showcases of the units' new figures end (a chef paused by an upgrade once froze them over the floor), and the
// swipe-down hint that follows the last counter's opening goes with the player's tap.
TEST(DailyTasksScenario, NothingButTheBottomPanelStandsBetweenThePlayerAndTheWaitingGuests) {
    GameSession session(PastTheTutorialWithTheTasksOnShow());
    session.PlayToMainScene();
    session.Play(1);
    TappingPlayer player(session);
    PlayTenMinutes(session, player);
    // Guests walking behind the bottom panel are off the floor's shown part, a guest in a busy line may stand behind
    // another, its body or bubble in front (the player taps the one in front), and a star dropped by the last sale at
    // a counter lies over the next guest there until it is picked up; nothing else may be in the way.
    std::erase_if(player.blocked, [](const auto& entry) {
        return entry.first.find("panel_bottom") != std::string::npos ||
               entry.first.find("panel_guest/guest/") != std::string::npos ||
               entry.first.find("units/DropStar/") != std::string::npos;
    });
    EXPECT_TRUE(player.blocked.empty()) << Blockers(player.blocked);
}

} // namespace
