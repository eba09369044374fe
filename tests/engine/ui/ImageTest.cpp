/*
 * Checks how an Image turns its sprite, type and fill into a size and a mesh, and how a button, a
 * frame animation, a raw texture and a canvas scaler behave around it. Each test adds what it
 * needs to the fixture's canvas, sets properties and reads the result straight away; presses and
 * time are given by direct calls, so no world frame runs. The sprites are bare sizes and borders
 * from a small JSON atlas.
 */
#include "engine/ui/Image.h"

#include "engine/render2d/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SpriteFrameAnimation.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using engine::Vector2;

namespace {

class ImageTest : public ::testing::Test {
protected:
    engine::SpriteAtlas atlas;
    TestWorld test;
    engine::World& world = test.GetWorld();
    engine::Canvas& canvas = uitest::MakeCanvas(world, "Canvas");

    ImageTest() {
        atlas.AddFile(R"({"sprites": {"coin": {"size": [48, 32]}, "hand1": {"size": [1, 1]},
                          "hand2": {"size": [1, 1]}, "hand3": {"size": [1, 1]},
                          "panel": {"size": [100, 60], "border": [20, 10, 20, 10]}}})",
                      "test");
    }
};

TEST_F(ImageTest, NativeSizeIsTheSpritesPixelSize) {
    auto& image = uitest::MakeImage(world, canvas.GetGameObject(), "Coin");
    image.SetSprite("coin");
    image.SetNativeSize();
    EXPECT_EQ(image.Rect().Size(), (Vector2{48, 32}));
    image.SetSprite("missing");
    image.SetNativeSize();
    EXPECT_EQ(image.Rect().Size(), (Vector2{48, 32})) << "a missing sprite leaves the size alone";
}

TEST_F(ImageTest, AStraightFillCutsTheMeshFromItsOrigin) {
    auto& image = uitest::MakeImage(world, canvas.GetGameObject(), "Bar", {}, {380, 38});
    image.SetType(engine::ImageType::Filled);
    image.SetFillAmount(1.5f);
    EXPECT_EQ(image.FillAmount(), 1);
    image.SetFillAmount(0.25f);
    auto mesh = image.BuildMesh();
    // The bar runs from -190 to 190 and a quarter of 380 is 95, so the piece ends at -95. Vertex 0
    // is the lower-left corner of the quad and vertex 2 the upper-right.
    EXPECT_FLOAT_EQ(mesh.vertices[0].position.x, -190);
    EXPECT_FLOAT_EQ(mesh.vertices[2].position.x, -190 + 95);
    EXPECT_FLOAT_EQ(mesh.vertices[2].uv.x, 0.25f) << "the picture is cut, not squeezed";
    // Origin 1 fills from the right end: the piece runs from 95 to 190 and shows the last quarter
    // of the picture.
    image.SetFillOrigin(1);
    mesh = image.BuildMesh();
    EXPECT_FLOAT_EQ(mesh.vertices[0].position.x, 190 - 95);
    EXPECT_FLOAT_EQ(mesh.vertices[0].uv.x, 0.75f);
}

TEST_F(ImageTest, ASlicedMeshKeepsTheSpritesCornersAndStretchesTheRest) {
    auto& image = uitest::MakeImage(world, canvas.GetGameObject(), "Panel", {}, {300, 100});
    image.SetSprite("panel");
    image.SetType(engine::ImageType::Sliced);
    const auto mesh = image.BuildMesh();
    // Nine pieces with four vertices each, row by row from the lower left: piece n starts at
    // vertex 4 * n, the middle one at 16.
    ASSERT_EQ(mesh.vertices.size(), 9u * 4);
    // Lower-left corner piece, then the bottom edge, then the lower-right corner.
    EXPECT_EQ(mesh.vertices[0].position, (Vector2{-150, -50}));
    // Borders keep their pixel size: -150 + 20 and -50 + 10. In the picture that point is 20 of
    // 100 across and 10 of 60 up.
    EXPECT_EQ(mesh.vertices[2].position, (Vector2{-130, -40}));
    EXPECT_EQ(mesh.vertices[2].uv, (Vector2{0.2f, 10.0f / 60.0f}));
    EXPECT_EQ(mesh.vertices[4 + 2].position, (Vector2{130, -40})) << "the edge stretches";
    EXPECT_EQ(mesh.vertices[4 * 4].position, (Vector2{-130, -40})) << "the middle";
    EXPECT_EQ(mesh.vertices[4 * 4 + 2].position, (Vector2{130, 40}));

    image.SetSprite("coin"); // no border: one stretched quad
    EXPECT_EQ(image.BuildMesh().vertices.size(), 4u);
}

