/*
 * Draws small frames of primitives through the real painter into an off-screen target, then checks
 * the result by reading pixels back. Each test hands a list of shapes, pictures or text to Paint,
 * then probes single points with At or measures a coloured patch with Find, both in design
 * coordinates; WindowPixel takes raw window positions. Every Paint starts from a black frame, so
 * nothing drawn earlier is left to confuse a later probe. Some tests also watch captured log lines
 * or the counters of the text and texture caches, to see work that leaves no mark in the pixels.
 */
#include "engine/backend/sdl/SdlPainter.h"
#include "engine/backend/sdl/TextCache.h"
#include "engine/platform/Log.h"
#include "tests/engine/backend/sdl/SoftwareTarget.h"
#include "tests/support/TempFolder.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

using namespace engine;
using testing_support::Ink;
using testing_support::Near;
using testing_support::Rgb;
using testing_support::SoftwareTarget;

namespace {

const Color red{1.0f, 0.0f, 0.0f, 1.0f};
const Color green{0.0f, 1.0f, 0.0f, 1.0f};
const Color white{1.0f, 1.0f, 1.0f, 1.0f};
// The colour of the side bars and of any spot no primitive covers. Rgb holds bytes from 0 to 255,
// while the Color values above run from 0 to 1.
const Rgb black{0, 0, 0};

// The limits are loose so that softened glyph edges still count: red at 60% over black reads 153
// and passes. White and grey fail on their other two channels.
bool IsRed(Rgb p) {
    return p.r > 150 && p.g < 80 && p.b < 80;
}
bool IsGreen(Rgb p) {
    return p.g > 150 && p.r < 80 && p.b < 80;
}

// The defaults give 48-pixel text at the top left, so a test names only what it is about.
TextBlock Text(DesignRect rect, std::vector<TextRun> runs, float size = 48.0f,
               HorizontalAlign horizontal = HorizontalAlign::Left, VerticalAlign vertical = VerticalAlign::Top) {
    TextBlock block;
    block.rect = rect;
    block.runs = std::move(runs);
    block.fontSize = size;
    block.horizontal = horizontal;
    block.vertical = vertical;
    return block;
}

// Two halves, red and blue, so a flipped or cropped picture shows.
std::filesystem::path WriteTwoColourPicture(const std::filesystem::path& file) {
    // SDL_MapRGB yields opaque pixels for a format with alpha, so any fading a test sees comes
    // from the tint and not from the file.
    SurfaceHandle picture{SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_ARGB8888)};
    const SDL_Rect left{0, 0, 32, 32};
    const SDL_Rect right{32, 0, 32, 32};
    SDL_FillRect(picture.get(), &left, SDL_MapRGB(picture->format, 255, 0, 0));
    SDL_FillRect(picture.get(), &right, SDL_MapRGB(picture->format, 0, 0, 255));
    IMG_SavePNG(picture.get(), file.c_str());
    return file;
}

// Each test gets its own target and painter, so render counts and cache sizes start from nothing.
class SdlPainterTest : public testing::Test {
protected:
    // Half the design size, with 20-pixel bars left and right.
    SoftwareTarget target{400, 640};

    // A fatal failure here keeps the test body from running without a working renderer.
    void SetUp() override { ASSERT_TRUE(target.Ready()) << SDL_GetError(); }
};

} // namespace

TEST_F(SdlPainterTest, FillsBlendByAlphaAndLeaveTheBarsBlack) {
    // The white rectangle runs from -200 to 920, well past the 720-wide design area on both sides,
    // so it would paint over the bars if the painter let it. Half-transparent black then covers
    // the upper half: 255 * 0.5 gives about 128.
    target.Paint({FilledRect{{-200.0f, 0.0f, 1120.0f, 1280.0f}, white},
                  FilledRect{{0.0f, 0.0f, 720.0f, 640.0f}, {0.0f, 0.0f, 0.0f, 0.5f}}});
    EXPECT_TRUE(Near(target.At(360.0f, 320.0f), {128, 128, 128}, 3));
    EXPECT_TRUE(Near(target.At(360.0f, 960.0f), {255, 255, 255}, 1));
    // The scale is min(400/720, 640/1280) = 0.5, so the picture is 360 wide and the bars are
    // window columns 0 to 19 and 380 to 399.
    EXPECT_TRUE(Near(target.WindowPixel(5, 320), black, 0));
    EXPECT_TRUE(Near(target.WindowPixel(395, 320), black, 0));
}

