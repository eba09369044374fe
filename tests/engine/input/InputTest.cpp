/*
 * Checks how pointer and wheel events fed during a frame turn into what a game reads in that
 * frame. Each test calls BeginFrame, feeds events and then queries the same Input. BeginFrame
 * drops the presses, releases, scrolling and ended touches of the frame before, while touches
 * still held carry over.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

std::vector<TouchPhase> Phases(const Input& input) {
    std::vector<TouchPhase> phases;
    for (const Touch& touch : input.Touches())
        phases.push_back(touch.phase);
    return phases;
}

// A touch has one phase a frame, the latest, so a quick tap is listed as Ended only; the press
// shows through PointerDown. The ended touch stays listed until the next BeginFrame.
TEST(Input, PressAndReleaseInOneFrameAreBothSeen) {
    Input input;
    input.BeginFrame();
    input.FeedPointerDown(0, {10, 20});
    input.FeedPointerUp(0, {12, 20});
    EXPECT_TRUE(input.PointerDown());
    EXPECT_TRUE(input.PointerUp());
    EXPECT_FALSE(input.PointerHeld());
    EXPECT_EQ(Phases(input), std::vector<TouchPhase>{TouchPhase::Ended});
    EXPECT_EQ(input.PointerPosition(), (ScreenPoint{12, 20}));

    input.BeginFrame();
    EXPECT_FALSE(input.PointerDown());
    EXPECT_FALSE(input.PointerUp());
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(Input, TouchGoesThroughItsPhasesFrameByFrame) {
    Input input;
    std::vector<std::vector<TouchPhase>> seen;
    // Phases are read after feeding, as a game would see them. The last call feeds nothing, which
    // shows the ended touch leaving the list.
    auto frame = [&](auto feed) {
        input.BeginFrame();
        feed();
        seen.push_back(Phases(input));
    };
    frame([&] { input.FeedPointerDown(0, {1, 1}); });
    frame([&] { input.FeedPointerMove(0, {5, 1}); });
    frame([&] { input.FeedPointerMove(0, {5, 1}); }); // no change of place
    frame([&] { input.FeedPointerUp(0, {5, 1}); });
    frame([] {});
    EXPECT_EQ(seen, (std::vector<std::vector<TouchPhase>>{
                        {TouchPhase::Began}, {TouchPhase::Moved}, {TouchPhase::Stationary}, {TouchPhase::Ended}, {}}));
}

// Touch 3 comes before touch 1 because it began earlier; ids do not set the order.
TEST(Input, SeveralTouchesAreCountedInTheOrderTheyBegan) {
    Input input;
    input.BeginFrame();
    input.FeedPointerDown(3, {1, 1});
    input.BeginFrame();
    input.FeedPointerDown(1, {2, 2});
    input.FeedPointerDown(3, {4, 4}); // a second press without a release: a move
    EXPECT_EQ(input.TouchCount(), 2);
    std::vector<Touch> touches = input.Touches();
    EXPECT_EQ(touches[0].id, 3);
    EXPECT_EQ(touches[0].phase, TouchPhase::Moved);
    EXPECT_EQ(touches[1].phase, TouchPhase::Began);
    input.BeginFrame();
    input.FeedPointerUp(3, {4, 4});
    // Touch 1 is still down, so the pointer counts as held although touch 3 was released in this
    // frame.
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_EQ(Phases(input), (std::vector<TouchPhase>{TouchPhase::Ended, TouchPhase::Stationary}));
}

TEST(Input, ReleaseAndPressAgainInOneFrameKeepsTheTouch) {
    Input input;
    input.BeginFrame();
    input.FeedPointerDown(0, {1, 1});
    input.BeginFrame();
    input.FeedPointerUp(0, {1, 1});
    input.FeedPointerDown(0, {3, 3});
    EXPECT_TRUE(input.PointerUp());
    EXPECT_TRUE(input.PointerDown());
    // The new press reuses the entry of the touch just released: there is one touch, in phase
    // Began, not an Ended one beside it.
    EXPECT_EQ(Phases(input), std::vector<TouchPhase>{TouchPhase::Began});
}

TEST(Input, MovesAndReleasesWithoutAPressOnlyPlaceThePointer) {
    Input input;
    input.BeginFrame();
    input.FeedPointerMove(0, {7, 8});
    input.FeedPointerUp(0, {9, 9});
    EXPECT_EQ(input.PointerPosition(), (ScreenPoint{9, 9}));
    EXPECT_FALSE(input.PointerUp());
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(Input, WheelNotchesAddUpOverOneFrame) {
    Input input;
    input.BeginFrame();
    input.FeedScroll(1);
    input.FeedScroll(0.5f);
    EXPECT_FLOAT_EQ(input.ScrollDelta(), 1.5f);
    input.BeginFrame();
    EXPECT_FLOAT_EQ(input.ScrollDelta(), 0.0f);
}

} // namespace
