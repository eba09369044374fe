/*
 * Checks a scratch cover at two levels: the stamp that clears a disc of a picture's alpha, and
 * whole strokes sent as pointer events through the event system. The fixture counts three signals,
 * the bus messages for the beginning and end of erasing and the cover's own finish callback. The
 * texture's version tells whether a move changed the picture, and its pixels tell where.
 */
#include "sidegames/EraseHandler.h"

#include "core/ObserverConfig.h"
#include "core/ObserverManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Texture2D.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

using engine::PointerState;
using engine::Vector2;

namespace {

int Transparent(const engine::Texture2D& texture) {
    int count = 0;
    // Pixels are four bytes each with alpha last, so alpha sits at 3, 7, 11 and so on.
    for (std::size_t at = 3; at < texture.Rgba().size(); at += 4)
        count += texture.Rgba()[at] == 0;
    return count;
}

// Pixels (i, j) of the offsets -r..r with i² + j² <= r² that pass `keep`.
template <class Keep> int DiscPixels(int r, Keep keep) {
    int count = 0;
    for (int j = -r; j <= r; ++j)
        for (int i = -r; i <= r; ++i)
            count += i * i + j * j <= r * r && keep(i, j);
    return count;
}

TEST(EraseHandlerStamp, ClearsTheAlphaOfTheDiscInsideThePictureOnly) {
    struct Case {
        const char* name;
        int cx, cy;
        bool inside;
        int cleared;
    };
    const int all = DiscPixels(50, [](int, int) { return true; });
    // Rows count upwards, so y = 200 lies just above the top row, 199. A centre outside the
    // picture clears nothing, even at x = -1, where the disc would overlap it.
    const Case cases[] = {
        {"centre", 150, 100, true, all},
        {"lower-left corner", 0, 0, true, DiscPixels(50, [](int i, int j) { return i >= 0 && j >= 0; })},
        {"upper-right corner", 299, 199, true, DiscPixels(50, [](int i, int j) { return i <= 0 && j <= 0; })},
        {"left of the picture", -1, 100, false, 0},
        {"above the picture", 150, 200, false, 0},
    };
    for (const Case& c : cases) {
        engine::Texture2D texture(300, 200, {0.2f, 0.4f, 0.6f, 1});
        EXPECT_EQ(EraseHandler::StampDisc(texture, c.cx, c.cy, 50), c.inside) << c.name;
        EXPECT_EQ(Transparent(texture), c.cleared) << c.name;
        // Only the alpha goes.
        const engine::Color at = texture.GetPixel(std::clamp(c.cx, 0, 299), std::clamp(c.cy, 0, 199));
        EXPECT_NEAR(at.g, 0.4f, 0.01f) << c.name;
        const std::vector<std::uint8_t> once = texture.Rgba();
        EraseHandler::StampDisc(texture, c.cx, c.cy, 50);
        EXPECT_EQ(texture.Rgba(), once) << c.name << ": stamping again changes nothing";
    }
}

// A 300 x 200 cover in the middle of a screen canvas (its centre at 360, 640), driven through the event system.
class EraseHandlerTest : public testing::Test {
protected:
    EraseHandlerTest() {
        auto& rect = uitest::MakeRect(world, canvas.GetGameObject(), "cover", {}, {300, 200});
        rect.GetGameObject().AddComponent<engine::RawImage>();
        cover = &rect.GetGameObject().AddComponent<EraseHandler>();
        cover->eraseFinishEvent = [this] { ++finished; };
        listeners.push_back(bus.AddListener(ObserverConfig::guaguale_erase_begin, [this] { ++began; }));
        listeners.push_back(bus.AddListener(ObserverConfig::guaguale_erase_end, [this] { ++ended; }));
    }
    // touchCount is static, so a hook set by one test would otherwise stay in force for the next.
    ~EraseHandlerTest() override { EraseHandler::touchCount = nullptr; }

    // Takes an offset from the cover's centre. Cover and texture are both 300 x 200, so offset
    // (-100, 50) is pixel (50, 150).
    static Vector2 At(float x, float y) { return {360 + x, 640 + y}; }
    // The three flags are: went down in this frame, went up in this frame, is held.
    void Press(Vector2 at) { events.Process(PointerState{at, true, false, true}); }
    void Move(Vector2 at) { events.Process(PointerState{at, false, false, true}); }
    void Lift(Vector2 at) { events.Process(PointerState{at, false, true, false}); }
    std::uint64_t Uploads() const { return cover->eraseTexture->Version(); }
    engine::Color Pixel(int x, int y) const { return cover->eraseTexture->GetPixel(x, y); }

