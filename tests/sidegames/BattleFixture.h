#pragma once
// BattleFixture: a started game (main interface and pages) at factory 4 with 2e9 coins, after the tutorial, and the
// business war over three projects and three rivals; its random source is seeded and outlives restarts.
// - Project p reports "{0}涨{2}{1}%" with steps in [p, 2p] and "{0}跌{2}{1}%" in [-2p, -p]; its options are
//   "甲p;乙p", its icons "battle_p_a;battle_p_b". Rival r is "对手r" with "rank_head_r" and "rank_photo_r".
// - Restart() starts a new game over the save as it stands, Crash() over what the last commit left on disk.
// - Counts the war's events: "43", "45", "46", and each battle red dot raised.
#include "core/ERedDotType.h"
#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "engine/platform/Random.h"
#include "sidegames/BattleManager.h"
#include "tests/support/CommittedPrefsStore.h"
#include "tests/support/GameFixture.h"

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BattleFixture {
public:
    static constexpr const char* Battles = R"({"itemList": [
        {"id": 1, "name": "项目1", "desc": "介绍1", "option": "甲1;乙1", "icon": "battle_1_a;battle_1_b",
         "process": "{0}涨{2}{1}%<1,2>;{0}跌{2}{1}%<-2,-1>"},
        {"id": 2, "name": "项目2", "desc": "介绍2", "option": "甲2;乙2", "icon": "battle_2_a;battle_2_b",
         "process": "{0}涨{2}{1}%<2,4>;{0}跌{2}{1}%<-4,-2>"},
        {"id": 3, "name": "项目3", "desc": "介绍3", "option": "甲3;乙3", "icon": "battle_3_a;battle_3_b",
         "process": "{0}涨{2}{1}%<3,6>;{0}跌{2}{1}%<-6,-3>"}]})";
    static constexpr const char* Ranks = R"({"itemList": [
        {"id": 1, "name": "对手1", "num": "3E+12", "photo": "rank_photo_1", "head": "rank_head_1", "desc1": "简介1"},
        {"id": 2, "name": "对手2", "num": "2E+12", "photo": "rank_photo_2", "head": "rank_head_2", "desc1": "简介2"},
        {"id": 3, "name": "对手3", "num": "1E+12", "photo": "rank_photo_3", "head": "rank_head_3", "desc1": "简介3"}]})";

    // Table files by path, over the fixture's own.
    using Tables = std::map<std::string, std::string>;

    explicit BattleFixture(Tables tables = {},
                           std::unique_ptr<CommittedPrefsStore> save = std::make_unique<CommittedPrefsStore>())
        : tableFiles(std::move(tables)) {
        tableFiles.try_emplace("json/battle", Battles);
        tableFiles.try_emplace("json/rank", Ranks);
        Start(std::move(save), true);
    }

    void Restart() { StartOver(store->AsIs()); }
    void Crash() { StartOver(store->Committed()); }
    // A new game over this save.
    void StartOver(std::unique_ptr<CommittedPrefsStore> save) {
        listeners.clear();
        game.reset();
        Start(std::move(save), false);
    }

    BattleSaveNewData& Running() { return GlobalData::CurBattleSaveNewData(); }
    GameSceneData& Scene() { return *GameManager::CurGameSceneData; }
    double Coins() { return Amount(Scene().Coin()); }
    static double Amount(const BigNumber& value) { return value.number * std::pow(10.0, value.level); }
    // Plays the rest of the contest one online second at a time.
    void PlayOut() {
        while (Running().BattleCountDown() > 0)
            war->Tick(1);
    }

    std::optional<GameFixture> game;
    CommittedPrefsStore* store = nullptr;
    engine::Random random{27};
    BattleManager* war = nullptr;
    int begun = 0, over = 0, reported = 0, redDots = 0;

private:
    void Start(std::unique_ptr<CommittedPrefsStore> save, bool fresh) {
        store = save.get();
        game.emplace(TestWorld::Start(), std::move(save));
        for (const auto& [path, text] : tableFiles)
            game->tables.files[path] = text;
        game->StartGame();
        if (fresh) {
            GlobalData::SetGuideStage(11);
            Scene().SetCurFactoryID(4);
            Scene().SetCoin(BigNumber(2e9));
        }
        war = &game->world.GetWorld().CreateGameObject("War").AddComponent<BattleManager>();
        war->random = &random;
        war->Init();
        ObserverManager& bus = game->bus;
        listeners.push_back(bus.AddListener(ObserverConfig::BEGIN_BATTLE, [this] { ++begun; }));
        listeners.push_back(bus.AddListener(ObserverConfig::CUR_BATTLE_COUNTDOWN_OVER, [this] { ++over; }));
        listeners.push_back(bus.AddListener(ObserverConfig::CUR_BATTLE_NEW_PROGRESS, [this] { ++reported; }));
        listeners.push_back(
            bus.AddListener(ObserverConfig::redDot_change, [this](const ERedDotType& type, const bool&) {
                if (type == ERedDotType::battle_red) ++redDots;
            }));
    }

    Tables tableFiles;
    std::vector<Subscription> listeners;
};
