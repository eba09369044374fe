#pragma once
// AchievementFixture: the economy of ManagerFixture (managers with four stars at 1, 2, 3 and 4 copies), the
// rivals of ProgressionFixture's ladder, and an achievement manager over five chains, started as the scene does.
// - Chain 1, coins on hand: 11 (100), 12 (150). Chain 2, adverts watched: 21 (1), 22 (2).
// - Chain 3, a manager with exactly 3 stars: 31. Chain 4, rivals bought out: 41 (rival 20, who does not exist),
//   42 (rival 4). Chain 5, factory 2 unlocked: 51.
// - Achievement n pays n diamonds; its banner's second line is "成就n".
// - Banners() lists the second line of every top banner raised, in order.
#include "core/ObserverConfig.h"
#include "economy/CarModelTable.h"
#include "progression/AchievementManager.h"
#include "progression/AchievementTable.h"
#include "progression/RankManager.h"
#include "progression/RankTable.h"
#include "tests/economy/ManagerFixture.h"
#include "tests/progression/ProgressionFixture.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

class AchievementFixture {
public:
    static std::string Rows() {
        struct Row {
            int id;
            int kind;
            const char* num;
            int group;
        };
        const Row rows[] = {{11, 8, "100", 1}, {12, 8, "150", 1}, {21, 26, "1", 2}, {22, 26, "2", 2},
                            {31, 24, "3", 3},  {41, 27, "20", 4}, {42, 27, "4", 4}, {51, 14, "2", 5}};
        std::string items;
        for (const Row& r : rows) {
            items += fmt::format(R"({}{{"ID": {}, "condition": "达成{{0}}", "c_type": {}, "c_num": "{}",
                "icon": "icon_achi_{}", "name": "成就{}", "income": {}, "i_type": 1, "group_id": {}}})",
                                 items.empty() ? "" : ",", r.id, r.kind, r.num, r.group, r.id, r.id, r.group);
        }
        return R"({"itemList": [)" + items + "]}";
    }

    explicit AchievementFixture(std::unique_ptr<engine::PrefsStore> store = nullptr) : economy(std::move(store)) {
        std::string managers = ManagerFixture::ManagerTables()["json/manager"];
        ReplaceAll(managers, "\"1,2,3\"", "\"1,1,1,1\"");
        ReplaceAll(managers, "\"0,10,20,30\"", "\"0,10,20,30,40\"");
        CarModelTable::Instance().Initialize(managers);
        RankTable::Instance().Initialize(ProgressionFixture::RankRows);
        AchievementTable::Instance().Initialize(Rows());
        banner = economy.game.bus.AddListener(
            ObserverConfig::trigger_top_tip,
            [this](const std::string&, const std::string&, const std::string& name) { banners.push_back(name); });
        engine::GameObject& object = economy.game.world.GetWorld().CreateGameObject("Achievements");
        ranks = &object.AddComponent<RankManager>();
        achievements = &object.AddComponent<AchievementManager>();
        ranks->Init();
        achievements->Init();
        economy.game.world.RunFrames(1);
    }

    GameSceneData& Scene() { return economy.Scene(); }
    AchiData& Current(int group) { return *achievements->GetAchiDataInCurList(group); }
    void Check(EAchievementType kind) { economy.game.bus.Broadcast(ObserverConfig::achi_check, kind); }
    const std::vector<std::string>& Banners() const { return banners; }

    ManagerFixture economy;
    RankManager* ranks = nullptr;
    AchievementManager* achievements = nullptr;

private:
    static void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    }

    Subscription banner;
    std::vector<std::string> banners;
};