TEST_F(SdlPainterTest, RoundedCornersAreCutAndRotationTurnsAboutTheCentre) {
    // With radius 80 the first corner's arc is centred on (180, 180). The probe at (106, 106) lies
    // 74 away on both axes, about 105 in a straight line, hence outside the arc.
    target.Paint({FilledRect{{100.0f, 100.0f, 400.0f, 300.0f}, red, 80.0f}});
    EXPECT_TRUE(IsRed(target.At(300.0f, 250.0f)));
    EXPECT_TRUE(IsRed(target.At(104.0f, 250.0f)));  // middle of an edge
    EXPECT_FALSE(IsRed(target.At(106.0f, 106.0f))); // inside the corner's cut
    EXPECT_FALSE(IsRed(target.At(494.0f, 394.0f)));

    // A wide bar turned a quarter stands upright about the same centre.
    target.Paint({FilledRect{{160.0f, 620.0f, 400.0f, 40.0f}, green, 0.0f, 90.0f}});
    EXPECT_TRUE(IsGreen(target.At(360.0f, 640.0f - 150.0f)));
    EXPECT_TRUE(IsGreen(target.At(360.0f, 640.0f + 150.0f)));
    EXPECT_FALSE(IsGreen(target.At(360.0f + 150.0f, 640.0f)));
}

TEST_F(SdlPainterTest, OutlinesAreHollow) {
    // The 12-pixel band lies inside the rectangle: probes 6 pixels in from an edge hit it, and one
    // 10 pixels outside the left edge finds black.
    target.Paint({OutlinedRect{{100.0f, 100.0f, 300.0f, 300.0f}, green, 12.0f}});
    EXPECT_TRUE(IsGreen(target.At(106.0f, 250.0f)));
    EXPECT_TRUE(IsGreen(target.At(250.0f, 394.0f)));
    EXPECT_TRUE(Near(target.At(250.0f, 250.0f), black, 0));
    EXPECT_TRUE(Near(target.At(90.0f, 250.0f), black, 0));
}

TEST_F(SdlPainterTest, PicturesAreDrawnWholeTintedAndFaded) {
    // Declared first so the folder outlives the Paint call, which is when the file is read.
    testing_support::TempFolder folder;
    const std::string file = WriteTwoColourPicture(folder / "two.png").string();
    target.Paint({PictureQuad{{100.0f, 100.0f, 400.0f, 200.0f}, file, "two", white},
                  PictureQuad{{100.0f, 500.0f, 400.0f, 200.0f}, file, "two", {0.5f, 1.0f, 1.0f, 1.0f}},
                  PictureQuad{{100.0f, 900.0f, 400.0f, 200.0f}, file, "two", {1.0f, 1.0f, 1.0f, 0.5f}}});
    EXPECT_TRUE(Near(target.At(150.0f, 200.0f), {255, 0, 0}));
    EXPECT_TRUE(Near(target.At(450.0f, 200.0f), {0, 0, 255}));
    // The tint multiplies each channel, so red 255 * 0.5 is 128. The third picture reaches the
    // same value another way, by half alpha over black.
    EXPECT_TRUE(Near(target.At(150.0f, 600.0f), {128, 0, 0}));
    EXPECT_TRUE(Near(target.At(150.0f, 1000.0f), {128, 0, 0}));
    EXPECT_TRUE(Near(target.At(450.0f, 1000.0f), {0, 0, 128}));
}