TEST_F(ImageTest, AButtonTintsItsGraphicByState) {
    auto& image = uitest::MakeImage(world, canvas.GetGameObject(), "Button");
    auto& button = image.GetGameObject().AddComponent<engine::Button>();
    button.OnPointerDown({});
    EXPECT_EQ(image.Tint(), engine::Button::Colors{}.pressed);
    button.OnPointerUp({});
    EXPECT_EQ(image.Tint(), engine::Button::Colors{}.normal);
    button.SetInteractable(false);
    EXPECT_EQ(image.Tint(), engine::Button::Colors{}.disabled);
}

TEST_F(ImageTest, SpriteFramesPlayOnceAndCallBackOrLoop) {
    auto& image = uitest::MakeImage(world, canvas.GetGameObject(), "Hand");
    auto& animation = image.GetGameObject().AddComponent<engine::SpriteFrameAnimation>();
    animation.SetFrames({"hand1", "hand2", "hand3"});
    // Each picture lasts 0.1 s: 0.15 s falls in the second, and the further 1 s runs past the end
    // at 0.3 s, where the last picture stays and the callback comes once.
    animation.SetFps(10);
    animation.SetLoop(false);
    int completed = 0;
    animation.SetCompleteCallback([&] { ++completed; });
    animation.Play();
    EXPECT_EQ(image.SpriteName(), "hand1");
    animation.Advance(0.15f);
    EXPECT_EQ(image.SpriteName(), "hand2");
    animation.Advance(1.0f);
    EXPECT_EQ(image.SpriteName(), "hand3");
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(completed, 1);

    animation.SetLoop(true);
    animation.Play();
    // One round of 0.3 s and 0.05 s into the next, so the first picture shows again. The finished
    // round of a loop does not call back.
    animation.Advance(0.35f);
    EXPECT_EQ(image.SpriteName(), "hand1");
    EXPECT_TRUE(animation.IsPlaying());
    EXPECT_EQ(completed, 1);
}

TEST_F(ImageTest, RawImagePixelsAreWrittenAndRead) {
    auto& rect = uitest::MakeRect(world, canvas.GetGameObject(), "Scratch");
    auto& raw = rect.GetGameObject().AddComponent<engine::RawImage>();
    auto texture = std::make_shared<engine::Texture2D>(4, 2, engine::Color{0, 0, 0, 1});
    raw.SetTexture(texture);
    texture->SetPixel(3, 1, {1, 0, 0, 0});
    // Outside the 4 by 2 texture, so it has to be dropped. Clamped to the edge it would land on
    // (3, 1) and spoil the pixel just written.
    texture->SetPixel(9, 9, {1, 1, 1, 1});
    texture->Apply();
    EXPECT_EQ(texture->GetPixel(3, 1), (engine::Color{1, 0, 0, 0}));
    EXPECT_EQ(texture->GetPixel(0, 0), (engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(texture->GetPixel(-1, 0), (engine::Color{0, 0, 0, 0}));
    // Counts the one Apply, not the two writes before it.
    EXPECT_EQ(texture->Version(), 1u);
    EXPECT_EQ(raw.PreferredSize(), (Vector2{4, 2}));
}

TEST_F(ImageTest, TheScalerKeepsTheReferenceWidthOrHeight) {
    auto& scaler = canvas.GetGameObject().AddComponent<engine::CanvasScaler>();
    canvas.SetScreenSize({1080, 2400});
    // The width decides at first: 1080 / 720 is 1.5, and 2400 / 1.5 gives a height of 1600.
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.5f);
    EXPECT_EQ(canvas.CanvasSize(), (Vector2{720, 1600}));
    // Now the height decides: 2400 / 1280 is 1.875, which leaves 1080 / 1.875 = 576 for the width.
    scaler.SetMatchWidthOrHeight(1);
    EXPECT_FLOAT_EQ(canvas.CanvasSize().y, 1280);
    EXPECT_FLOAT_EQ(canvas.CanvasSize().x, 1080 / (2400.0f / 1280));
    auto& corner = uitest::MakeRect(world, canvas.GetGameObject(), "Corner", {}, {10, 10});
    corner.SetAnchorMin({1, 1});
    corner.SetAnchorMax({1, 1});
    EXPECT_NEAR(corner.ScreenPoint().x, 1080, 1e-3);
    EXPECT_NEAR(corner.ScreenPoint().y, 2400, 1e-3);
}

} // namespace
