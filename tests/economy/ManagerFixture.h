#pragma once
// ManagerFixture: the economy of EconomyFixture's tables with the managers, initialised as the scene driver does
// (managers, then units, then factories).
// - Managers: 1 and 2 in group 1 (+10 %), 3 in group 2 (+20 %); 1 comes from scratch cards and the shop, 2 from
//   the shop, 3 from the sign-in. Every manager: stars need 1, 2, 3 copies; star profits 0, 10, 20, 30 %.
// - Levels 1..8: level L adds L × 100 to its unit's price. Steps into 2, 3, 4 cost 100, 200, 400 coins; into 5,
//   50 diamonds; into 6, 7, 8, 100, 500, 200 coins.
// - Factory f is named f1 ... f10.
// - Records what the managers send: "28:<shown>", "36_1:<quest>", "41:<mid>,<uid>", "42:<mid>,<uid>", and the
//   coins per minute at each "41" and "42".
#include "core/ERedDotType.h"
#include "core/ObserverConfig.h"
#include "economy/CarModelManager.h"
#include "economy/FactoryManager.h"
#include "economy/FactoryTable.h"
#include "economy/FactoryUnitManager.h"
#include "tests/economy/EconomyFixture.h"
#include "tests/support/GameFixture.h"
#include "ui/pages/PageManager.h"

#include "core/GlobalData.h"

#include <fmt/format.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

class ManagerFixture {
public:
    explicit ManagerFixture(std::unique_ptr<engine::PrefsStore> store = nullptr)
        : game(TestWorld::Start(), std::move(store)) {
        for (const auto& [path, text] : EconomyFixture::DefaultTables())
            game.tables.files[path] = text;
        for (const auto& [path, text] : ManagerTables())
            game.tables.files[path] = text;
        game.StartGame();
        GlobalData::SetGuideStage(11);
        engine::GameObject& object = game.world.GetWorld().CreateGameObject("Economy");
        pages = PageManager::Instance();
        managers = &object.AddComponent<CarModelManager>();
        units = &object.AddComponent<FactoryUnitManager>();
        factories = &object.AddComponent<FactoryManager>();
        managers->Init();
        units->Init();
        factories->Init();
        game.world.RunFrames(1);
        Record();
    }

    GameSceneData& Scene() { return *GameManager::CurGameSceneData; }
    CarModelData& Manager(int mid) { return *managers->GetCarModelData(mid); }
    UnitData& Unit(int uid) { return *units->GetUnitData(uid); }

    static std::map<std::string, std::string> ManagerTables() {
        std::string managerRows;
        for (const auto& [id, group, sources] : {std::tuple{1, 1, "1,2"}, {2, 1, "2"}, {3, 2, "4"}}) {
            managerRows += fmt::format(R"({}{{"id": {}, "groupId": {}, "nameId": "m{}", "obtainMethodList": "{}",
                "starToUpgradeNeedNumberList": "1,2,3", "starToProfitPercentList": "0,10,20,30"}})",
                                       managerRows.empty() ? "" : ",", id, group, id, sources);
        }
        std::string levelRows;
        const std::vector<std::pair<int, const char*>> steps{{0, "0"},  {0, "100"}, {0, "200"}, {0, "400"},
                                                             {1, "50"}, {0, "100"}, {0, "500"}, {0, "200"}};
        for (std::size_t i = 0; i < steps.size(); ++i) {
            levelRows += fmt::format(
                R"({}{{"level": {}, "addCarPrice__value": "{}", "upgradeCostType": {}, "upgradeCostNum__value": "{}"}})",
                i == 0 ? "" : ",", i + 1, (i + 1) * 100, steps[i].first, steps[i].second);
        }
        std::string factoryRows;
        for (int fid = 1; fid <= FactoryTable::FactoryCount; ++fid)
            factoryRows += fmt::format(R"({}{{"id": {}, "name": "f{}"}})", fid == 1 ? "" : ",", fid, fid);
        const auto table = [](const std::string& rows) { return R"({"itemList": [)" + rows + "]}"; };
        return {{"json/manager", table(managerRows)},
                {"json/managerGroup", table(R"({"groupId": 1, "name": "g1", "managerGroupProfitPercent": 10},
                                              {"groupId": 2, "name": "g2", "managerGroupProfitPercent": 20})")},
                {"json/managerUpgrade", table(levelRows)},
                {"json/scene", table(factoryRows)}};
    }

    GameFixture game;
    PageManager* pages = nullptr;
    CarModelManager* managers = nullptr;
    FactoryUnitManager* units = nullptr;
    FactoryManager* factories = nullptr;
    std::vector<std::string> sent;
    std::vector<BigNumber> speedsSeen; // CoinSpeed when each "41" and "42" arrived
    std::vector<BigNumber> oldSpeeds;  // the speed each "42" carried

private:
    void Record() {
        ObserverManager& bus = game.bus;
        subscriptions.push_back(
            bus.AddListener(ObserverConfig::redDot_change, [this](const ERedDotType& dot, const bool& shown) {
                if (dot == ERedDotType::manager_red) sent.push_back(fmt::format("28:{}", shown));
            }));
        subscriptions.push_back(bus.AddListener(ObserverConfig::mainLine_notice_over, [this](const int& quest) {
            sent.push_back(fmt::format("36_1:{}", quest));
        }));
        // Added after the factory manager's own listener, so the speed seen at "41" is already the new one.
        subscriptions.push_back(
            bus.AddListener(ObserverConfig::manager_pai_qian_refresh, [this](const int& mid, const int& uid) {
                sent.push_back(fmt::format("41:{},{}", mid, uid));
                speedsSeen.push_back(factories->CoinSpeed());
            }));
        subscriptions.push_back(bus.AddListener(ObserverConfig::manager_pai_qian_result,
                                                [this](const int& mid, const int& uid, const BigNumber& old) {
                                                    sent.push_back(fmt::format("42:{},{}", mid, uid));
                                                    speedsSeen.push_back(factories->CoinSpeed());
                                                    oldSpeeds.push_back(old);
                                                }));
    }

    std::vector<Subscription> subscriptions;
};
