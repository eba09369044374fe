/*
 * Sets up a panel whose buttons can be tapped and whose broadcasts end up as short strings in
 * sent. Tables writes the unit and cost JSON that the economy fixture starts from; the constructor
 * then picks factory 1, lets the buttons bind and only after that starts recording. Tests find a
 * button by its path, set the coins and compare sent, clearing it first when their own set-up has
 * added to it.
 */
#pragma once
// UpgradeButtonsFixture: the economy fixture with the main screen's shipped upgrade panel bound to factory 1, and a
// record, in order, of what the buttons send: "6", "12:<fid>", "13:<fid>", "14:<fid>", "15:<fid>:<uid>",
// "32:<id>,<num>", "36", "54".
// - Unit 11's stages: level 1 is step 1 of 2, level 2 step 2 of 2, levels 3 to 5 steps 1..3 of 3 of stage 2, then
//   stage 3. Unit 13's first level costs nothing.
#include "core/ObserverConfig.h"
#include "economy/StaffLineLogic.h"
#include "economy/UnitLogic.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/economy/EconomyFixture.h"

#include <fmt/format.h>

#include <map>
#include <string>
#include <vector>

class UpgradeButtonsFixture {
public:
    // Record comes last, so what the buttons send while binding, such as the free level of unit
    // 13, does not reach sent. The shown factory is set before Announce because the buttons read
    // it then.
    UpgradeButtonsFixture() : economy(Tables()) {
        economy.Scene().SetCurShowFactoryID(1);
        Announce();
        Record();
    }

    // Static because it runs while economy is being built, before the other members exist.
    static std::map<std::string, std::string> Tables() {
        // One code per level, from 0 to 24: six are written out and the loop adds the other
        // nineteen. The digits are stage, step and steps in the stage, so 223 at level 4 is step 2
        // of 3 in stage 2.
        std::string stages = "0,112,122,213,223,233";
        for (int level = 6; level <= 24; ++level)
            stages += ",311";
        std::string plain = "0,111,111,211,211";
        for (int level = 5; level <= 24; ++level)
            plain += ",311";
        std::string rows;
        for (const auto& [fid, uid] : std::vector<std::pair<int, int>>{{1, 11}, {1, 12}, {1, 13}, {2, 21}, {2, 22}})
            rows += fmt::format(R"({}{{"sceneId": {}, "id": {}, "nameId": "p{}a,p{}b", "levelToStageIdList": "{}"}})",
                                rows.empty() ? "" : ",", fid, uid, uid, uid, uid == 11 ? stages : plain);
        std::string costs;
        for (const int uid : {11, 12, 13, 21, 22}) {
            costs += fmt::format(R"({}{{"id": {})", costs.empty() ? "" : ",", uid);
            // Stops at lv23, since level 24 is the top and has no step out of it. Unit 11 at level
            // 1 costs 11 * 10 * 2 = 220.
            for (int level = 0; level < 24; ++level)
                costs += fmt::format(R"(, "lv{}": "{}")", level, uid == 13 && level == 0 ? 0 : uid * 10 * (level + 1));
            costs += "}";
        }
        return {{"json/sceneUnit", R"({"itemList": [)" + rows + "]}"},
                {"json/unitUpgradeCoin", R"({"itemList": [)" + costs + "]}"}};
    }

    // Gives null when the panel, the path or the component is not found. The tests dereference the
    // result directly, so a wrong path crashes instead of failing a check.
    template <class T> T* Button(const char* path) {
        const engine::GameObject* panel = economy.game.world.GetWorld().FindByName("panel_upgrade");
        const engine::Transform* node = panel ? panel->GetTransform().Find(path) : nullptr;
        return node ? node->GetGameObject().GetComponent<T>() : nullptr;
    }
    UnitLogic* Unit(int slot) { return Button<UnitLogic>(fmt::format("units/unit_{}", slot).c_str()); }

    void Coins(double coins) { economy.Scene().SetCoin(BigNumber(coins)); }
    // The shown factory changed: every button rebinds.
    void Announce() { economy.game.bus.Broadcast(ObserverConfig::factory_change); }

    EconomyFixture economy;
    std::vector<std::string> sent;

private:
    void Record() {
        ObserverManager& bus = economy.game.bus;
        // Builds a listener that writes its prefix and the factory id. The prefix is kept as a
        // pointer, so it has to be a string literal or live as long as the subscription.
        const auto fid = [this](const char* id) {
            return [this, id](const int& f) { sent.push_back(fmt::format("{}:{}", id, f)); };
        };
        subscriptions.push_back(bus.AddListener(ObserverConfig::coin_change,
                                                [this](const BigNumber&, const BigNumber&) { sent.push_back("6"); }));
        subscriptions.push_back(bus.AddListener(ObserverConfig::chef_change, fid("12")));
        subscriptions.push_back(bus.AddListener(ObserverConfig::guest_change, fid("13")));
        subscriptions.push_back(bus.AddListener(ObserverConfig::waiter_change, fid("14")));
        subscriptions.push_back(bus.AddListener(ObserverConfig::unit_change, [this](const int& f, const int& uid) {
            sent.push_back(fmt::format("15:{}:{}", f, uid));
        }));
        subscriptions.push_back(bus.AddListener(ObserverConfig::check_task, [this](const int& id, const int& num) {
            sent.push_back(fmt::format("32:{},{}", id, num));
        }));
        subscriptions.push_back(bus.AddListener(ObserverConfig::mainLine_check, [this] { sent.push_back("36"); }));
        subscriptions.push_back(bus.AddListener(ObserverConfig::check_game_is_over, [this] { sent.push_back("54"); }));
    }

    // Declared last and so destroyed first: the listeners hold this and write to sent, and they go
    // before sent and the bus inside economy do.
    std::vector<Subscription> subscriptions;
};