TEST_F(SdlPainterTest, AMissingPictureIsANamedPlaceholderLoggedOnce) {
    LogCapture log;
    const PrimitiveList frame{PictureQuad{{100.0f, 100.0f, 400.0f, 160.0f}, "/absent/picture.png", "btn_start", white},
                              PictureQuad{{100.0f, 600.0f, 400.0f, 160.0f}, "", "icon_coin", white}};
    // The same frame twice: the second must still show the placeholder without trying, or at least
    // reporting, the failed load again.
    target.Paint(frame);
    target.Paint(frame);
    EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                            [](const std::string& line) { return line.find("picture.png") != std::string::npos; }),
              1);
    for (float top : {100.0f, 600.0f}) {
        SCOPED_TRACE(top);
        // A point 30 pixels in from the left edge, clear of the centred name, so it reads the box
        // and not a letter.
        const Rgb box = target.At(130.0f, top + 80.0f);
        EXPECT_GT(box.r + box.g + box.b, 300) << "a light box";
        // The search stays within the quad because the black background around it would also count
        // as dark.
        const Ink name = target.Find({100.0f, top, 400.0f, 160.0f}, [](Rgb p) { return p.r + p.g + p.b < 150; });
        EXPECT_GT(name.count, 20) << "the sprite's name in dark text";
        EXPECT_NEAR((name.left + name.right) / 2.0f, 300.0f, 12.0f);
    }
}

TEST_F(SdlPainterTest, APictureWhollyOffTheScreenIsNotEvenLoaded) {
    LogCapture log;
    // The first ends at x = -100 and the second starts below 1280, so neither touches the screen.
    // The third spans -300 to 100 and must be loaded. A failed load logs its path, which makes the
    // log show what was tried.
    target.Paint({PictureQuad{{-500.0f, 100.0f, 400.0f, 160.0f}, "/absent/left.png", "left", white},
                  PictureQuad{{100.0f, 1600.0f, 400.0f, 160.0f}, "/absent/below.png", "below", white},
                  PictureQuad{{-300.0f, 100.0f, 400.0f, 160.0f}, "/absent/edge.png", "edge", white}});
    EXPECT_FALSE(log.Contains("left.png"));
    EXPECT_FALSE(log.Contains("below.png"));
    EXPECT_TRUE(log.Contains("edge.png")) << "partly on screen";
}

TEST_F(SdlPainterTest, TextRunsKeepTheirOwnColoursOnOneLine) {
    target.Paint({Text({40.0f, 100.0f, 640.0f, 200.0f}, {{"开始", red}, {"游戏", green}})});
    const DesignRect area{0.0f, 0.0f, 720.0f, 400.0f};
    const Ink first = target.Find(area, IsRed);
    const Ink second = target.Find(area, IsGreen);
    // Fatal checks, since the bounds compared below mean nothing if no pixel matched.
    ASSERT_GT(first.count, 50);
    ASSERT_GT(second.count, 50);
    EXPECT_LT(first.right, second.left);
    EXPECT_NEAR(first.top, second.top, 6.0f);
    EXPECT_NEAR(first.Width(), second.Width(), 12.0f); // two glyphs each
}

TEST_F(SdlPainterTest, TextIsAlignedInsideItsRect) {
    struct Case {
        HorizontalAlign horizontal;
        VerticalAlign vertical;
    };
    // Each pair uses a different value on both axes, so three paints cover them and the horizontal
    // value alone identifies the failing case.
    const Case cases[] = {
        {HorizontalAlign::Left, VerticalAlign::Top},
        {HorizontalAlign::Center, VerticalAlign::Middle},
        {HorizontalAlign::Right, VerticalAlign::Bottom},
    };
    const DesignRect rect{60.0f, 200.0f, 600.0f, 400.0f};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.horizontal));
        target.Paint({Text(rect, {{"开始游戏", white}}, 60.0f, c.horizontal, c.vertical)});
        const Ink ink = target.Find({0.0f, 0.0f, 720.0f, 1280.0f}, testing_support::Lit);
        ASSERT_GT(ink.count, 100);
        const float slack = 60.0f * 0.35f; // a line's spacing above and below the glyphs
        switch (c.horizontal) {
        case HorizontalAlign::Left:
            EXPECT_NEAR(ink.left, rect.x, 8.0f);
            EXPECT_NEAR(ink.top, rect.y, slack);
            break;
        case HorizontalAlign::Center:
            EXPECT_NEAR((ink.left + ink.right) / 2.0f, rect.x + rect.width / 2.0f, 6.0f);
            EXPECT_NEAR((ink.top + ink.bottom) / 2.0f, rect.y + rect.height / 2.0f, 8.0f);
            break;
        case HorizontalAlign::Right:
            EXPECT_NEAR(ink.right, rect.x + rect.width, 8.0f);
            EXPECT_NEAR(ink.bottom, rect.y + rect.height, slack);
            break;
        }
        // Four full-width glyphs of 60 pixels each make 240; the margin allows for the blank space
        // at the sides of the outer glyphs.
        EXPECT_NEAR(ink.Width(), 4 * 60.0f, 30.0f);
    }
}

