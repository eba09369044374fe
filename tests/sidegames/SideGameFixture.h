#pragma once
// SideGameFixture: a started game with ManagerFixture's economy earning 1000 coins a second (so a stock stake is
// 300,000 and its target 600,000, a live-stream target 300,000), the shipped side-game pages and a seeded random.
// - Adverts answer at once: success unless adsSucceed is false; each request's placement is kept. The player is
//   past the first day, so the analytics events the host receives (`tracked`) carry their plain ids.
// - Records the progress events: "32:<task>,<n>", "34:<kind>", "36_1:<quest>" and "29".
#include "core/GameSceneData.h"
#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "engine/platform/Random.h"
#include "tests/economy/ManagerFixture.h"
#include "tests/support/AdvertStub.h"

#include <fmt/format.h>

#include <cmath>
#include <string>
#include <vector>

class SideGameFixture {
public:
    SideGameFixture() {
        economy.factories->SetCoinSpeed(BigNumber(60000));
        AdvertStandIn::Install(
            [this](std::function<void()> onSuccess, std::function<void()> onFail, const std::string& placement) {
                adverts.push_back(placement);
                if (const auto& answer = adsSucceed ? onSuccess : onFail) answer();
            });
        GlobalData::SetIsNewUser(false);
        ObserverManager& bus = economy.game.bus;
        subscriptions.push_back(bus.AddListener(ObserverConfig::check_task, [this](const int& task, const int& n) {
            sent.push_back(fmt::format("32:{},{}", task, n));
        }));
        subscriptions.push_back(bus.AddListener(ObserverConfig::achi_check, [this](const EAchievementType& kind) {
            sent.push_back(fmt::format("34:{}", static_cast<int>(kind)));
        }));
        subscriptions.push_back(bus.AddListener(ObserverConfig::mainLine_notice_over, [this](const int& quest) {
            sent.push_back(fmt::format("36_1:{}", quest));
        }));
        subscriptions.push_back(bus.AddListener(ObserverConfig::star_change, [this] { sent.push_back("29"); }));
    }

    GameSceneData& Scene() { return economy.Scene(); }
    void Step(double seconds, int fps = 60) { economy.game.world.Step(seconds, fps); }
    static double Coins(const BigNumber& value) { return value.number * std::pow(10.0, value.level); }

    ManagerFixture economy;
    engine::Random random{4711};
    bool adsSucceed = true;
    std::vector<std::string> adverts;
    std::vector<std::string>& tracked = economy.game.host.events;
    std::vector<std::string> sent;

private:
    std::vector<Subscription> subscriptions;
};
