#pragma once
// ProgressionFixture: a started game in its main scene with a page manager and the ladder and title managers,
// their listeners registered (Init is left to the test). The tutorial is over.
// - Rivals (wealth, price): 1 "甲" (1000, 300), 2 "乙" (500, 150), 3 "丙" (200, 1b), 4 "丁" (100, 20); the player
//   is entry 5.
// - Titles (threshold, award): 1 (0, 0), 2 (100, 10), 3 (300, 30), 4 (1000, 100).
// - Events() lists, in order, the ladder's and titles' bus events: "17", "26", "28:<dot>:<shown>", "30", "36",
//   "39:<place>", and "47:<line>".
#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "progression/RankManager.h"
#include "progression/TitleManager.h"
#include "tests/support/GameFixture.h"
#include "ui/pages/PageManager.h"

#include <memory>
#include <string>
#include <vector>

class ProgressionFixture {
public:
    static constexpr const char* RankRows = R"({"itemList": [
        {"id": 1, "name": "甲", "num": "1000", "price": "300"},
        {"id": 2, "name": "乙", "num": "500", "price": "150"},
        {"id": 3, "name": "丙", "num": "200", "price": "1b"},
        {"id": 4, "name": "丁", "num": "100", "price": "20"}]})";
    static constexpr const char* TitleRows = R"({"itemList": [
        {"id": 1, "name": "新手", "exp": "0", "coin": "0"},
        {"id": 2, "name": "店主", "exp": "100", "coin": "10"},
        {"id": 3, "name": "老板", "exp": "300", "coin": "30"},
        {"id": 4, "name": "大亨", "exp": "1000", "coin": "100"}]})";

    explicit ProgressionFixture(std::unique_ptr<engine::PrefsStore> store = nullptr, const char* rankRows = RankRows,
                                const char* titleRows = TitleRows)
        : game(TestWorld::Start(), std::move(store)) {
        game.tables.files["json/rank"] = rankRows;
        game.tables.files["json/title"] = titleRows;
        game.StartGame();
        GlobalData::SetGuideStage(11);
        engine::GameObject& object = game.world.GetWorld().CreateGameObject("Progression");
        pages = PageManager::Instance();
        ranks = &object.AddComponent<RankManager>();
        titles = &object.AddComponent<TitleManager>();
        game.world.RunFrames(1);
        Listen();
    }

    GameSceneData& Scene() { return *GameManager::CurGameSceneData; }
    // Sets the lifetime coins (announced), written as the tables write amounts, so that a total compares equal to
    // a table's amount of the same text.
    void SetTotal(const std::string& amount) { Scene().SetTotalCoin(BigNumber(amount)); }
    // Rival ids from place 1 down.
    std::vector<int> Ladder() const {
        std::vector<int> ids;
        for (const RankData& data : ranks->RankList())
            ids.push_back(data.ID());
        return ids;
    }
    std::vector<std::string> PageNames() const { return PageRequestNames(); }
    const std::vector<std::string>& Events() const { return events; }
    void ClearEvents() {
        events.clear();
        ForgetPageRequests();
    }

    GameFixture game;
    PageManager* pages = nullptr;
    RankManager* ranks = nullptr;
    TitleManager* titles = nullptr;

private:
    void Listen() {
        for (const auto* event : {&ObserverConfig::userRank_change, &ObserverConfig::title_change,
                                  &ObserverConfig::update_rank_ui, &ObserverConfig::mainLine_check}) {
            subscriptions.push_back(game.bus.AddListener(*event, [this, event] { events.emplace_back(event->id); }));
        }
        subscriptions.push_back(
            game.bus.AddListener(ObserverConfig::redDot_change, [this](const ERedDotType& dot, const bool& shown) {
                events.push_back("28:" + std::to_string(static_cast<int>(dot)) + ":" + std::to_string(shown));
            }));
        subscriptions.push_back(game.bus.AddListener(
            ObserverConfig::rank_sale, [this](const int& place) { events.push_back("39:" + std::to_string(place)); }));
        subscriptions.push_back(game.bus.AddListener(
            ObserverConfig::play_move_msg, [this](const std::string& line) { events.push_back("47:" + line); }));
    }

    std::vector<Subscription> subscriptions;
    std::vector<std::string> events;
};
