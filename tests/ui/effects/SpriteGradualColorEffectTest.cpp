#include "ui/effects/SpriteGradualColorEffect.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mesh.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Color;
using engine::Vector2;

constexpr Color kTint{0.2f, 0.4f, 0.6f, 1};
constexpr Color kRed{1, 0, 0, 1};

void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1.0f / 255);
    EXPECT_NEAR(actual.g, expected.g, 1.0f / 255);
    EXPECT_NEAR(actual.b, expected.b, 1.0f / 255);
    EXPECT_NEAR(actual.a, expected.a, 1.0f / 255);
}

class SpriteGradualColorEffectTest : public testing::Test {
protected:
    // A 100 x 40 graphic of type G centred on its anchor, tinted, carrying the effect.
    template <class G> G& Graphic() {
        engine::GameObject& object = world.GetWorld().CreateGameObject("tinted");
        object.AddComponent<engine::RectTransform>().SetSizeDelta({100, 40});
        auto& graphic = object.AddComponent<G>();
        graphic.SetColor(kTint);
        effect = &object.AddComponent<SpriteGradualColorEffect>();
        effect->color = kRed;
        return graphic;
    }

    TestWorld world;
    SpriteGradualColorEffect* effect = nullptr;
};

TEST_F(SpriteGradualColorEffectTest, TheMiddleBandSplitsAQuadIntoSixVerticesAndFourTriangles) {
    const engine::Mesh mesh = Graphic<engine::Image>().BuildMesh();
    ASSERT_EQ(mesh.vertices.size(), 6u);
    EXPECT_EQ(mesh.indices, (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 5, 2, 3, 4, 2, 4, 5}));
    // BL, TL, TM, TR, BR, BM: the corners keep the tint, the middles take the band's colour.
    for (int corner : {0, 1, 3, 4})
        ExpectColor(mesh.vertices[corner].color, kTint);
    for (int middle : {2, 5})
        ExpectColor(mesh.vertices[middle].color, kRed);
    EXPECT_EQ(mesh.vertices[2].position.x, 0);
    EXPECT_EQ(mesh.vertices[2].position.y, 20);
    EXPECT_EQ(mesh.vertices[5].position.y, -20);
    EXPECT_FLOAT_EQ(mesh.vertices[2].uv.x, 0.5f);
}

TEST_F(SpriteGradualColorEffectTest, TheLinearGradientRunsFromTheTintAtTheBottomToTheColourAtTheTop) {
    Graphic<engine::Image>();
    effect->isMid = false;
    // A quad from y 0 to 10 with a vertex row half way up.
    engine::Mesh mesh;
    for (float y : {0.0f, 5.0f, 10.0f})
        mesh.AddVertex({{0, y}, kTint, {}});
    mesh.AddTriangle(0, 1, 2);
    effect->ModifyMesh(mesh);
    ASSERT_EQ(mesh.vertices.size(), 3u);
    ExpectColor(mesh.vertices[0].color, kTint);
    ExpectColor(mesh.vertices[1].color, engine::Lerp(kTint, kRed, 0.5f));
    ExpectColor(mesh.vertices[2].color, kRed);

    // On the image itself: a triangle list of six, bottom tinted, top red.
    const engine::Mesh image = effect->GetComponent<engine::Image>()->BuildMesh();
    ASSERT_EQ(image.vertices.size(), 6u);
    for (const auto& vertex : image.vertices)
        ExpectColor(vertex.color, vertex.position.y > 0 ? kRed : kTint);
}

TEST_F(SpriteGradualColorEffectTest, HorizontallyTheGradientSpansAWholeTextWhileTheBandSplitsEachGlyph) {
    auto& text = Graphic<engine::Text>();
    text.SetText("称号称号");
    const engine::Mesh band = text.BuildMesh();
    EXPECT_EQ(band.vertices.size(), 4u * 6);
    EXPECT_EQ(band.indices.size(), 4u * 12);

    effect->isMid = false;
    effect->mDirection = SpriteGradualColorEffect::Direction::Horizontal;
    const engine::Mesh linear = text.BuildMesh();
    ASSERT_FALSE(linear.vertices.empty());
    float left = 1e9f, right = -1e9f;
    for (const auto& vertex : linear.vertices) {
        left = std::min(left, vertex.position.x);
        right = std::max(right, vertex.position.x);
    }
    for (const auto& vertex : linear.vertices) {
        const float t = (vertex.position.x - left) / (right - left);
        ExpectColor(vertex.color, engine::Lerp(kTint, kRed, t));
    }
}

TEST_F(SpriteGradualColorEffectTest, EdgeMeshesAreLeftAloneOrKeepTheirColour) {
    Graphic<engine::Image>();
    engine::Mesh empty;
    effect->ModifyMesh(empty);
    EXPECT_TRUE(empty.vertices.empty());

    // A quad and two stray vertices: the quad is split, the strays and their triangle stay as they were.
    engine::Mesh ragged;
    ragged.AddRect({0, 0}, {10, 10}, kTint);
    const auto a = ragged.AddVertex({{20, 0}, kTint, {}});
    const auto b = ragged.AddVertex({{20, 10}, kTint, {}});
    ragged.AddTriangle(a, b, 0);
    ragged.AddTriangle(a, b, b);
    effect->ModifyMesh(ragged);
    EXPECT_EQ(ragged.vertices.size(), 8u);
    EXPECT_EQ(ragged.indices.size(), 12u + 3);
    EXPECT_EQ(ragged.vertices[6].position.x, 20);

    // No height at all: t is 0, the first colour everywhere.
    effect->isMid = false;
    engine::Mesh flat;
    for (float x : {0.0f, 5.0f, 10.0f})
        flat.AddVertex({{x, 3}, kTint, {}});
    flat.AddTriangle(0, 1, 2);
    effect->ModifyMesh(flat);
    for (const auto& vertex : flat.vertices)
        ExpectColor(vertex.color, kTint);

    // Disabled, the image draws its own quad.
    effect->SetEnabled(false);
    EXPECT_EQ(effect->GetComponent<engine::Image>()->BuildMesh().vertices.size(), 4u);
}

} // namespace
