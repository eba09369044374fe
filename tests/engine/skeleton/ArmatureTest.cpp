/*
 * Checks how an armature plays animations and reports their events, how it changes its body and
 * displays, and how the registry loads skeleton data. The fixture loads two data sets, builds one
 * armature and writes what it hears into one list, so tests can compare the order of events.
 * Advancing is what moves time and fires events; starting an animation only sets it up. Further
 * tests let listeners replay, unsubscribe or destroy the armature in the middle of an advance.
 */
#include "engine/skeleton/Armature.h"
#include "engine/platform/Log.h"
#include "engine/skeleton/SkeletonRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

const std::filesystem::path kFixtures = std::filesystem::path(KELMAR2_SOURCE_DIR) / "tests/support/fixtures/skeleton";

// Loads the fixture data sets and builds the guest armature; records every event it fires.
class ArmatureTest : public testing::Test {
protected:
    ArmatureTest() {
        registry.LoadFile(kFixtures / "guest.json");
        registry.LoadFile(kFixtures / "faces.json");
        EXPECT_TRUE(armature.Build("guest"));
        // Both listeners write to the same list as animation, colon and event, so the order
        // between frame events and completions is kept.
        frames = armature.Subscribe(ArmatureEventType::FrameEvent,
                                    [this](const ArmatureEvent& e) { heard.push_back(e.animation + ":" + e.name); });
        completes = armature.Subscribe(ArmatureEventType::Complete,
                                       [this](const ArmatureEvent& e) { heard.push_back(e.animation + ":complete"); });
    }

    // Advances in steps that add up exactly, as a frame loop would.
    void Step(double seconds, double dt = 0.125) {
        // Only whole steps are run, so a time that is not a multiple of dt is rounded up: 0.3 s
        // gives three steps, 0.375 s in all. The default step is a power of two, which keeps the
        // sums free of rounding, and tests can stop exactly on an end.
        for (double t = 0.0; t < seconds; t += dt)
            armature.Advance(dt);
    }

    SkeletonRegistry registry;
    Armature armature{registry};
    std::vector<std::string> heard;
    Connection frames;
    Connection completes;
};

TEST_F(ArmatureTest, CompletesAfterAllRepeatsAtItsSpeedWithoutEverBeingDrawn) {
    armature.SetSpeed(2.0);
    ASSERT_TRUE(armature.Play("wave")); // the asset's count: 2 repeats of 1 s, at double speed
    EXPECT_EQ(armature.LastPlayTimes(), 2);
    // The request is kept apart from its result: -1 records that no count was given, while the
    // line above shows the asset's count of 2.
    EXPECT_EQ(armature.LastRequestedTimes(), -1);
    // Five steps at double speed make 1.25 s of animation: the first repeat is over and the second
    // has begun.
    Step(0.625);
    EXPECT_TRUE(armature.IsPlaying());
    EXPECT_EQ(heard, (std::vector<std::string>{"wave:start", "wave:hit", "wave:start"}));
    Step(0.25);
    EXPECT_TRUE(armature.IsPlaying());
    // Brings the total to 2 * 1.0 = 2 s, exactly the end of the second repeat, and completion must
    // come in this very step and not one later.
    Step(0.125);
    EXPECT_FALSE(armature.IsPlaying());
    EXPECT_EQ(heard, (std::vector<std::string>{"wave:start", "wave:hit", "wave:start", "wave:hit", "wave:complete"}));
    // After completion more time must not fire anything, or listeners would hear the end twice.
    Step(1.0);
    EXPECT_EQ(heard.size(), 5u);
}

TEST_F(ArmatureTest, OneLongAdvanceFiresWhatManyShortOnesDo) {
    armature.Play("wave", 3);
    EXPECT_EQ(armature.LastRequestedTimes(), 3);
    Step(3.0);
    const std::vector<std::string> stepped = heard;
    heard.clear();
    armature.Play("wave", 3);
    // One jump far past the end has to pass through each repeat in turn and fire its events in
    // order, then complete once. The 7 s left over are dropped.
    armature.Advance(10.0);
    EXPECT_EQ(heard, stepped);
    EXPECT_EQ(heard.back(), "wave:complete");
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "wave:hit"), 3);
}

