/*
 * Checks how pointer states become clicks, enter and exit events, button tints and scrolling. A
 * test places graphics on a canvas and feeds an EventSystem one PointerState at a time, which it
 * tests against what is drawn, the top-most first, before passing the event up to a handler. Some
 * tests call Process directly; others install the UI and let frames read a pointer source or
 * posted states. The order of states matters, since a click needs a press followed by a release
 * over the same target.
 */
#include "engine/ui/EventSystem.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::PointerState;
using engine::Vector2;

namespace {

// Records the pointer events its object receives.
class EventRecorder : public engine::Behaviour,
                      public engine::PointerDownHandler,
                      public engine::PointerUpHandler,
                      public engine::PointerEnterHandler,
                      public engine::PointerExitHandler {
public:
    // Not owned, and it must be set before the first event because the handlers write through it
    // unchecked. Recorders may share one log, which then shows the order of events across objects.
    std::vector<std::string>* log = nullptr;
    void OnPointerEnter(const engine::PointerEventData&) override { log->push_back(Name() + " enter"); }
    void OnPointerDown(const engine::PointerEventData&) override { log->push_back(Name() + " down"); }
    void OnPointerUp(const engine::PointerEventData&) override { log->push_back(Name() + " up"); }
    void OnPointerExit(const engine::PointerEventData&) override { log->push_back(Name() + " exit"); }

private:
    std::string Name() const { return GetGameObject().Name(); }
};

class EventSystemTest : public ::testing::Test {
protected:
    TestWorld test;
    engine::World& world = test.GetWorld();
    // Fed by hand through Process. The tests that call InstallUi work with the system it returns
    // and leave this one alone.
    engine::EventSystem events{world};
    engine::Canvas& canvas = uitest::MakeCanvas(world, "Canvas");
    std::vector<std::string> clicks;

    engine::Button& MakeButton(const std::string& name, Vector2 centre, Vector2 size = {100, 100},
                               engine::GameObject* parent = nullptr) {
        auto& image = uitest::MakeImage(world, parent ? *parent : canvas.GetGameObject(), name, centre, size);
        auto& button = image.GetGameObject().AddComponent<engine::Button>();
        // The name is captured by value because the listener outlives the parameter.
        button.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }

    // Screen point of a canvas-centre offset (the canvas centre is at 360, 640).
    static Vector2 At(Vector2 offset) { return {360 + offset.x, 640 + offset.y}; }

