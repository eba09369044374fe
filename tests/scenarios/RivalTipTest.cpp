// The secretary's ladder tip on a locked factory's card, in the whole game over one save: its one line comes once in
// a run, the first time the previous factory is complete while its rival is not bought out; a return to the window
// brings it no more, and the next run, which does not remember it, shows it once again.
#include "engine/scene/GameObject.h"
#include "tests/support/GameSession.h"
#include "tests/support/ScreenTap.h"
#include "tests/support/TempFolder.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"
#include "ui/pages/PageUniversalTip.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// At factory 2 with its three units and staff lines at the top, and its rival not bought out.
GameSession::Options TheSecondFactoryComplete(const std::filesystem::path& save) {
    GameSession::Options options = GameSession::Options()
                                       .SavedAt(save)
                                       .StartingAt({2024, 3, 15, 10, 0, 0})
                                       .Stored("KELMAR2_guideStep", 11)
                                       .Stored("KELMAR2_isReceiveDailyLoginReward", 1)
                                       .OpenedUpTo(2);
    for (const char* line : {"Chef", "Waiter", "Guest"})
        options.Stored(std::string("KELMAR2_cur") + line + "Level_2_0", 20);
    for (const int unit : {4, 5, 6}) {
        options.Stored("KELMAR2_UnitData_level_" + std::to_string(unit) + "_0", 24)
            .Stored("KELMAR2_UnitData_isUnlock_" + std::to_string(unit) + "_0", 1);
    }
    return options;
}

PageUniversalTip* ShownTip() {
    auto* page = dynamic_cast<PageUniversalTip*>(PageManager::Instance()->GetPage(PageConfig::PageUniversalTip));
    return page && page->IsShown() && page->text.find("规模越来越大") != std::string::npos ? page : nullptr;
}

// The player taps the tip twice, once to finish its typing and once to close it.
void Dismiss(GameSession& game, PageUniversalTip& tip) {
    for (int tap = 0; tap < 2 && ShownTip(); ++tap) {
        const auto centre = testing_support::DrawnCentre(game.GetWorld(), tip.GetGameObject());
        ASSERT_TRUE(centre);
        testing_support::TapAt(game.GetWorld(), *centre, [&] { game.Play(0.1); });
        game.Play(1.5);
    }
    EXPECT_EQ(ShownTip(), nullptr);
}

} // namespace

TEST(RivalTip, ItsLineComesOnceARunAndNotAtAReturn) {
    const testing_support::TempFolder folder;
    const auto save = folder / "prefs.sqlite";
    {
        GameSession game(TheSecondFactoryComplete(save));
        game.PlayToMainScene(3000);
        ASSERT_EQ(game.ActiveScene(), "MainScene");
        game.Play(3);
        PageUniversalTip* tip = ShownTip();
        ASSERT_NE(tip, nullptr) << "the first run shows the tip";
        Dismiss(game, *tip);
        game.Play(60);
        EXPECT_EQ(ShownTip(), nullptr) << "the tip came once in the run";
        game.Away(120);
        game.Play(5);
        EXPECT_EQ(ShownTip(), nullptr) << "a return brings no tip";
    }
    GameSession restarted(GameSession::Options().SavedAt(save).StartingAt({2024, 3, 15, 10, 4, 0}));
    restarted.PlayToMainScene(3000);
    ASSERT_EQ(restarted.ActiveScene(), "MainScene");
    restarted.Play(3);
    EXPECT_NE(ShownTip(), nullptr) << "the next run shows it again";
}