// A count of -1 takes the asset's own number, 0 repeats without end, and a positive number is used
// as given.
struct RepeatCase {
    int times;
    double seconds;
    int starts;
    bool completed;
};

// Adds the parameter through the interface class, because the fixture already derives from
// testing::Test and TestWithParam would bring in that base a second time.
class ArmatureRepeats : public ArmatureTest, public testing::WithParamInterface<RepeatCase> {};

TEST_P(ArmatureRepeats, PlayCountDecidesWhenItCompletes) {
    armature.Play("wave", GetParam().times);
    Step(GetParam().seconds);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "wave:start"), GetParam().starts);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "wave:complete"), GetParam().completed ? 1 : 0);
    EXPECT_EQ(armature.IsPlaying(), !GetParam().completed);
}

// The times are chosen at the borders. At 1.875 s the two repeats are one step short of done, at
// 2.0 s they are complete. The endless row hears 10 starts in 10 s, not 11: the start that falls
// exactly on the end of an advance waits for the next one.
INSTANTIATE_TEST_SUITE_P(Armature, ArmatureRepeats,
                         testing::Values(RepeatCase{-1, 2.0, 2, true}, RepeatCase{-1, 1.875, 2, false},
                                         RepeatCase{1, 5.0, 1, true}, RepeatCase{3, 3.0, 3, true},
                                         RepeatCase{0, 10.0, 10, false}));

TEST_F(ArmatureTest, SinglePoseCompletesAtTheNextAdvance) {
    armature.Play("pose", 2);
    // Play itself fires nothing, so a caller can still subscribe or change its mind before the
    // first advance.
    EXPECT_TRUE(heard.empty());
    armature.Advance(0.01);
    EXPECT_EQ(heard, (std::vector<std::string>{"pose:start", "pose:start", "pose:complete"}));
    armature.Play("pose", 0);
    armature.Advance(0.01);
    armature.Advance(0.01);
    // The list was not cleared: two starts are from the first run and one from the endless one.
    // Two advances add just that one, so a held pose does not fire its start again each frame.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "pose:start"), 3);
    EXPECT_TRUE(armature.IsPlaying());
}

TEST_F(ArmatureTest, PlayWithoutNameResumesReplaysOrStartsTheDefault) {
    // Nothing has been played yet, so there is nothing to resume and the default animation is
    // taken.
    ASSERT_TRUE(armature.Play());
    EXPECT_EQ(armature.LastAnimationName(), "hold");

    armature.Play("walk", 0);
    Step(0.25);
    armature.Stop();
    Step(1.0);
    EXPECT_DOUBLE_EQ(armature.CurrentTime(), 0.25);
    armature.Play();
    EXPECT_TRUE(armature.IsPlaying());
    // After a stop in mid-course Play goes on from where it was; the second that passed meanwhile
    // has not moved the time.
    EXPECT_DOUBLE_EQ(armature.CurrentTime(), 0.25);

    armature.Play("wave", 1);
    Step(1.0);
    ASSERT_FALSE(armature.IsPlaying());
    heard.clear();
    // After a completed run it starts over with the count last asked for. That count was 1, so it
    // completes after 1 s, where the asset's count of 2 would need 2 s.
    armature.Play();
    Step(1.0);
    EXPECT_EQ(heard, (std::vector<std::string>{"wave:start", "wave:hit", "wave:complete"}));
}

