#pragma once
// EconomyFixture: a started game in its main scene with small economy tables and the two economy managers,
// initialised as the scene driver does (units first, then factories), and the main screen's page manager.
// - Factory 1: units 11, 12, 13; factory 2: units 21, 22; the last factory L: units 10L + 1, 10L + 2, 10L + 3
//   (101, 102, 103 for factory 10).
// - Unit prices: unit u sells at u × level coins at level L ≥ 1 (level 0 lists 1 coin, never paid);
//   unit costs: u × 10 × (L + 1) coins for the step out of level L.
// - Unit stages: level 0 stage 0, levels 1..2 stage 1, 3..4 stage 2, 5..24 stage 3.
// - Staff lines of every factory: levelLimit 3.
//     waiter: bonuses 5,5,10; count step into level 2; stages 0;112;122;211; waiters 1,2,3
//     chef:   bonuses 10,20,30; stages 0;111;211;311; chefs 1,1,2,3
//     guest:  bonuses 8,16,24
// - The tutorial is over, so off-screen factories earn.
#include "economy/FactoryManager.h"
#include "economy/FactoryTable.h"
#include "economy/FactoryUnitManager.h"
#include "tests/support/GameFixture.h"
#include "ui/pages/PageManager.h"

#include "core/GlobalData.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

#include <map>
#include <string>
#include <vector>

class EconomyFixture {
public:
    static constexpr int LastFactory = FactoryTable::FactoryCount;
    static constexpr int LastFactoryUnit(int k) { return LastFactory * 10 + k; }

    // Replaced table files ("json/unitSellCoin" ...) before the game starts.
    explicit EconomyFixture(const std::map<std::string, std::string>& tableFiles = {}) {
        for (const auto& [path, text] : DefaultTables())
            game.tables.files[path] = text;
        for (const auto& [path, text] : tableFiles)
            game.tables.files[path] = text;
        game.StartGame();
        GlobalData::SetGuideStage(11);
        engine::GameObject& object = game.world.GetWorld().CreateGameObject("Economy");
        pages = PageManager::Instance();
        units = &object.AddComponent<FactoryUnitManager>();
        factories = &object.AddComponent<FactoryManager>();
        units->Init();
        factories->Init();
        game.world.RunFrames(1);
    }

    GameSceneData& Scene() { return *GameManager::CurGameSceneData; }
    FactoryData& Factory(int fid) { return *factories->GetFactoryData(fid); }
    UnitData& Unit(int uid) { return *units->GetUnitData(uid); }
    // Sets a unit's level and unlock flag straight through its setters, then recomputes the profit.
    void SetUnit(int uid, int level, bool unlocked = true) {
        Unit(uid).SetLevel(level);
        Unit(uid).SetIsUnlock(unlocked);
        factories->CountMinuteProfit();
    }

    static std::map<std::string, std::string> DefaultTables() {
        const std::vector<std::pair<int, int>> units{{1, 11},
                                                     {1, 12},
                                                     {1, 13},
                                                     {2, 21},
                                                     {2, 22},
                                                     {LastFactory, LastFactoryUnit(1)},
                                                     {LastFactory, LastFactoryUnit(2)},
                                                     {LastFactory, LastFactoryUnit(3)}};
        std::string stages = "0,111,111,211,211";
        for (int level = 5; level <= 24; ++level)
            stages += ",311";
        std::string sceneUnit, sell, cost;
        for (const auto& [fid, uid] : units) {
            const char* comma = sceneUnit.empty() ? "" : ",";
            sceneUnit +=
                fmt::format(R"({}{{"sceneId": {}, "id": {}, "nameId": "p{}a,p{}b", "levelToStageIdList": "{}"}})",
                            comma, fid, uid, uid, uid, stages);
            sell += fmt::format(R"({}{{"id": {}, "lv0": "1")", comma, uid);
            for (int level = 1; level <= 24; ++level)
                sell += fmt::format(R"(, "lv{}": "{}")", level, uid * level);
            sell += "}";
            cost += fmt::format(R"({}{{"id": {})", comma, uid);
            for (int level = 0; level < 24; ++level)
                cost += fmt::format(R"(, "lv{}": "{}")", level, uid * 10 * (level + 1));
            cost += "}";
        }
        std::string waiter, chef, guest;
        for (const int fid : {1, 2, LastFactory}) {
            const char* comma = waiter.empty() ? "" : ",";
            waiter +=
                fmt::format(R"({}{{"sceneId": {}, "difficulty": 1, "levelToUpgradeCostCoinList_id1": "100,50n,300",
                "levelToAttributeList_id1": "5,5,10", "levelToAttributeList_id2": "1,2,3", "levelLimit": 3,
                "order": "0;112;122;211"}})",
                            comma, fid);
            chef += fmt::format(R"({}{{"sceneId": {}, "difficulty": 1, "levelToUpgradeCostCoinList_id1": "100,200,300",
                "levelToAttributeList_id1": "10,20,30", "levelToAttributeList_id2": "1,1,2,3", "levelLimit": 3,
                "order": "0;111;211;311"}})",
                                comma, fid);
            guest += fmt::format(R"({}{{"sceneId": {}, "difficulty": 1, "levelToUpgradeCostCoinList_id1": "100,200,300",
                "levelToAttributeList_id1": "8,16,24", "levelLimit": 3, "order": "0;111;112;211"}})",
                                 comma, fid);
        }
        const auto table = [](const std::string& rows) { return R"({"itemList": [)" + rows + "]}"; };
        return {{"json/sceneUnit", table(sceneUnit)},
                {"json/unitSellCoin", table(sell)},
                {"json/unitUpgradeCoin", table(cost)},
                {"json/waiter", table(waiter)},
                {"json/chef", table(chef)},
                {"json/guest", table(guest)}};
    }

    GameFixture game;
    PageManager* pages = nullptr;
    FactoryUnitManager* units = nullptr;
    FactoryManager* factories = nullptr;
};
