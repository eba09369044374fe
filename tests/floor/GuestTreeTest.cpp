#include "core/GameSceneData.h"
#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "floor/GuestTasks.h"
#include "floor/LookPos.h"
#include "tests/floor/SaleFloorFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr double kFrame = 1.0 / 60;

// The sale floor without waiters, on the test world's manual clock: a guest's moods change only by its own tree.
class GuestTreeTest : public testing::Test {
protected:
    GuestTreeTest() : sale(0) {
        engine::Random::Global().Seed(11);
        sale.StopSpawning();
        Scene().SetCurFactoryID(2); // an angry leave costs reputation
    }

    GameSceneData& Scene() { return sale.floors.economy.Scene(); }

    // A guest called in and walked by its tree to a spot, where it wants or leaves at once.
    GuestController& GuestAtASpot() {
        GuestController& guest = *sale.floor->BuildNewGuest();
        guest.MoveSpeed = 5;
        EXPECT_TRUE(sale.Until(
            [&] { return guest.curGuestMood == EnGuestMood::want || guest.curGuestMood == EnGuestMood::disappoint; },
            20));
        return guest;
    }

    // Tried until one wants (3 in 10 leave after the tutorial); the others are sent off.
    GuestController& WantingGuest() {
        for (int tries = 0; tries < 30; ++tries) {
            GuestController& guest = GuestAtASpot();
            if (guest.curGuestMood == EnGuestMood::want) return guest;
            SendOff(guest);
        }
        ADD_FAILURE() << "no guest wanted";
        return *sale.floor->BuildNewGuest();
    }

    void SendOff(GuestController& guest) {
        if (guest.lookPos) guest.lookPos->Guest.Reset();
        sale.floor->HandlGuestLeave(guest);
    }

    // Frames until the guest's mood is no longer `mood` or `limit` seconds have passed; the seconds run.
    double SecondsIn(const GuestController& guest, EnGuestMood mood, double limit) {
        double seconds = 0;
        while (guest.curGuestMood == mood && seconds < limit) {
            sale.floors.StepFloors(kFrame);
            seconds += kFrame;
        }
        return seconds;
    }

    SaleFloorFixture sale;
};

} // namespace

TEST_F(GuestTreeTest, AnUnservedGuestTurnsAngryInTenToFifteenSecondsAndLeavesFiveSecondsLater) {
    GlobalData::SetGuideStage(11);
    Scene().SetHappy(100);
    GuestController& guest = WantingGuest();
    LookPos* spot = guest.lookPos.Get();
    ASSERT_NE(spot, nullptr);

    const double wanting = SecondsIn(guest, EnGuestMood::want, 20);
    EXPECT_GE(wanting, 10);
    EXPECT_LE(wanting, 15 + kFrame);
    ASSERT_EQ(guest.curGuestMood, EnGuestMood::angry);

    EXPECT_NEAR(SecondsIn(guest, EnGuestMood::angry, 10), 5, 2 * kFrame);
    EXPECT_EQ(guest.curGuestMood, EnGuestMood::disappoint);
    EXPECT_EQ(Scene().Happy(), 99);
    EXPECT_TRUE(sale.Until([&] { return !guest.GetGameObject().ActiveSelf(); }, 20));
    EXPECT_FALSE(spot->Guest);
    EXPECT_TRUE(sale.floor->guestList.empty());
}

TEST_F(GuestTreeTest, AWantingGuestGetsAngryOnlyAfterTheTutorialAndIsSoothedWhileTheSecretaryWorks) {
    struct Case {
        const char* name;
        int stage;
        bool secretary;
        bool angers;
    };
    const Case cases[] = {
        {"in the tutorial it waits without end", 3, false, false},
        {"with the secretary each anger is soothed at once", 11, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GlobalData::SetGuideStage(c.stage);
        Scene().SetMishuTime(c.secretary ? 600 : 0);
        int soothings = 0;
        engine::Connection counting = sale.floors.economy.game.bus.AddListener(ObserverConfig::check_task,
                                                                               [&](const int& task, const int& amount) {
                                                                                   if (task == 11 && amount == 1)
                                                                                       ++soothings;
                                                                               });
        GuestController& guest = WantingGuest();
        int angerSeen = 0;
        for (int frame = 0; frame < 40 * 60; ++frame) {
            sale.floors.StepFloors(kFrame);
            if (guest.curGuestMood == EnGuestMood::angry) ++angerSeen;
            ASSERT_NE(guest.curGuestMood, EnGuestMood::disappoint);
        }
        // An anger every 10 to 15 s, each lasting one frame: the one it takes to be soothed.
        if (c.angers) {
            EXPECT_GE(angerSeen, 2);
        } else {
            EXPECT_EQ(angerSeen, 0);
        }
        EXPECT_EQ(soothings, angerSeen);
        EXPECT_EQ(guest.curGuestMood, EnGuestMood::want);
        SendOff(guest);
    }
}

// Reaching its spot a guest leaves without buying 3 times in 10, but never in the tutorial or while the
// secretary works.
TEST_F(GuestTreeTest, AGuestAtItsSpotLeavesThreeTimesInTenOnlyAfterTheTutorialAndWithoutTheSecretary) {
    struct Case {
        const char* name;
        int stage;
        bool secretary;
        int fewest, most; // leaving of 60
    };
    const Case cases[] = {
        {"after the tutorial", 11, false, 9, 27},
        {"in the tutorial", 3, false, 0, 0},
        {"with the secretary", 11, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GlobalData::SetGuideStage(c.stage);
        Scene().SetMishuTime(c.secretary ? 600 : 0);
        int leaving = 0;
        for (int g = 0; g < 60; ++g) {
            GuestController& guest = GuestAtASpot();
            if (guest.curGuestMood == EnGuestMood::disappoint) ++leaving;
            SendOff(guest);
        }
        EXPECT_GE(leaving, c.fewest);
        EXPECT_LE(leaving, c.most);
    }
}

TEST_F(GuestTreeTest, AGuestWaitingForItsOrderTurnsAnxiousInFifteenToThirtySeconds) {
    GlobalData::SetGuideStage(11);
    GuestController& guest = WantingGuest();
    guest.DoXiaDan(); // ordered, with no waiter to bring it

    const double waiting = SecondsIn(guest, EnGuestMood::wait, 40);
    EXPECT_GE(waiting, 15);
    EXPECT_LE(waiting, 30 + kFrame);
    EXPECT_EQ(guest.curGuestMood, EnGuestMood::anxious);
}