TEST_F(ArmatureTest, MissingAnimationIsLoggedAndChangesNothing) {
    LogCapture capture;
    armature.Play("walk", 0);
    // The name is looked up before anything is changed, so a wrong one does not interrupt what is
    // playing.
    EXPECT_FALSE(armature.Play("dance"));
    EXPECT_TRUE(capture.Contains("armature \"guest\" has no animation \"dance\""));
    EXPECT_EQ(armature.LastAnimationName(), "walk");
    EXPECT_TRUE(armature.IsPlaying());
}

TEST_F(ArmatureTest, FailedBuildKeepsTheOldBody) {
    LogCapture capture;
    armature.Play("walk", 0);
    // Two ways to fail: the data set is not loaded, or it is loaded but lacks the armature. In
    // both cases the old body goes on playing.
    EXPECT_FALSE(armature.Build("investor"));
    EXPECT_FALSE(armature.Build("faces", "nobody"));
    EXPECT_TRUE(capture.Contains("skeleton data \"investor\" is not loaded"));
    EXPECT_TRUE(capture.Contains("has no armature \"nobody\""));
    EXPECT_EQ(armature.DataName(), "guest");
    EXPECT_TRUE(armature.IsPlaying());

    ASSERT_TRUE(armature.Build("faces", "angry"));
    EXPECT_EQ(armature.ArmatureName(), "angry");
    // A successful build does end the old animation, and the new body stands still until something
    // is played.
    EXPECT_FALSE(armature.IsPlaying());
    EXPECT_EQ(armature.SlotDisplay("head"), "faces/head_angry");
}

TEST_F(ArmatureTest, SlotShowsADisplayTakenFromAnotherArmature) {
    EXPECT_EQ(armature.SlotDisplay("eye"), "guest/eye_open");
    EXPECT_TRUE(armature.SwapSlotDisplay("eye", "faces", "faces", "faces/eye_closed"));
    EXPECT_EQ(armature.SlotDisplay("eye"), "faces/eye_closed");
    // The source may also be the armature's own data, with a display meant for another look of the
    // same slot.
    EXPECT_TRUE(armature.SwapSlotDisplay("head", "guest", "guest", "guest/head_angry"));
    EXPECT_EQ(armature.SlotDisplay("head"), "guest/head_angry");

    LogCapture capture;
    EXPECT_FALSE(armature.SwapSlotDisplay("eye", "faces", "faces", "faces/eye_winking"));
    EXPECT_FALSE(armature.SwapSlotDisplay("tail", "faces", "faces", "faces/eye_closed"));
    EXPECT_TRUE(capture.Contains("display \"faces/eye_winking\" not found"));
    EXPECT_TRUE(capture.Contains("has no slot \"tail\""));
    // After failed swaps the slot keeps the display swapped in before, not the one it was built
    // with.
    EXPECT_EQ(armature.SlotDisplay("eye"), "faces/eye_closed");
}

TEST_F(ArmatureTest, ListenerChangingCourseDropsTheRestOfTheAdvance) {
    // Subscribed after the fixture's listener, so "hit" is already in the list when this one
    // switches the animation.
    auto replay = armature.Subscribe(ArmatureEventType::FrameEvent, [this](const ArmatureEvent& e) {
        if (e.name == "hit") armature.Play("hold", 1);
    });
    armature.Play("wave", 2);
    armature.Advance(5.0);
    // Both listeners heard "hit"; the wave's second repeat never ran.
    EXPECT_EQ(heard, (std::vector<std::string>{"wave:start", "wave:hit"}));
    EXPECT_EQ(armature.LastAnimationName(), "hold");
    // The time left from the 5 s is not spent on the new animation, which begins at 0 with the
    // next advance.
    EXPECT_DOUBLE_EQ(armature.CurrentTime(), 0.0);
    armature.Advance(2.0);
    EXPECT_EQ(heard.back(), "hold:complete");
}

