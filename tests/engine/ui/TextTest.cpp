/*
 * Tests the text component's wrapping, measurements and mesh. The fixture makes a label of 100 x
 * 200 on a canvas, and the tests set its text and read lines, preferred sizes or vertices straight
 * away, without running a frame. Each change of the rect, the colour or the installed metrics must
 * show in the next read.
 */
#include "engine/ui/Text.h"

#include "engine/ui/FontMetrics.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Vector2;

namespace {

// Every character as wide as the font size.
class SquareMetrics final : public engine::FontMetrics {
public:
    float Advance(char32_t, float fontSize) const override { return fontSize; }
    float LineHeight(float fontSize) const override { return fontSize; }
};

class TextTest : public ::testing::Test {
protected:
    TestWorld test;
    engine::World& world = test.GetWorld();
    engine::Canvas& canvas = uitest::MakeCanvas(world, "Canvas");
    // Declared after the world and the canvas because MakeText uses both.
    engine::Text& text = MakeText({100, 200});

    engine::Text& MakeText(Vector2 size) {
        auto& rect = uitest::MakeRect(world, canvas.GetGameObject(), "Label", {}, size);
        auto& made = rect.GetGameObject().AddComponent<engine::Text>();
        made.SetFontSize(20); // ASCII 10 wide, CJK 20; lines 24 high
        return made;
    }

    // Joins the runs of each line, so line breaks can be compared whatever the colours are.
    std::vector<std::string> LineTexts() const {
        std::vector<std::string> texts;
        for (const auto& line : text.Lines()) {
            std::string joined;
            for (const auto& run : line.runs)
                joined += run.text;
            texts.push_back(joined);
        }
        return texts;
    }
};

TEST_F(TextTest, WrapOffBreaksOnlyAtLineBreaks) {
    text.SetText("这一行比它的框宽得多\nnext");
    EXPECT_EQ(LineTexts(), (std::vector<std::string>{"这一行比它的框宽得多", "next"}));
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 200);
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 48);
}

TEST_F(TextTest, WrapOnFitsTheRectWidthAndGrowsThePreferredHeight) {
    text.SetWrap(true);
    text.SetText("这一行比它的框宽得多");
    EXPECT_EQ(LineTexts(), (std::vector<std::string>{"这一行比它", "的框宽得多"}));
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 200) << "the preferred width is the unwrapped one";
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 48);

    // The text is not set again: the narrower rect alone must lead to new lines, now three
    // characters of 20 each and four lines of 24.
    text.Rect().SetSizeDelta({60, 200});
    EXPECT_EQ(LineTexts(), (std::vector<std::string>{"这一行", "比它的", "框宽得", "多"}));
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 96);
}

TEST_F(TextTest, MeshQuadsFollowTheWrappedLinesAlignedOneByOne) {
    text.SetWrap(true);
    text.SetAlignment(engine::TextAnchor::UpperCenter);
    text.SetText("<color=#ff0000>ab</color> cdef");
    // At 50 wide: "ab" (20), then "cdef" (40); the space between is dropped.
    text.Rect().SetSizeDelta({50, 200});
    const engine::Mesh mesh = text.BuildMesh();
    ASSERT_EQ(mesh.vertices.size(), 6u * 4);
    EXPECT_EQ(text.MeshGlyphs(), U"abcdef");
    // Each glyph has four vertices, starting at the lower left and going on to the upper left and
    // upper right. The third glyph, c, therefore begins at index 8.
    const auto& a = mesh.vertices[0];
    const auto& c = mesh.vertices[2 * 4];
    // The rect spans x -25..25 and y -100..100: line one centred (20 wide), line two (40) below it.
    EXPECT_EQ(a.position, (Vector2{-10, 76}));
    EXPECT_EQ(mesh.vertices[1].position, (Vector2{-10, 100})) << "a cell is one line high";
    EXPECT_EQ(a.color, (engine::Color{1, 0, 0, 1}));
    // The second line is 40 wide, so it starts at -20, and its cells end two line heights below
    // the top: 100 - 48 = 52.
    EXPECT_EQ(c.position, (Vector2{-20, 52}));
    EXPECT_EQ(c.color, (engine::Color{}));
    EXPECT_EQ(c.uv, (Vector2{2, 0})) << "the k-th quad's u starts at k";
    EXPECT_EQ(mesh.vertices[2 * 4 + 2].uv, (Vector2{3, 1}));
}

TEST_F(TextTest, MeasurementsFollowColourAndMetricsChanges) {
    text.SetText("ab收");
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 40);
    text.SetColor({0, 1, 0, 1});
    EXPECT_EQ(text.Runs().at(0).color, (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(text.BuildMesh().vertices.at(0).color, (engine::Color{0, 1, 0, 1}));

    SquareMetrics square;
    // The width was already measured as 40, so a measurement kept from the old metrics would show
    // here: three characters of 20 make 60.
    engine::FontMetrics::Install(&square);
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 60);
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 20);
    // The installed metrics are a local of this test, so they must be taken out before it ends;
    // this also brings back the fixed metric for later tests.
    engine::FontMetrics::Install(nullptr);
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 40);
}

} // namespace