    // The order of these members matters: world comes from test, events and canvas are built on
    // world, and destruction in reverse order drops the listeners before the bus.
    TestWorld test;
    engine::World& world = test.GetWorld();
    ObserverManager bus;
    engine::EventSystem events{world};
    engine::Canvas& canvas = uitest::MakeCanvas(world, "Canvas");
    EraseHandler* cover = nullptr;
    std::vector<Subscription> listeners;
    int began = 0, ended = 0, finished = 0;
};

TEST_F(EraseHandlerTest, AStrokeClearsDiscsEveryTenPixelsAndOpensTheCardWhenItSlidesOff) {
    ASSERT_TRUE(cover->eraseTexture);
    EXPECT_EQ(cover->textureWidth, 300);
    EXPECT_EQ(Transparent(*cover->eraseTexture), 0);
    const std::uint64_t fresh = Uploads();

    Press(At(0, 0));
    EXPECT_EQ(began, 1);
    EXPECT_EQ(Uploads(), fresh + 1);
    // The press itself stamps a disc of radius 50 at pixel (150, 100), which leaves column 210
    // whole.
    EXPECT_EQ(Pixel(150, 100).a, 0);
    EXPECT_EQ(Pixel(150 + 60, 100).a, 1);

    Move(At(12, 0)); // the drag begins
    const std::uint64_t afterFirstDrag = Uploads();
    Move(At(17, 0));
    EXPECT_EQ(Uploads(), afterFirstDrag) << "5 pixels from the last stamp";
    // 68 pixels from the stamp at 12, so one more is due. Its disc around column 230 reaches 280
    // and clears 270; the one before reached 212.
    Move(At(80, 0));
    EXPECT_EQ(Uploads(), afterFirstDrag + 1);
    EXPECT_EQ(Pixel(150 + 120, 100).a, 0);
    EXPECT_EQ(ended, 0);

    // The cover ends 150 from its centre.
    Move(At(200, 0)); // off the cover
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(cover->isFinish);
    EXPECT_FALSE(cover->GetGameObject().ActiveSelf());
    // Once the card is open, lifting must not finish it again, and a press must not begin a new
    // stroke on the inactive cover.
    Lift(At(200, 0));
    Press(At(0, 0));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(began, 1);
}

TEST_F(EraseHandlerTest, ATapOpensTheCardWhenTheFingerLifts) {
    Press(At(-100, 50));
    EXPECT_EQ(finished, 0);
    Lift(At(-100, 50));
    EXPECT_EQ(began, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(finished, 1);
    // The disc around pixel (50, 150) just touches column 0, and of its top only the single pixel
    // in row 200 is cut off.
    EXPECT_EQ(Transparent(*cover->eraseTexture),
              DiscPixels(50, [](int i, int j) { return 50 + i >= 0 && 150 + j < 200; }));
}

TEST_F(EraseHandlerTest, APressWithTwoTouchesDownLeavesTheStrokeInert) {
    EraseHandler::touchCount = [] { return 2; };
    const std::uint64_t fresh = Uploads();
    Press(At(0, 0));
    Move(At(50, 0));
    Move(At(200, 0));
    Lift(At(200, 0));
    // Sliding off and lifting would each open the card in a normal stroke; here neither may, and
    // no pixel changes.
    EXPECT_EQ(Uploads(), fresh);
    EXPECT_EQ(began + ended + finished, 0);
    EXPECT_FALSE(cover->isFinish);
}

TEST_F(EraseHandlerTest, RenewingMakesTheCoverWholeAgainInTheSamePicture) {
    Press(At(0, 0));
    Lift(At(0, 0));
    // Kept to compare identity: Init must refill this texture, not replace it, however often it is
    // called.
    const engine::Texture2D* copy = cover->eraseTexture.get();
    ASSERT_GT(Transparent(*copy), 0);
    for (int round = 0; round < 9; ++round)
        cover->Init();
    EXPECT_EQ(cover->eraseTexture.get(), copy);
    EXPECT_EQ(Transparent(*copy), 0);
    // The tap above finished the cover and hid it, so Init has to undo both.
    EXPECT_TRUE(cover->GetGameObject().ActiveSelf());
    EXPECT_FALSE(cover->isFinish);
    EXPECT_EQ(copy->Rgba(), cover->originalTexture->Rgba());
    Press(At(0, 0));
    // One from the first press and one from this, so a renewed cover takes strokes again.
    EXPECT_EQ(began, 2);
}

} // namespace