TEST_F(ArmatureTest, ListenersMayUnsubscribeDuringDispatch) {
    std::vector<std::string> order;
    Connection second;
    // The handles are captured by reference because they get their values only after the lambda is
    // made. The listener disconnects itself while it is being called, so dispatch has to cope with
    // its list changing under it.
    Connection first = armature.Subscribe(ArmatureEventType::Complete, [&](const ArmatureEvent&) {
        order.push_back("first");
        first.Disconnect();
        second.Disconnect(); // removed before its turn: not called
    });
    second = armature.Subscribe(ArmatureEventType::Complete, [&](const ArmatureEvent&) { order.push_back("second"); });
    armature.Play("hold", 1);
    armature.Advance(2.0);
    // The second run shows that both removals last: no listener here is called again.
    armature.Play("hold", 1);
    armature.Advance(2.0);
    EXPECT_EQ(order, std::vector<std::string>{"first"});
    EXPECT_FALSE(first.IsConnected());
}

TEST(Armature, ListenerMayDestroyTheArmature) {
    SkeletonRegistry registry;
    registry.LoadFile(kFixtures / "guest.json");
    auto armature = std::make_unique<Armature>(registry);
    armature->Build("guest");
    int heard = 0;
    Connection kill = armature->Subscribe(ArmatureEventType::FrameEvent, [&](const ArmatureEvent&) {
        ++heard;
        // Destroys the object whose Advance is still on the call stack. After a listener returns,
        // Advance must find out that the armature is gone before it touches a member.
        armature.reset();
    });
    Connection after = armature->Subscribe(ArmatureEventType::FrameEvent, [&](const ArmatureEvent&) { ++heard; });
    armature->Play("wave", 2);
    armature->Advance(5.0);
    EXPECT_EQ(armature, nullptr);
    // One call only: the listener after it is skipped, and so are the later events of the same
    // advance.
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(after.IsConnected()); // outlives the armature safely
}

TEST(SkeletonRegistry, LoadsAFolderAndSkipsWhatWillNotParse) {
    LogCapture capture;
    SkeletonRegistry registry;
    // Counts the files that loaded. The broken one is logged and left out, and it does not stop
    // the others.
    EXPECT_EQ(registry.LoadDirectory(kFixtures), 2);
    EXPECT_TRUE(capture.Contains("broken.json: not a JSON object, skipped"));
    ASSERT_NE(registry.Find("faces"), nullptr);
    EXPECT_EQ(registry.Find("missing"), nullptr);
}

TEST(SkeletonRegistry, BadRowsAreSkippedAndTheRestLoads) {
    LogCapture capture;
    SkeletonRegistry registry;
    // A bad row costs only itself: the armature and the animation without names are dropped, while
    // the data set still loads because it has a name of its own.
    ASSERT_TRUE(registry.LoadText(R"({ "name": "npc", "armatures": [ { "animations": [] }, { "name": "npc",
        "animations": [ { "duration": 1 }, { "name": "run", "duration": -2, "playTimes": "x",
                        "events": [ { "name": "late", "time": 9 } ] } ] } ] })",
                                  "npc.json"));
    EXPECT_TRUE(capture.Contains("armatures[0] has no name"));
    EXPECT_TRUE(capture.Contains("animations[0] has no name"));
    EXPECT_TRUE(capture.Contains("negative duration read as 0"));
    const ArmatureData* npc = registry.Find("npc")->FindArmature("npc");
    ASSERT_NE(npc, nullptr);
    ASSERT_EQ(npc->animations.size(), 1u);
    const AnimationData& run = npc->animations[0];
    EXPECT_EQ(run.duration, 0.0);
    // A count that is not a number falls back to 1.
    EXPECT_EQ(run.playTimes, 1);
    ASSERT_EQ(run.events.size(), 1u);
    // The event's time of 9 lies beyond the end, so it is pulled back to the duration, which has
    // itself become 0.
    EXPECT_EQ(run.events[0].time, 0.0);
    // Text that parses is still refused if it is not an object or has no name to be found by.
    EXPECT_FALSE(registry.LoadText("[]", "list.json"));
    EXPECT_FALSE(registry.LoadText("{}", "nameless.json"));
}

} // namespace