TEST_F(SdlPainterTest, ANewLineStartsBelowTheFirst) {
    // The break sits at the end of the first run, so it has to carry over into the next one, which
    // starts again at the left edge.
    target.Paint({Text({40.0f, 100.0f, 640.0f, 600.0f}, {{"上\n", red}, {"下", green}})});
    const DesignRect area{0.0f, 0.0f, 720.0f, 800.0f};
    const Ink upper = target.Find(area, IsRed);
    const Ink lower = target.Find(area, IsGreen);
    ASSERT_GT(upper.count, 20);
    ASSERT_GT(lower.count, 20);
    EXPECT_GT(lower.top, upper.bottom);
    EXPECT_NEAR(lower.left, upper.left, 8.0f);
}

TEST(SdlPainterScale, FontSizeIsInDesignPixelsWhateverTheWindow) {
    // Builds its own target for each window size, which is why this test does without the fixture.
    // Find answers in design pixels, so the heights can be compared directly.
    const auto inkHeight = [](int width, int height) {
        SoftwareTarget target(width, height);
        target.Paint({Text({40.0f, 100.0f, 640.0f, 200.0f}, {{"开始游戏", white}}, 64.0f)});
        return target.Find({0.0f, 0.0f, 720.0f, 1280.0f}, testing_support::Lit).Height();
    };
    const float full = inkHeight(720, 1280);
    const float small = inkHeight(360, 640);
    // Without this, two windows with no text at all would pass as equal.
    EXPECT_GT(full, 40.0f);
    EXPECT_NEAR(small, full, 4.0f); // the same in design pixels
}

// A label scaled down to nothing (a folded panel's) has a font size under a window pixel: it leaves no dot.
TEST_F(SdlPainterTest, TextSmallerThanAWindowPixelDrawsNothing) {
    // At the fixture's half scale, 0.4 comes to 0.2 of a window pixel; zero is the limit case.
    for (const float size : {0.0f, 0.4f}) {
        SCOPED_TRACE(size);
        target.Paint({Text({300.0f, 600.0f, 120.0f, 40.0f}, {{"去收购", white}}, size, HorizontalAlign::Center,
                           VerticalAlign::Middle)});
        EXPECT_EQ(target.Find({0.0f, 0.0f, 720.0f, 1280.0f}, testing_support::Lit).count, 0);
    }
}

TEST_F(SdlPainterTest, StaticTextIsRenderedOnceAndATintRendersNothingNew) {
    const auto frame = [](Color color) {
        return PrimitiveList{Text({40.0f, 100.0f, 640.0f, 200.0f}, {{"金币", color}, {"123", white}})};
    };
    target.Paint(frame(red));
    const auto rendered = target.Painter().Texts().RenderCount();
    // One rendering for each of the two runs. Colour is not part of what identifies a cached text,
    // so the green frame below reuses the same two.
    EXPECT_EQ(rendered, 2);
    target.Paint(frame(red));
    target.Paint(frame(green));
    EXPECT_EQ(target.Painter().Texts().RenderCount(), rendered);
}

