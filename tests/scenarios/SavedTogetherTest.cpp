// Every step of the whole game that pays and records, or moves a manager, stores all of what it changed in one
// commit: the game runs on its shipped data over a store that keeps what each commit held, the player taps the
// step's control (or the host answers its advert), and every commit the step made holds none of what the step
// changed or all of it, so a process killed at any instant restarts before the step or after it.
#include "core/GameManager.h"
#include "economy/CarModelManager.h"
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
#include "engine/ui/ScrollRect.h"
#include "tests/support/CommittedPrefsStore.h"
#include "tests/support/GameSession.h"
#include "tests/support/ScreenTap.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"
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
    explicit Game(const Stored& stored) {
        GameSession::Options options;
        options.Stored("KELMAR2_guideStep", 11).Stored("KELMAR2_isReceiveDailyLoginReward", 1);
        for (const auto& [key, value] : stored)
            std::visit([&options, &key](const auto& held) { options.Stored(key, held); }, value);
        session = std::make_unique<GameSession>(options.KeptIn(store).WithSettings({{"sim", {{"adDelaySeconds", 1}}}}));
        session->PlayToMainScene();
        session->Play(3); // the first advert loads
    }

    template <class Page> Page* Open(std::string_view name, PageArgs args = {}) {
        auto* page = dynamic_cast<Page*>(PageManager::Instance()->ShowPage_noPool(name, std::move(args)));
        session->Play(1);
        return page;
    }

    // The player's tap; the step is what its click sets off.
    void Tap(const engine::Graphic* target) {
        if (!target) {
            failures.push_back("nothing to tap");
            return;
        }
        const std::string blocker = testing_support::TapOn(session->GetWorld(), *target, [this] {
            session->Play(0.1);
            store.Watch();
        });
        if (!blocker.empty()) failures.push_back("the tap met " + blocker);
    }
    void Tap(const engine::Ref<engine::Button>& button) { Tap(button ? button->TargetGraphic() : nullptr); }

    // The host's answer to the advert on show reaching the main thread; the step is what it sets off.
    void AnswerAdvert() {
        session->Desktop()->Tick(5);
        store.Watch();
        engine::MainThreadQueue::Instance().Drain();
    }

    // The player's swipe to the end of the page's list.
    void ScrollToEnd(engine::Component* page) {
        auto* list = page ? page->GetGameObject().GetComponentInChildren<engine::ScrollRect>() : nullptr;
        if (list) list->SetVerticalNormalizedPosition(0);
        session->Play(0.5);
    }

    engine::GameObject* Find(const std::string& path) {
        const std::size_t slash = path.find('/');
        engine::GameObject* root = session->GetWorld().FindByName(path.substr(0, slash));
        if (!root || slash == std::string::npos) return root;
        engine::Transform* node = root->GetTransform().Find(path.substr(slash + 1));
        return node ? &node->GetGameObject() : nullptr;
    }

    GameSceneData& Scene() { return *GameManager::CurGameSceneData; }

    CommittedPrefsStore store;
    std::unique_ptr<GameSession> session;
    std::vector<std::string> failures;
};

struct Step {
    const char* name;
    Stored stored;
    std::function<void(Game&)> play; // sets the scene, then taps or answers: the last of these is the step
    std::vector<std::string> keys;   // some of what the step changes, so that it is known to have run
};

std::string Text(const engine::PrefsValue& value) {
    return std::visit(
        [](const auto& held) {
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
    const engine::PrefsValues& before = record.start;
    const auto held = [](const engine::PrefsValues& values,
                         const std::string& key) -> std::optional<engine::PrefsValue> {
        const auto found = values.find(key);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    };
    std::set<std::string> changed;
    for (const auto* values : {&before, &after})
        for (const auto& [key, value] : *values)
            if (held(before, key) != held(after, key)) changed.insert(key);
    for (const std::string& key : keys)
        if (!changed.contains(key)) return "the step did not change " + key;
    for (std::size_t i = 0; i < record.commits.size(); ++i) {
        std::string done, notYet;
        for (const std::string& key : changed)
            (held(record.commits[i], key) == held(after, key) ? done : notYet) = key;
        if (!done.empty() && !notYet.empty())
            return "commit " + std::to_string(i + 1) + " of " + std::to_string(record.commits.size()) + " holds " +
                   done + " but not " + notYet;
    }
    const engine::PrefsValues last = record.commits.empty() ? before : record.commits.back();
    for (const std::string& key : changed)
        if (held(last, key) != held(after, key))
            return "left unsaved: " + key + (held(after, key) ? " = " + Text(*held(after, key)) : " (deleted)");
    return "";
}

void Check(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        Game game(step.stored);
        step.play(game);
        const CommittedPrefsStore::Record record = game.store.Watched();
        EXPECT_EQ(game.failures, std::vector<std::string>{});
        EXPECT_EQ(Torn(record, game.store.AsIsValues(), step.keys), "");
    }
}

using Play = std::function<void(Game&)>;
using Control = std::function<engine::Ref<engine::Button>(Game&)>;

// A tap on a control of the floor's bottom panel.
Play TapOn(Control control) {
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
    return [name, control, args](Game& game) {
        Page* page = game.Open<Page>(name, args);
        game.Tap(page ? page->*control : engine::Ref<engine::Button>());
    };
}

// The advert that the tap asked for, watched to its reward.
Play Watched(Play tap) {
    return [tap](Game& game) {
        tap(game);
        game.AnswerAdvert();
    };
}

Control UnitButton(int slot) {
    return [slot](Game& game) {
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
    if (!page) return nullptr;
    for (const auto& row : page->*rows)
        if (row && is(*row)) return row.Get();
    return nullptr;
}

// Manager 1101 chosen on unit 2's dispatch page and sent there.
void SendToTheSecondUnit(Game& game) {
    auto* page = game.Open<PageManagerPaiqian>(PageConfig::PageManagerPaiqian, {2});
    const ManagerItem* chosen = RowOf(page, &PageManagerPaiqian::managerItemList,
                                      [](const ManagerItem& cell) { return cell.ManagerID == 1101; });
    game.Tap(chosen ? chosen->btn : engine::Ref<engine::Button>());
    game.Tap(page ? page->btn_paiqian : engine::Ref<engine::Button>());
}

TEST(SavedTogether, LevelsBoughtAndManagersSentAreStoredWithTheirPaymentInOneCommit) {
    const Stored oneManager{{"KELMAR2_collectNum_1101_0", 1}};
    const Stored beforeADiamondStep{
        {"KELMAR2_collectNum_1101_0", 1}, {"KELMAR2_modelLevel_1101_0", 9}, {"KELMAR2_money", 80}};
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

} // namespace