    // A press and a release at the same point. The flags are down, up and held, so held is true
    // with the press and false with the release.
    void Tap(Vector2 screen) {
        events.Process(PointerState{screen, true, false, true});
        events.Process(PointerState{screen, false, true, false});
    }
};

TEST_F(EventSystemTest, AClickReachesOnlyTheTopMostTarget) {
    MakeButton("below", {0, 0}, {300, 300});
    MakeButton("above", {0, 0}, {100, 100});
    Tap(At({0, 0}));
    // 120 lies outside the upper button, which reaches 50 from the centre, but inside the lower
    // one, which reaches 150.
    Tap(At({120, 0}));
    EXPECT_THAT(clicks, ::testing::ElementsAre("above", "below"));
}

TEST_F(EventSystemTest, AFullScreenBlockerStopsClicksUntilItStopsCatching) {
    MakeButton("button", {0, 0});
    auto& blocker = uitest::MakeImage(world, canvas.GetGameObject(), "blocker");
    blocker.Rect().Stretch();
    // Full transparency does not stop a graphic from catching the pointer; only the raycast target
    // flag does.
    blocker.SetColor({0, 0, 0, 0});
    Tap(At({0, 0}));
    EXPECT_TRUE(clicks.empty());
    // No button lies at this point, so the answer depends on the blocker alone.
    EXPECT_TRUE(events.IsPointerOverUI(At({300, 500})));

    blocker.SetRaycastTarget(false);
    Tap(At({0, 0}));
    EXPECT_THAT(clicks, ::testing::ElementsAre("button"));
    EXPECT_FALSE(events.IsPointerOverUI(At({300, 500})));
}

TEST_F(EventSystemTest, CanvasGroupsShutOffHitsOrInteraction) {
    MakeButton("under", {0, 0}, {300, 300});
    auto& panel = uitest::MakeRect(world, canvas.GetGameObject(), "Panel", {0, 0}, {720, 1280});
    auto& group = panel.GetGameObject().AddComponent<engine::CanvasGroup>();
    MakeButton("grouped", {0, 0}, {100, 100}, &panel.GetGameObject());

    group.SetInteractable(false);
    Tap(At({0, 0}));
    EXPECT_TRUE(clicks.empty()) << "a non-interactable group still catches the pointer";

    // The group is still not interactable here, but its button no longer catches the pointer, so
    // the tap falls through to the one below.
    group.SetBlocksRaycasts(false);
    Tap(At({0, 0}));
    EXPECT_THAT(clicks, ::testing::ElementsAre("under"));
}

TEST_F(EventSystemTest, ClickNeedsTheReleaseOverThePressedTarget) {
    MakeButton("left", {-200, 0});
    MakeButton("right", {200, 0});
    events.Process(PointerState{At({-200, 0}), true, false, true});
    // Released over another button, so neither of the two is clicked.
    events.Process(PointerState{At({200, 0}), false, true, false});
    EXPECT_TRUE(clicks.empty());
    auto& button = MakeButton("disabled", {0, 300});
    button.SetInteractable(false);
    Tap(At({0, 300}));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(EventSystemTest, RaycastFiltersRefusePoints) {
    MakeButton("under", {0, 0}, {300, 300});
    auto& over = MakeButton("over", {0, 0}, {300, 300});
    // The hook gets a screen point, so 360 is the middle of the canvas and only the right half of
    // the button accepts hits. A refused point goes on to the button underneath.
    over.GetComponent<engine::Graphic>()->SetRaycastHook([](Vector2 point) { return point.x >= 360; });
    Tap(At({-50, 0}));
    Tap(At({50, 0}));
    EXPECT_THAT(clicks, ::testing::ElementsAre("under", "over"));
}

TEST_F(EventSystemTest, DownUpEnterAndExitGoToTheHandlersAboveTheHit) {
    std::vector<std::string> log;
    auto& holder = uitest::MakeRect(world, canvas.GetGameObject(), "holder", {0, 0}, {200, 200});
    holder.GetGameObject().AddComponent<EventRecorder>().log = &log;
    // The icon is what gets hit, but it has no handler, so the events climb to the holder.
    uitest::MakeImage(world, holder.GetGameObject(), "icon", {0, 0}, {50, 50});

    events.Process(PointerState{At({0, 0}), true, false, true});
    events.Process(PointerState{At({300, 300}), false, false, true});
    // The release goes to the object that took the press even though the pointer has left it,
    // which is why the exit is logged before the up.
    events.Process(PointerState{At({300, 300}), false, true, false});
    EXPECT_THAT(log, ::testing::ElementsAre("holder enter", "holder down", "holder exit", "holder up"));
}

TEST_F(EventSystemTest, AHoveringPointerEntersAndExitsWhatItCrosses) {
    std::vector<std::string> log;
    for (const auto& [name, x] : {std::pair{"left", -150.0f}, std::pair{"right", 150.0f}}) {
        auto& holder = uitest::MakeRect(world, canvas.GetGameObject(), name, {x, 0}, {200, 200});
        // Both recorders write to the same log, so it also proves that the left one is exited
        // before the right one is entered.
        holder.GetGameObject().AddComponent<EventRecorder>().log = &log;
        uitest::MakeImage(world, holder.GetGameObject(), std::string(name) + "Back", {0, 0}, {200, 200});
        uitest::MakeImage(world, holder.GetGameObject(), std::string(name) + "Icon", {0, 0}, {50, 50});
    }
    const auto hover = [&](float x) { events.Process(PointerState{At({x, 0}), false, false, false}); };
    // The left holder spans -250 to -50 and its icon -175 to -125, so this point touches only the
    // back image.
    hover(-190); // into the left one
    hover(-150); // onto its icon: still the left one's handler
    hover(150);  // straight across
    hover(400);  // off everything
    EXPECT_THAT(log, ::testing::ElementsAre("left enter", "left exit", "right enter", "right exit"));
}

TEST_F(EventSystemTest, AButtonIsHighlightedWhileHoveredAndPressedWhileHeld) {
    auto& button = MakeButton("button", {0, 0});
    const auto& image = *button.GetComponent<engine::Graphic>();
    // The button keeps its default colours, so a default set gives the expected tints.
    const engine::Button::Colors colors;
    events.Process(PointerState{At({0, 0}), false, false, false});
    EXPECT_EQ(image.Tint(), colors.highlighted);
    events.Process(PointerState{At({0, 0}), true, false, true});
    EXPECT_EQ(image.Tint(), colors.pressed);
    // Released while still over the button, so it returns to the hover colour and not to the
    // normal one.
    events.Process(PointerState{At({0, 0}), false, true, false});
    EXPECT_EQ(image.Tint(), colors.highlighted);
    events.Process(PointerState{At({300, 0}), false, false, false});
    EXPECT_EQ(image.Tint(), colors.normal);
}

TEST_F(EventSystemTest, QuestionsBetweenPointerEventsUseTheFramesList) {
    auto& blocker = uitest::MakeImage(world, canvas.GetGameObject(), "blocker");
    blocker.Rect().Stretch();
    EXPECT_TRUE(events.IsPointerOverUI(At({300, 500})));
    blocker.SetRaycastTarget(false);
    // The question is answered from the list made earlier in the frame, so a change shows only
    // after a new frame or after Process runs its own hit test.
    EXPECT_TRUE(events.IsPointerOverUI(At({300, 500}))) << "what this frame shows";
    test.RunFrames(1);
    EXPECT_FALSE(events.IsPointerOverUI(At({300, 500})));
    blocker.SetRaycastTarget(true);
    events.Process(PointerState{At({10, 10}), false, false, false});
    EXPECT_TRUE(events.IsPointerOverUI(At({300, 500}))) << "the pointer's own hit test looked again";
}

TEST_F(EventSystemTest, DraggingAListScrollsItAndCancelsTheClickOnItsButton) {
    auto& viewport = uitest::MakeRect(world, canvas.GetGameObject(), "Viewport", {0, 0}, {400, 400});
    uitest::MakeImage(world, viewport.GetGameObject(), "ViewportBack", {0, 0}, {400, 400});
    auto& scroll = viewport.GetGameObject().AddComponent<engine::ScrollRect>();
    auto& content = uitest::MakeRect(world, viewport.GetGameObject(), "Content", {0, -400}, {400, 1200});
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    MakeButton("item", {0, 0}, {400, 100}, &content.GetGameObject());
    // The content is 1200 high in a viewport of 400, and its top edge, -400 + 600 = 200, meets the
    // viewport's top. That is position 1.
    ASSERT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1);

    events.Process(PointerState{At({0, 0}), true, false, true});
    events.Process(PointerState{At({0, 100}), false, false, true});
    EXPECT_TRUE(events.IsDragging());
    // The release also carries a move, and it counts: the content has followed the full 200.
    events.Process(PointerState{At({0, 200}), false, true, false});

    EXPECT_TRUE(clicks.empty());
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, -200);
    // The content can travel 1200 - 400 = 800, so 200 of it lowers the position by a quarter.
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0.75f);
}