TEST_F(SdlPainterTest, TextCacheKeepsTheMostRecentlyUsedTexts) {
    // Room for three texts. With the least recently used going first, a, b, c, d leaves b, c, d
    // after four renderings.
    TextCache cache(target.Renderer(), FindTextFont({}), 3);
    for (const char* text : {"a", "b", "c", "d"})
        cache.Find(text, 20);
    EXPECT_EQ(cache.Size(), 3u);
    EXPECT_EQ(cache.RenderCount(), 4);
    cache.Find("b", 20); // kept, and now the most recent
    cache.Find("d", 20);
    EXPECT_EQ(cache.RenderCount(), 4);
    // The order from oldest is now c, b, d. Adding a at 20 drops c, and a at 30 drops b, leaving d
    // and the two sizes of a. So d is still a hit, while c needs the seventh rendering.
    cache.Find("a", 20); // dropped as the oldest
    cache.Find("a", 30); // another size is another text
    EXPECT_EQ(cache.RenderCount(), 6);
    cache.Find("d", 20);
    EXPECT_EQ(cache.RenderCount(), 6);
    cache.Find("c", 20); // pushed out by the two new ones
    EXPECT_EQ(cache.RenderCount(), 7);
    EXPECT_EQ(cache.Size(), 3u);
}

TEST_F(SdlPainterTest, WithoutAFontTextIsSkippedAndSaysSo) {
    // Opened before the cache so the message is caught whether the constructor or a later call
    // writes it.
    LogCapture log;
    TextCache cache(target.Renderer(), std::nullopt);
    // A missing font is no error for the caller: it gets an entry without a texture and a line
    // height of zero.
    EXPECT_EQ(cache.Find("开始", 20).texture, nullptr);
    EXPECT_EQ(cache.LineHeight(20), 0);
    EXPECT_TRUE(log.Contains("fonts.cjk"));
}

TEST_F(SdlPainterTest, ClipsCutPrimitivesAndAClipOffScreenDrawsNothing) {
    const FilledRect everywhere{{0.0f, 0.0f, 720.0f, 1280.0f}, green};
    target.Paint({Primitive(everywhere, DesignRect{0.0f, 0.0f, 720.0f, 640.0f})});
    EXPECT_TRUE(IsGreen(target.At(360.0f, 320.0f)));
    EXPECT_TRUE(Near(target.At(360.0f, 960.0f), black, 0));

    // This clip ends exactly where the design area begins, so nothing of it remains. An empty clip
    // has to mean that nothing is drawn, not that clipping is off, which would turn the probe
    // green.
    target.Paint({Primitive(everywhere, DesignRect{-500.0f, 0.0f, 500.0f, 100.0f})});
    EXPECT_TRUE(Near(target.At(360.0f, 320.0f), black, 0));
}

TEST_F(SdlPainterTest, TrianglesAreDrawnAsGiven) {
    TriangleMesh mesh;
    mesh.vertices = {{100.0f, 100.0f, green}, {500.0f, 100.0f, green}, {100.0f, 500.0f, green}};
    mesh.indices = {0, 1, 2, 0, 1, 7}; // the second names a missing corner and is left out
    target.Paint({mesh});
    EXPECT_TRUE(IsGreen(target.At(150.0f, 150.0f)));
    // Inside the triangle's bounding box but beyond its slanted side, where x + y = 600; a filled
    // box would show green here.
    EXPECT_TRUE(Near(target.At(450.0f, 450.0f), black, 0));
}

TEST_F(SdlPainterTest, InMemoryPicturesStandUprightAndFollowTheirChanges) {
    auto pixels = std::make_shared<Texture2D>(4, 4, red); // rows from the bottom
    // Rows 2 and 3 become blue. As row 0 is the bottom one, blue must appear in the upper half of
    // the quad, at y = 150, and red at y = 450.
    for (int x = 0; x < 4; ++x) {
        for (int y = 2; y < 4; ++y)
            pixels->SetPixel(x, y, {0.0f, 0.0f, 1.0f, 1.0f});
    }
    pixels->Apply();
    const PrimitiveList frame{PixelQuad{{100.0f, 100.0f, 400.0f, 400.0f}, pixels, white}};
    target.Paint(frame);
    EXPECT_TRUE(Near(target.At(300.0f, 150.0f), {0, 0, 255}, 10));
    EXPECT_TRUE(Near(target.At(300.0f, 450.0f), {255, 0, 0}, 10));

    // The frame shares ownership of the texture, so painting the same list again must show the new
    // pixels. The size check then confirms that the existing entry was refreshed rather than a
    // second one added.
    pixels->Fill(green);
    pixels->Apply();
    target.Paint(frame);
    EXPECT_TRUE(IsGreen(target.At(300.0f, 150.0f)));
    EXPECT_EQ(target.Painter().PixelTextures().Size(), 1u);

    target.Paint({}); // no longer shown: its texture goes
    EXPECT_EQ(target.Painter().PixelTextures().Size(), 0u);
}

