/*
 * Checks the mesh that a line element builds from its list of points: a rectangle for each
 * segment, with a fan of triangles as a round cap at both ends. The tests add, move or clear
 * points, call BuildMesh and compare vertices, indices and colours. The last one goes through the
 * draw list instead, to see that the same mesh reaches the window and that a clone has points of
 * its own.
 */
#include "ui/widgets/UILineDrawer.h"

#include "engine/ui/DrawList.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using engine::Vector2;

namespace {

class UILineDrawerTest : public ::testing::Test {
protected:
    // The world comes from test and the canvas is made in that world, so these three members have
    // to stay in this order.
    TestWorld test;
    engine::World& world = test.GetWorld();
    engine::Canvas& canvas = uitest::MakeCanvas(world, "Canvas");

    // Each call puts a further line on the same canvas, and the canvas's world owns it. The list
    // may be empty for tests that add their points later.
    UILineDrawer& MakeLine(std::vector<Vector2> points = {}) {
        auto& rect = uitest::MakeRect(world, canvas.GetGameObject(), "Line", {0, 0}, {440, 288});
        auto& line = rect.GetGameObject().AddComponent<UILineDrawer>();
        for (const Vector2 point : points)
            line.AddPointer(point);
        return line;
    }

    static float Distance(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
};

TEST_F(UILineDrawerTest, OneSegmentIsARectangleWithAHalfDiscAtEitherEnd) {
    UILineDrawer& line = MakeLine({{0, 0}, {10, 0}});
    EXPECT_FLOAT_EQ(line.radio, 1.5f) << "a line made in the scene is 3 wide";
    const engine::Mesh mesh = line.BuildMesh();
    // Four vertices for the body and three for each of the 18 cap triangles make 4 + 54 = 58; two
    // body triangles and the 18 make 20.
    ASSERT_EQ(mesh.vertices.size(), 58u);
    ASSERT_EQ(mesh.indices.size(), 20u * 3);

    // The body: left side first, then right, then the same pair moved to the end.
    const Vector2 body[] = {{0, 1.5f}, {0, -1.5f}, {10, 1.5f}, {10, -1.5f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(mesh.vertices[i].position.x, body[i].x, 1e-5) << i;
        EXPECT_NEAR(mesh.vertices[i].position.y, body[i].y, 1e-5) << i;
    }
    EXPECT_EQ(std::vector<std::uint32_t>(mesh.indices.begin(), mesh.indices.begin() + 6),
              (std::vector<std::uint32_t>{0, 1, 2, 2, 3, 1}));

    // Each cap triangle has two points on the circle and its third at the centre, on the outer side only.
    for (std::size_t t = 2; t < 20; ++t) {
        // Triangles 0 and 1 are the body, 2 to 10 the cap at the start and 11 to 19 the cap at the
        // end.
        const bool startCap = t < 11;
        const Vector2 centre = startCap ? Vector2{0, 0} : Vector2{10, 0};
        const auto& a = mesh.vertices[mesh.indices[t * 3]].position;
        const auto& b = mesh.vertices[mesh.indices[t * 3 + 1]].position;
        const auto& c = mesh.vertices[mesh.indices[t * 3 + 2]].position;
        EXPECT_NEAR(Distance(a, centre), 1.5f, 1e-4) << t;
        EXPECT_NEAR(Distance(b, centre), 1.5f, 1e-4) << t;
        EXPECT_EQ(c, centre) << t;
        for (const Vector2 p : {a, b})
            EXPECT_TRUE(startCap ? p.x <= 1e-4f : p.x >= 10 - 1e-4f) << t << " lies behind its end";
    }
}

// Each pair of neighbouring points gives a segment with caps of its own, so 21 points make 20
// segments: 20 * 58 = 1160 vertices and 20 * 20 = 400 triangles. Fewer than two points make no
// mesh.
TEST_F(UILineDrawerTest, CountsFollowThePointsAndTheCapSubdivisions) {
    struct Case {
        int points;
        int headPointCount;
        std::size_t vertices;
        std::size_t triangles;
    } const cases[] = {
        {0, 7, 0, 0},        {1, 7, 0, 0},           {2, 7, 58, 20}, {21, 7, 1160, 400}, // the stock chart's full line
        {2, 0, 10, 4},                               // square ends: one flat triangle per cap
        {2, 179, 1084, 362},                         // one-degree wedges
        {2, 180, 1084, 362}, {2, 100000, 1084, 362}, // taken as 179, never a stall
        {2, -1, 10, 4},                              // taken as 0, never a division by zero
    };
    for (const Case& c : cases) {
        UILineDrawer& line = MakeLine();
        line.headPointCount = c.headPointCount;
        for (int i = 0; i < c.points; ++i)
            line.AddPointer({22.0f * i, static_cast<float>((i * 37) % 288)});
        const engine::Mesh mesh = line.BuildMesh();
        EXPECT_EQ(mesh.vertices.size(), c.vertices) << c.points << " points, " << c.headPointCount;
        EXPECT_EQ(mesh.indices.size(), c.triangles * 3) << c.points << " points, " << c.headPointCount;
    }
}

TEST_F(UILineDrawerTest, ARepeatedPointDrawsNothingOfItsOwnButKeepsItsNeighbours) {
    UILineDrawer& line = MakeLine({{0, 0}, {5, 5}, {5, 5}, {10, 0}});
    const engine::Mesh mesh = line.BuildMesh();
    ASSERT_EQ(mesh.vertices.size(), 3u * 58);
    // The middle segment has no length and so no direction to set its sides off from. It still
    // takes its 58 vertices, all of them on the point itself, which leaves the third segment
    // starting at index 116.
    for (std::size_t i = 58; i < 116; ++i) {
        EXPECT_FALSE(std::isnan(mesh.vertices[i].position.x)) << i;
        EXPECT_EQ(mesh.vertices[i].position, (Vector2{5, 5})) << i;
    }
    EXPECT_NEAR(Distance(mesh.vertices[0].position, {0, 0}), 1.5f, 1e-4);
    EXPECT_NEAR(Distance(mesh.vertices[116].position, {5, 5}), 1.5f, 1e-4);
}

TEST_F(UILineDrawerTest, ChangesMarkTheMeshAndTheLastPointFollows) {
    UILineDrawer& line = MakeLine();
    line.UpdateEndPointer({9, 9});
    EXPECT_TRUE(line.pointer.empty()) << "no point to move";
    line.AddPointer({0, 0});
    line.AddPointer({10, 0});
    // Vertex 2 is the first one at the far end of the segment. The line runs along x, so its sides
    // are offset in y alone and the vertex has the x of the end point.
    EXPECT_EQ(line.BuildMesh().vertices[2].position.x, 10);
    line.UpdateEndPointer({20, 0});
    EXPECT_EQ(line.pointer, (std::vector<Vector2>{{0, 0}, {20, 0}}));
    EXPECT_NEAR(line.BuildMesh().vertices[2].position.x, 20, 1e-5);
    line.ClearPoint();
    EXPECT_TRUE(line.BuildMesh().vertices.empty());
}

TEST_F(UILineDrawerTest, EveryVertexTakesTheElementsColourInBytesAndNoTexture) {
    UILineDrawer& line = MakeLine({{0, 0}, {10, 0}});
    line.SetColor({0.2f, 0.9f, 0.4f, 1});
    // The channels are rounded to whole bytes: 0.2 * 255 = 51, 0.9 * 255 = 229.5, which becomes
    // 230, and 0.4 * 255 = 102.
    const engine::Color byte{51 / 255.0f, 230 / 255.0f, 102 / 255.0f, 1};
    for (const auto& vertex : line.BuildMesh().vertices) {
        EXPECT_EQ(vertex.color, byte);
        EXPECT_EQ(vertex.uv, (Vector2{0, 0}));
    }
    line.SetColor({1, 0, 0, 1});
    EXPECT_EQ(line.BuildMesh().vertices[0].color, (engine::Color{1, 0, 0, 1})) << "a new colour is drawn at once";
}

TEST_F(UILineDrawerTest, TheWindowDrawsTheLineAndACloneDrawsItsOwnPoints) {
    UILineDrawer& line = MakeLine({{0, 0}, {10, 0}});
    UILineDrawer& copy = *world.Instantiate(line.GetGameObject(), &canvas.GetTransform()).GetComponent<UILineDrawer>();
    // The clone starts with the two points of the original. A third gives it a second segment,
    // while the original keeps its 58 vertices, so the two do not share a list.
    copy.AddPointer({10, 10});
    const auto items = engine::DrawList::Build(world).Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_TRUE(items[0].hasMesh);
    EXPECT_EQ(items[0].vertices.size(), 58u);
    EXPECT_EQ(items[1].vertices.size(), 2u * 58);
}

} // namespace
