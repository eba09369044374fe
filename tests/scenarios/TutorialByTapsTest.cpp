#include "app/HeadlessPlayer.h"
#include "core/GameManager.h"
#include "core/GameSceneData.h"
#include "core/GlobalData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "progression/CircleShaderController.h"
#include "progression/EventPenetrate.h"
#include "progression/GuideManager.h"
#include "tests/support/GameSession.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

// A fresh save in the headless game whose only input is the headless player: it taps the intro's skip, the
// dialogue buttons and, where the spotlight's hand shows its fingertip, the objects it points at (the order bubble,
// the dropped star, the queue board, the buttons), as a new player would; never the dark overlay around the hole. What
// the analytics service gets is read from the desktop host's file: a new player's first day, so every id goes out
// with "_new".
TEST(TutorialByTaps, AFreshSavePlaysEveryLessonByTapsAloneAndThenSellsOnItsOwn) {
    GameSession game({});
    game.PlayToMainScene(3000);
    ASSERT_EQ(GlobalData::GuideStage(), 0);
    int overlayTaps = 0;
    GuideManager::Instance()->btn_mask->AddListener([&overlayTaps] { ++overlayTaps; });
    game.GetWorld().CreateGameObject("Player").AddComponent<HeadlessPlayer>(600.0);

    // What the spotlight's hole lets through, per stage.
    std::map<int, std::string> aimedAt;
    const bool finished = game.RunUntil(
        [&] {
            const GuideManager* guide = GuideManager::Instance();
            const CircleShaderController* mask = guide ? guide->layer_mask.Get() : nullptr;
            if (mask && mask->GetGameObject().ActiveInHierarchy()) {
                const engine::GameObject* target = mask->GetComponent<EventPenetrate>()->Target();
                const engine::Transform* parent = target ? target->GetTransform().Parent() : nullptr;
                if (parent) aimedAt[GlobalData::GuideStage()] = parent->GetGameObject().Name() + "/" + target->Name();
            }
            return GlobalData::GuideStage() == GuideManager::LastGuideStage + 1;
        },
        20 * 60 * 10);
    ASSERT_TRUE(finished) << "stuck at stage " << GlobalData::GuideStage();

    EXPECT_EQ(game.AnalyticsEvents(),
              GameSession::FirstDayNames({"Game_begin_click", "Story_end", "Story_jump", "Guide_01", "Guide_02",
                                          "Guide_03",         "Guide_04",  "Guide_05",   "Guide_06", "Guide_07",
                                          "Guide_08",         "Guide_09",  "Guide_10",   "Guide_11", "Guide_12",
                                          "Guide_13",         "Guide_14",  "Guide_15",   "Guide_16", "Guide_17",
                                          "Guide_18",         "Guide_19",  "Guide_20",   "Guide_21", "Guide_22"}));
    const std::map<int, std::string> targets{{2, "guest/bubble"}, {3, "tap/area"},     {4, "enter_line/tap"},
                                             {5, "units/unit_1"}, {6, "staff/waiter"}, {7, "staff/chef"},
                                             {8, "staff/guest"}};
    for (const auto& [stage, node] : targets)
        EXPECT_EQ(aimedAt[stage], node) << "stage " << stage;
    EXPECT_EQ(overlayTaps, 0) << "the player tapped the overlay, not the object";

    const BigNumber before = GameManager::CurGameSceneData->Coin();
    game.Play(300);
    EXPECT_GT(GameManager::CurGameSceneData->Coin(), before) << "factory 1 did not sell after the tutorial";
}
