// Reputation in the whole game over one save: only the floor's events and the offer pages move it, so a restart,
// with hours away or none, brings back the value the last run stored, in its stage, and offers nothing for a stage
// it did not lose.
#include "core/GameManager.h"
#include "core/GameSceneData.h"
#include "engine/store/SqlitePrefsStore.h"
#include "floor/ReputationTable.h"
#include "tests/support/GameSession.h"
#include "tests/support/GameUi.h"
#include "tests/support/TempFolder.h"
#include "ui/pages/PageConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// The first value of its stage: a single point lost anywhere would show as a stage lower.
constexpr int kStageStart = 300;

int Stored(const std::filesystem::path& save) {
    return engine::SqlitePrefsStore(save).GetInt("KELMAR2_happy_0", -1);
}

bool Requested(std::string_view page) {
    const std::vector<std::string> names = PageRequestNames();
    return std::ranges::find(names, page) != names.end();
}

} // namespace

TEST(ReputationAcrossRestarts, EachRestartStartsFromTheStoredValueInItsStage) {
    const testing_support::TempFolder folder;
    const auto save = folder / "prefs.sqlite";
    GameSession::Options first = GameSession::Options()
                                     .SavedAt(save)
                                     .StartingAt({2024, 3, 15, 10, 0, 0})
                                     .Stored("KELMAR2_guideStep", 11)
                                     .Stored("KELMAR2_isReceiveDailyLoginReward", 1)
                                     .OpenedUpTo(5)
                                     .Stored("KELMAR2_happy_0", kStageStart);

    struct Run {
        const char* name;
        GameSession::Options options;
    };
    const Run runs[] = {
        {"first start", first},
        {"restart at once", GameSession::Options().SavedAt(save).StartingAt({2024, 3, 15, 10, 2, 0})},
        {"restart three hours later", GameSession::Options().SavedAt(save).StartingAt({2024, 3, 15, 13, 2, 0})}};
    for (const Run& run : runs) {
        SCOPED_TRACE(run.name);
        const int stored = std::string(run.name) == "first start" ? kStageStart : Stored(save);
        GameSession game(run.options);
        game.PlayToMainScene(3000);
        ASSERT_EQ(game.ActiveScene(), "MainScene");
        const GameSceneData& scene = *GameManager::CurGameSceneData;
        const auto stageOf = [](int happy) {
            return ReputationTable::Instance().GetReputationInfo_happy(happy)->stage;
        };
        EXPECT_EQ(scene.Happy(), stored);
        EXPECT_EQ(scene.CurHappyStage(), stageOf(stored));
        game.Play(2);
        if (scene.Happy() >= kStageStart) {
            EXPECT_EQ(scene.CurHappyStage(), stageOf(kStageStart));
            EXPECT_FALSE(Requested(PageConfig::PageEmergencyGonguan)) << "no stage was lost";
        }
    }
}
