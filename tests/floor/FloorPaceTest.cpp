#include "floor/ChefController.h"
#include "floor/GuestController.h"
#include "floor/GuestTasks.h"
#include "floor/WaiterTree.h"

#include <gtest/gtest.h>

// The floor's pace as the game is designed to feel: the tests of the trees measure against these seconds, so a
// change here is a change of how the floor plays, never a refactoring.
TEST(FloorPace, TheGuestsWaitersAndChefsKeepTheirSeconds) {
    struct Case {
        const char* what;
        double seconds, designed;
    };
    const Case cases[] = {
        {"an unserved guest turns angry, at the earliest", GuestAngryCondition::MinSleep, 10},
        {"an unserved guest turns angry, at the latest", GuestAngryCondition::MaxSleep, 15},
        {"an angry guest lingers before it leaves", GuestDisappointAction::Linger, 5},
        {"a guest waiting for its order turns anxious, at the earliest", GuestAnxiousCondition::MinSleep, 15},
        {"a guest waiting for its order turns anxious, at the latest", GuestAnxiousCondition::MaxSleep, 30},
        {"a soothed guest orders again after", GuestController::SoothedOrderDelay, 2},
        {"a guest's bubble hides after", GuestController::BubbleHideDelay, 3},
        {"a waiter hands over a product in", WaiterTree::HandOverSeconds, 0.6},
        {"a chef makes a product in", ChefController::BaseMakeTime, 10},
        {"a chef makes a product during the tutorial in", ChefController::GuideMakeTime, 2},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(c.seconds, c.designed) << c.what;
}