TEST_F(SdlPainterTest, GreyAndSilhouetteLooksRecolourThePicture) {
    testing_support::TempFolder folder;
    const std::string file = WriteTwoColourPicture(folder / "two.png").string();
    PictureQuad gray{{100.0f, 100.0f, 400.0f, 200.0f}, file, "two", white};
    gray.look = TextureLook::Gray;
    PictureQuad shape{{100.0f, 500.0f, 400.0f, 200.0f}, file, "two", green};
    shape.look = TextureLook::Silhouette;
    PictureQuad own{{100.0f, 900.0f, 400.0f, 200.0f}, file, "two", white};
    // All three share one file within one frame, with the plain picture last, so a look that
    // altered the shared image would show there.
    target.Paint({gray, shape, own});
    // Grey is weighted by brightness, with about 0.30 for red and 0.11 for blue: 255 * 0.30 is
    // near 77 and 255 * 0.11 near 28.
    EXPECT_TRUE(Near(target.At(150.0f, 200.0f), {77, 77, 77}, 3)) << "red's lightness";
    EXPECT_TRUE(Near(target.At(450.0f, 200.0f), {28, 28, 28}, 3)) << "blue's";
    // A silhouette keeps only the picture's shape and takes the tint as its colour. Plain
    // multiplying would turn both red and blue black under a green tint.
    EXPECT_TRUE(IsGreen(target.At(150.0f, 600.0f)));
    EXPECT_TRUE(IsGreen(target.At(450.0f, 600.0f)));
    EXPECT_TRUE(Near(target.At(150.0f, 1000.0f), {255, 0, 0})) << "the picture itself is untouched";
}

TEST_F(SdlPainterTest, GlyphMeshesShowEachCellsGlyphInItsVerticesColours) {
    // Two cells side by side, 100 design pixels each, one line of a 64-pixel font high.
    GlyphMesh mesh;
    mesh.glyphs = U"金金";
    mesh.fontSize = 64.0f;
    const float top = 300.0f, bottom = 300.0f + 64.0f * 1.3f;
    for (int cell = 0; cell < 2; ++cell) {
        // The whole part of the horizontal texture coordinate picks the glyph: cell 0 runs from 0
        // to 1, cell 1 from 1 to 2. The vertical one goes from 0 at the top to 1 at the bottom.
        const float left = 100.0f + 100.0f * static_cast<float>(cell), k = static_cast<float>(cell);
        const Color color = cell == 0 ? red : green;
        // Taken before the four corners are added, so the indices point at this cell's own: 0, 1,
        // 2, 2, 3, 0 for the first and 4, 5, 6, 6, 7, 4 for the second.
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        mesh.vertices.push_back({left, bottom, color, k, 1.0f});
        mesh.vertices.push_back({left, top, color, k, 0.0f});
        mesh.vertices.push_back({left + 100.0f, top, color, k + 1.0f, 0.0f});
        mesh.vertices.push_back({left + 100.0f, bottom, color, k + 1.0f, 1.0f});
        for (std::uint32_t corner : {0u, 1u, 2u, 2u, 3u, 0u})
            mesh.indices.push_back(first + corner);
    }
    target.Paint({mesh});
    const Ink left = target.Find({100.0f, top, 100.0f, bottom - top}, IsRed);
    const Ink right = target.Find({200.0f, top, 100.0f, bottom - top}, IsGreen);
    EXPECT_GT(left.count, 100) << "the glyph's strokes, in red";
    EXPECT_GT(right.count, 100);
    EXPECT_NEAR(left.Width(), right.Width(), 4.0f) << "the same glyph in each cell";
    // The first cell's colour must not spill into its neighbour.
    EXPECT_EQ(target.Find({200.0f, top, 100.0f, bottom - top}, IsRed).count, 0);
}
