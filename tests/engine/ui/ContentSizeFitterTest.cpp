/*
 * Checks that a ContentSizeFitter sizes a rect to its content, alone and together with layout
 * groups. A test builds rects under one canvas, calls Layout for a single pass and compares sizes
 * worked out from a fixed font metric. What matters most is order: a fitted parent depends on the
 * sizes of its children, so those have to be settled first within the same pass.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using engine::FitMode;
using engine::Vector2;

namespace {

class ContentSizeFitterTest : public ::testing::Test {
protected:
    // Declared first because the members below are initialised from it, in declaration order.
    TestWorld test;
    engine::World& world = test.GetWorld();
    engine::Canvas& canvas = uitest::MakeCanvas(world, "Canvas");

    // Font size 20 by the fixed metric: ASCII 10 wide, CJK 20, lines 24 high.
    engine::Text& MakeText(engine::GameObject& parent, const std::string& shown, Vector2 size = {100, 200}) {
        auto& rect = uitest::MakeRect(world, parent, "Label", {}, size);
        auto& text = rect.GetGameObject().AddComponent<engine::Text>();
        text.SetFontSize(20);
        text.SetText(shown);
        return text;
    }

    void Layout() { engine::UiLayoutSystem::LayoutAll(world); }
};

TEST_F(ContentSizeFitterTest, EachAxisFitsTheTextOrKeepsItsSize) {
    struct Case {
        FitMode horizontal;
        FitMode vertical;
        Vector2 size;
    };
    // The wider first line sets the preferred width: two CJK characters and three ASCII ones give
    // 2 * 20 + 3 * 10 = 70, against 60 for the second line. Two lines of 24 give 48. An
    // unconstrained axis keeps its 100 or 200.
    const Case cases[] = {
        {FitMode::Unconstrained, FitMode::Unconstrained, {100, 200}},
        {FitMode::Preferred, FitMode::Unconstrained, {70, 200}},
        {FitMode::Unconstrained, FitMode::Preferred, {100, 48}},
        {FitMode::Preferred, FitMode::Preferred, {70, 48}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.horizontal) << static_cast<int>(c.vertical));
        auto& text = MakeText(canvas.GetGameObject(), "收入abc\n第二行");
        auto& fitter = text.GetGameObject().AddComponent<engine::ContentSizeFitter>();
        fitter.horizontalFit = c.horizontal;
        fitter.verticalFit = c.vertical;
        Layout();
        EXPECT_EQ(text.Rect().Size(), c.size);
        // Each case adds a label of its own, so the old one is removed and a frame run in between.
        world.Destroy(text.GetGameObject());
        test.RunFrames(1);
    }
}

TEST_F(ContentSizeFitterTest, AFittedColumnMeasuresWrappedTextsAtTheWidthItGivesThem) {
    // Padding of 10 on both sides leaves 100 of the 120 for the children.
    auto& list = uitest::MakeRect(world, canvas.GetGameObject(), "List", {}, {120, 10});
    auto& column = list.GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    column.padding = {10, 10, 10, 10};
    column.spacing = 5;
    column.childControlWidth = column.childControlHeight = column.childForceExpandWidth = true;
    list.GetGameObject().AddComponent<engine::ContentSizeFitter>().verticalFit = FitMode::Preferred;
    // Ten characters of 20 need 200, which fits on one line at the label's initial width of 300.
    // Measured there, the height would be 24 and not 48, and the column would come out too short.
    auto& wrapped = MakeText(list.GetGameObject(), "这一行比它的框宽得多", {300, 10});
    wrapped.SetWrap(true);
    auto& single = MakeText(list.GetGameObject(), "ok", {300, 10});

    Layout(); // one pass settles it
    EXPECT_EQ(wrapped.Rect().Size(), (Vector2{100, 48})) << "two lines of five at 100 wide";
    // "ok" is only 20 wide by itself; the forced expansion stretches it to the column's 100.
    EXPECT_EQ(single.Rect().Size(), (Vector2{100, 24}));
    EXPECT_FLOAT_EQ(list.Size().y, 10 + 48 + 5 + 24 + 10);
}

TEST_F(ContentSizeFitterTest, ABackgroundWithARowGrowsAroundItsText) {
    auto& toast = uitest::MakeImage(world, canvas.GetGameObject(), "Toast", {}, {400, 400});
    auto& row = toast.GetGameObject().AddComponent<engine::HorizontalLayoutGroup>();
    // The first two values pad the width and the last two the height, adding 40 and 16.
    row.padding = {20, 20, 8, 8};
    row.childControlWidth = row.childControlHeight = true;
    auto& fitter = toast.GetGameObject().AddComponent<engine::ContentSizeFitter>();
    fitter.horizontalFit = fitter.verticalFit = FitMode::Preferred;
    auto& label = MakeText(toast.GetGameObject(), "恭喜您获得了100");

    Layout();
    // Six CJK characters and three digits make 6 * 20 + 3 * 10 = 150.
    EXPECT_EQ(toast.Rect().Size(), (Vector2{150 + 40, 24 + 16})) << "the row's size, not the image's";
    EXPECT_EQ(label.Rect().Size(), (Vector2{150, 24}));

    // A shorter text must shrink the background too: two characters are 20 wide.
    label.SetText("+5");
    Layout();
    EXPECT_EQ(toast.Rect().Size(), (Vector2{20 + 40, 24 + 16}));
}

} // namespace

// The pass keeps its order between frames; a new parent must still put the deeper fitter first.
TEST_F(ContentSizeFitterTest, ALabelMovedIntoAFittedColumnIsFittedBeforeTheColumn) {
    auto& list = uitest::MakeRect(world, canvas.GetGameObject(), "List", {}, {120, 10});
    list.GetGameObject().AddComponent<engine::VerticalLayoutGroup>().padding = {0, 0, 5, 5};
    list.GetGameObject().AddComponent<engine::ContentSizeFitter>().verticalFit = FitMode::Preferred;
    auto& label = MakeText(canvas.GetGameObject(), "ok");
    label.GetGameObject().AddComponent<engine::ContentSizeFitter>().verticalFit = FitMode::Preferred;
    Layout();
    // The first pass settles both fitters while they are still siblings, so the move below has an
    // earlier order to upset.
    ASSERT_EQ(label.Rect().Size().y, 24);

    label.GetTransform().SetParent(&list.GetTransform());
    label.SetText("ok\nok");
    Layout(); // the column reads the label's own height, so the label must be fitted first
    EXPECT_EQ(label.Rect().Size().y, 48);
    // If the column went first it would read the old height of 24 and end at 34.
    EXPECT_FLOAT_EQ(list.Size().y, 5 + 48 + 5);
}
