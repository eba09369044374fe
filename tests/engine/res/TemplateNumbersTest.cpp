// Numbers in a template that their field cannot hold are bad values: logged, default kept. A frame animation
// catches up with any stretch of time in bounded work.
#include "engine/components/EngineComponents.h"
#include "engine/platform/Log.h"
#include "engine/res/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteFrameAnimation.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds pages from template text held in memory. The loader captures the fixture and reads the
// text member when a template is loaded, so one Templates object can serve a different text for
// each case.
class TemplateNumbersTest : public ::testing::Test {
protected:
    engine::LogCapture log;
    TestWorld test;
    engine::World& world = test.GetWorld();
    engine::ComponentRegistry registry;
    std::string text;
    int builds = 0;
    engine::Templates templates{[this](const std::string&) { return std::optional<std::string>(text); }, registry};

    // The registry is filled after templates was given it, which works because types are looked up
    // when a page is built.
    TemplateNumbersTest() { engine::RegisterEngineComponents(registry); }

    // Each build under a path of its own: the templates keep what they read by path.
    engine::GameObject& Build(const std::string& node) {
        // Must be set before Instantiate, which calls the loader and reads it.
        text = node;
        engine::GameObject* built = templates.Instantiate(world, "Page" + std::to_string(++builds));
        EXPECT_NE(built, nullptr);
        return *built;
    }
};

// A float ends near 3.4e38, so 1e39 and 1e308 do not fit although a double holds them, while 3e38
// does. Zero and negative rates are refused too, as is a number written as a string.
TEST_F(TemplateNumbersTest, AFrameRateItsFieldCannotMeanIsABadValue) {
    struct Case {
        const char* fps;
        bool bad;
    };
    for (const Case& c : {Case{"1e39", true}, Case{"1e308", true}, Case{"-2", true}, Case{"0", true},
                          Case{"\"6\"", true}, Case{"6", false}, Case{"3e38", false}}) {
        // Without this, a complaint from an earlier case would still be found in the log.
        log.Clear();
        engine::GameObject& page =
            Build(std::string(R"({"name": "Page", "components": [{"type": "Image"}, {"type": "SpriteFrameAnimation",
                "frames": ["a", "b", "c"], "fps": )") +
                  c.fps + "}]}");
        EXPECT_EQ(log.Contains("SpriteFrameAnimation.fps has a bad value"), c.bad) << c.fps;
        auto* animation = page.GetComponent<engine::SpriteFrameAnimation>();
        ASSERT_NE(animation, nullptr);
        // At 3e38 frames a second this product is far beyond a float's range. The frame index must
        // still land on one of the three frames, and the call must return without stepping through
        // them one by one.
        animation->Advance(1e30f);
        EXPECT_GE(animation->CurrentFrame(), 0) << c.fps;
        EXPECT_LT(animation->CurrentFrame(), 3) << c.fps;
        world.DestroyImmediate(page);
    }
}

TEST_F(TemplateNumbersTest, NumbersOutsideTheirTypeAreBadValuesAndTheDefaultIsKept) {
    struct Case {
        const char* node;
        const char* line;
    };
    // One number out of range spoils the whole pair: [1e39, 0] is refused as a position, not read
    // as far as it goes. The expected lines show that node settings and component settings are
    // reported in different words.
    for (const Case& c : {
             Case{R"({"name": "Page", "rotation": 1e39})", "\"rotation\" is not a number"},
             Case{R"({"name": "Page", "position": [1e39, 0]})", "\"position\" is not [x, y]"},
             Case{R"({"name": "Page", "scale": [1, -1e300, 1]})", "\"scale\" is not [x, y]"},
             Case{R"({"name": "Page", "components": [{"type": "Image", "fillAmount": 1e39}]})",
                  "Image.fillAmount has a bad value 1e+39"},
         }) {
        log.Clear();
        engine::GameObject& page = Build(c.node);
        EXPECT_TRUE(log.Contains(c.line)) << c.node;
        const auto position = page.GetTransform().LocalPosition();
        // Zero is the default position. The cases that give no position must show it as well.
        EXPECT_EQ(position.x, 0.0f) << c.node;
        world.DestroyImmediate(page);
    }
}

TEST(SpriteFrameAnimationCatchUp, ALongFrameStepsAsTheFramesDueAndStopsAtTheEnd) {
    TestWorld test;
    engine::GameObject& object = test.GetWorld().CreateGameObject("Anim");
    object.AddComponent<engine::Image>();
    auto& animation = object.AddComponent<engine::SpriteFrameAnimation>();
    animation.SetFrames({"a", "b", "c", "d"});
    animation.SetFps(10);
    animation.Play();
    animation.Advance(0.55f); // five frames due: around once and one more
    EXPECT_EQ(animation.CurrentFrame(), 1);
    // A looping animation has no end, so even this stretch leaves it playing.
    animation.Advance(3e30f);
    EXPECT_TRUE(animation.IsPlaying());

    int completions = 0;
    animation.SetLoop(false);
    animation.SetCompleteCallback([&] { ++completions; });
    // Play starts again from the first frame: 0.25 s at 10 a second is two whole steps, from 0 to
    // 2. Going on from frame 1 would have given 3.
    animation.Play();
    animation.Advance(0.25f);
    EXPECT_EQ(animation.CurrentFrame(), 2);
    // Without looping the index stops at the last frame, 3, and the callback runs once however
    // many frames were due.
    animation.Advance(1e30f);
    EXPECT_EQ(animation.CurrentFrame(), 3);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(completions, 1);
}

} // namespace
