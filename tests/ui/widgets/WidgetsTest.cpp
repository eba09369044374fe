/*
 * Builds widgets from JSON templates inside a running game fixture and checks what they show after
 * being driven by code. The fixture's SetUp instantiates one shared template and runs a frame, and
 * the tests then fetch live components by node path and read back sprites, sizes, colours and
 * values. The hidden bar test instantiates a second template itself, because its subject is a
 * write made before the first showing. Where movement or painting matters, a test has to step the
 * world before it reads the result.
 */
#include "core/GameContext.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "tests/support/GameFixture.h"
#include "tests/support/PaintedGraphic.h"
#include "ui/widgets/FuncButton.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/SliderControl.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Component settings such as "line/strip/fill" are node paths that start below the template's
// root, so renaming a node means changing the paths that go through it. The sizes feed the
// expected numbers: the bar is 204 wide, and the fills are 7 and 12 high.
constexpr const char* kWidgets = R"({"name": "Widgets", "components": [{"type": "RectTransform"}], "children": [
  {"name": "line", "components": [{"type": "RectTransform"}, {"type": "Image", "sprite": "panel_grey"},
     {"type": "FuncButton", "img_bg": "line", "img_btn_bg": "line/face", "img_progress": "line/strip/fill",
      "panel_progress": "line/strip", "img_btn_icon": "line/face/coin", "text_attrib": "line/attrib",
      "text_attrib_type": "line/type", "text_func_name": "line/name"}], "children": [
     {"name": "face", "components": [{"type": "RectTransform"}, {"type": "Image", "sprite": "btn_a_grey"}],
      "children": [{"name": "coin", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
     {"name": "strip", "components": [{"type": "RectTransform"}], "children": [
        {"name": "fill", "components": [{"type": "RectTransform", "sizeDelta": [0, 7]}, {"type": "Image"}]}]},
     {"name": "attrib", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
     {"name": "type", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
     {"name": "name", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
  {"name": "bar", "components": [{"type": "RectTransform", "sizeDelta": [204, 20]}, {"type": "Image"},
     {"type": "ProgressBar", "img_bg": "bar", "img_progress": "bar/fill"}], "children": [
     {"name": "fill", "components": [{"type": "RectTransform", "sizeDelta": [0, 12]}, {"type": "Image"}]}]},
  {"name": "slider", "components": [{"type": "RectTransform", "sizeDelta": [400, 20]}, {"type": "Image"},
     {"type": "Scrollbar"}, {"type": "SliderControl", "m_Scrollbar": "slider"}]}
]})";

// A bar under a layer that is hidden until a page shows it.
constexpr const char* kHiddenBar = R"({"name": "HiddenBar", "components": [{"type": "RectTransform"},
     {"type": "Canvas"}], "children": [
  {"name": "layer", "active": false, "components": [{"type": "RectTransform"}], "children": [
    {"name": "bar", "components": [{"type": "RectTransform", "sizeDelta": [204, 20]}, {"type": "Image"},
       {"type": "ProgressBar", "img_bg": "layer/bar", "img_progress": "layer/bar/fill"}], "children": [
       {"name": "fill", "components": [{"type": "RectTransform", "sizeDelta": [0, 12], "pivot": [0, 0.5]},
          {"type": "Image"}]}]}]}
]})";

struct WidgetsTest : ::testing::Test {
    GameFixture game;
    engine::GameObject* root = nullptr;

    // The template text is registered before Instantiate asks for it by the same key. A null root
    // ends SetUp at the assertion, and gtest then skips the test body, so Get does not run on a
    // null root.
    void SetUp() override {
        game.StartGame();
        game.ui.Add("Prefab/Test/Widgets", kWidgets);
        root = GameContext::GetTemplates()->Instantiate(game.world.GetWorld(), "Prefab/Test/Widgets");
        ASSERT_NE(root, nullptr);
        game.world.RunFrames(1);
    }
    // The path starts below the root. Both the node and the component must exist, since the
    // results of Find and GetComponent are dereferenced directly.
    template <class T> T& Get(const char* path) {
        return *root->GetTransform().Find(path)->GetGameObject().GetComponent<T>();
    }
};

} // namespace

TEST_F(WidgetsTest, TheUpgradeButtonsLooksAndStrip) {
    auto& line = Get<FuncButton>("line");
    // `strip` stands for three expectations that change together: the progress panel, the coin
    // icon and the tint of the attribute text.
    struct Case {
        emFuncButtonState state;
        const char* face;
        const char* panel;
        bool strip;
    };
    // Blue is the one state here with its own panel sprite and with the strip and coin hidden; the
    // other three differ from one another in the face sprite alone.
    for (const Case& c : {Case{emFuncButtonState::green, "btn_a_green", "panel_grey", true},
                          Case{emFuncButtonState::blue, "btn_a_blue", "panel_blue", false},
                          Case{emFuncButtonState::yellow, "btn_a_yellow", "panel_grey", true},
                          Case{emFuncButtonState::grey, "btn_a_grey", "panel_grey", true}}) {
        // Names the failing state in the output, as the checks in the loop are the same lines for
        // all four.
        SCOPED_TRACE(c.face);
        line.ChangeButtonState(c.state);
        EXPECT_EQ(line.img_btn_bg->SpriteName(), c.face);
        EXPECT_EQ(line.img_bg->SpriteName(), c.panel);
        EXPECT_EQ(line.panel_progress->ActiveSelf(), c.strip);
        EXPECT_EQ(line.img_btn_icon->ActiveSelf(), c.strip);
        EXPECT_FLOAT_EQ(line.text_attrib->GetColor().b, c.strip ? 0.016f : 0.0f);
    }
    // 1.2 gives 220.8, so a full strip is 184 wide and the button lets the fill run past it. The
    // height must stay at the template's 7.
    line.setProgress(1.2f);
    EXPECT_FLOAT_EQ(line.img_progress->SizeDelta().x, 220.8f) << "not clamped";
    EXPECT_FLOAT_EQ(line.img_progress->SizeDelta().y, 7);
}

TEST_F(WidgetsTest, AProgressBarClampsItsValueToItsInnerWidth) {
    auto& bar = Get<ProgressBar>("bar");
    // The inner width is 4 less than the frame's 204, and the widths below are shares of this 200.
    EXPECT_FLOAT_EQ(bar.progressWidth, 200);
    // 1.5 is stored as 1 and fills 200, -0.2 is stored as 0 and fills nothing, and 0.25 is kept
    // and fills 50.
    for (const auto& [value, stored] : {std::pair{1.5f, 1.0f}, {-0.2f, 0.0f}, {0.25f, 0.25f}}) {
        bar.SetProgressValue(value);
        EXPECT_FLOAT_EQ(bar.ProgressValue(), stored);
        EXPECT_FLOAT_EQ(bar.img_progress->SizeDelta().x, 200 * stored);
        EXPECT_FLOAT_EQ(bar.img_progress->SizeDelta().y, 12);
    }
}

// The live stream writes its sales bar as the page opens, while the bar's layer is still hidden: once shown, the
// bar paints its share of its frame at the fill's own height.
TEST_F(WidgetsTest, ABarWrittenBeforeItsLayerWasFirstShownPaintsItsShare) {
    game.ui.Add("Prefab/Test/HiddenBar", kHiddenBar);
    engine::GameObject* page = GameContext::GetTemplates()->Instantiate(game.world.GetWorld(), "Prefab/Test/HiddenBar");
    ASSERT_NE(page, nullptr);
    engine::Transform& layer = *page->GetTransform().Find("layer");
    // Found from the layer, while the bar's own settings name their nodes from the page root as
    // "layer/bar".
    auto& bar = *layer.Find("bar")->GetGameObject().GetComponent<ProgressBar>();
    // This write has to come before SetActive: it is the early write, made while the layer is
    // inactive, that the test is about.
    bar.SetProgressValue(0);
    layer.GetGameObject().SetActive(true);
    bar.SetProgressValue(0.5f);
    // The frame runs after the second write, so what is read below is the bar as shown with 0.5.
    game.world.RunFrames(1);

    const auto painted = testing_support::PaintedOf(game.world.GetWorld(), bar.img_progress->GetGameObject());
    // Must stop the test here, because the lines below dereference the result.
    ASSERT_TRUE(painted) << "the fill paints nothing";
    // Half of the 200 inner width.
    EXPECT_FLOAT_EQ(painted->box.width, 100);
    EXPECT_FLOAT_EQ(painted->box.height, 12);
}

TEST_F(WidgetsTest, TheSliderSnapsToTheNearestOfFiveStops) {
    auto& slider = Get<SliderControl>("slider");
    engine::Scrollbar& bar = *slider.m_Scrollbar;
    // The stops lie 0.25 apart. 0.125 is exactly halfway between the first two and goes down to 0,
    // while 0.126 goes up to 0.25; 0.6 is 0.1 from 0.5 but 0.15 from 0.75, so it goes down.
    for (const auto& [released, stop] : {std::pair{0.125f, 0.0f}, {0.126f, 0.25f}, {0.9f, 1.0f}, {0.6f, 0.5f}}) {
        SCOPED_TRACE(released);
        // The value is set between press and release, as in a drag, and the move to the stop is
        // left to the step that follows.
        slider.OnPointerDown();
        bar.SetValue(released);
        slider.OnPointerUp();
        game.world.Step(2);
        EXPECT_FLOAT_EQ(bar.Value(), stop);
        EXPECT_FALSE(slider.mNeedMove);
    }
    // Buttons count from 1, so button 4 means the stop at 3 * 0.25 = 0.75. The bar starts from
    // 0.5, where the last case of the loop left it, and the short step must catch it strictly
    // between the two.
    slider.OnButtonClick(4);
    game.world.Step(0.05);
    EXPECT_GT(bar.Value(), 0.5f) << "it moves smoothly";
    EXPECT_LT(bar.Value(), 0.75f);
    game.world.Step(2);
    EXPECT_FLOAT_EQ(bar.Value(), 0.75f);

    // The capture has to exist before the click whose message it looks for.
    engine::LogCapture log;
    // 0 lies below the first button: the click is logged and the target stays at the 0.75 set by
    // button 4.
    slider.OnButtonClick(0);
    EXPECT_TRUE(log.Contains("!!!!!"));
    EXPECT_FLOAT_EQ(slider.mTargetValue, 0.75f);
}