TEST_F(EventSystemTest, InstalledItReadsThePointerEachFrame) {
    PointerState pointer;
    // The source is captured by reference, so assigning to pointer between frames is what moves
    // it.
    engine::InstallUi(world, [&] { return pointer; });
    MakeButton("button", {0, 0});
    pointer = {At({0, 0}), true, false, true};
    test.RunFrames(1);
    pointer = {At({0, 0}), false, true, false};
    test.RunFrames(1);
    EXPECT_THAT(clicks, ::testing::ElementsAre("button"));
}

TEST_F(EventSystemTest, WithoutASourceAGivenEdgeLastsOneFrame) {
    // With no source, the last state given stays. The frame clears only the down and up edges,
    // while held and the position last until another state replaces them.
    engine::EventSystem& installed = engine::InstallUi(world, nullptr);
    installed.Process(PointerState{At({5, 5}), true, false, true});
    test.RunFrames(1);
    EXPECT_FALSE(installed.Pointer().down) << "a press is seen once";
    EXPECT_TRUE(installed.Pointer().held);
    installed.Process(PointerState{At({5, 5}), false, true, false});
    test.RunFrames(1);
    EXPECT_FALSE(installed.Pointer().up) << "a release is seen once";
    EXPECT_FALSE(installed.Pointer().held);
    EXPECT_EQ(installed.Pointer().position, At({5, 5}));
}

// A finger without a device: its press and release come one a frame before the source is read again, so the
// source's resting pointer elsewhere neither drags the press away nor cancels the click.
TEST_F(EventSystemTest, PostedStatesTakeTheSourcesPlaceOneAFrame) {
    // Well outside the button, which reaches 50 from the centre.
    const PointerState resting{At({300, 300}), false, false, false};
    engine::EventSystem& installed = engine::InstallUi(world, [&] { return resting; });
    MakeButton("button", {0, 0});
    // Both states are queued at once, but a frame takes only one, so the press and the release
    // fall into separate frames.
    installed.Post({At({0, 0}), true, false, true});
    installed.Post({At({0, 0}), false, true, false});
    test.RunFrames(1);
    EXPECT_TRUE(installed.Pointer().down);
    EXPECT_TRUE(clicks.empty()) << "the release waits for its own frame";
    test.RunFrames(1);
    EXPECT_THAT(clicks, ::testing::ElementsAre("button"));
    test.RunFrames(1);
    EXPECT_EQ(installed.Pointer().position, resting.position) << "then the source again";
}

// A visitor on the floor answers the lifted finger alone: it has no press handler of its own.
TEST_F(EventSystemTest, TheReleaseReachesAnUpHandlerThatTakesNoPress) {
    // Handles the release only. The press of the tap finds no handler here, and that must not keep
    // the release from arriving.
    struct UpOnly : engine::Behaviour, engine::PointerUpHandler {
        int ups = 0;
        void OnPointerUp(const engine::PointerEventData&) override { ++ups; }
    };
    // The image gives the pointer something to hit; the handler sits on the same object.
    auto& image = uitest::MakeImage(world, canvas.GetGameObject(), "visitor", {0, 0}, {100, 100});
    auto& visitor = image.GetGameObject().AddComponent<UpOnly>();
    Tap(At({0, 0}));
    EXPECT_EQ(visitor.ups, 1);
}

} // namespace
