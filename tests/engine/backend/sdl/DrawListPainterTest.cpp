/*
 * Checks how draw items, which live in a screen space with y pointing up, become paint primitives
 * in 720 x 1280 design pixels with y pointing down. Most tests build one DrawItem, turn it into
 * primitives with Convert and take the single expected shape out with Only, so they compare
 * numbers and need no window. The order of the list is the order of painting, which the shadow
 * test relies on. The last test goes the whole way: it runs a world for a frame, paints it into a
 * software target and reads the pixels back.
 */
#include "engine/backend/sdl/DrawListPainter.h"
#include "engine/render2d/SpriteAtlas.h"
#include "engine/time/LocalDateTime.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Text.h"
#include "tests/engine/backend/sdl/SoftwareTarget.h"
#include "tests/engine/ui/UiTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The conversion tests compare this folder only as the front part of a picture's path.
const std::filesystem::path root = "/game/resources";

// Spans y 200..240 upwards, so in design pixels its top is 1280 - 240 = 1040 and its bottom 1080.
// With no sprite name it converts to a FilledRect, with one to a PictureQuad unless a fill, a
// border or a mesh asks for triangles.
DrawItem ImageItem(std::string sprite = "") {
    DrawItem item;
    item.kind = DrawKind::Image;
    item.rect = {100.0f, 200.0f, 50.0f, 40.0f}; // lower left at (100, 200), y up
    item.sprite = std::move(sprite);
    return item;
}

class DrawListPainterTest : public testing::Test {
protected:
    // Each sprite stands for one path through the conversion: logo has a picture, btn_green and
    // white have none and become placeholders, and panel has both a picture and a border to slice
    // by.
    DrawListPainterTest() {
        atlas.Add(Sprite{"logo", {128, 64}, {0.2f, 0.4f, 0.6f, 1.0f}, "atlas/pictures/logo.png"});
        atlas.Add(Sprite{"btn_green", {220, 80}, {0.36f, 0.72f, 0.36f, 1.0f}, ""});
        atlas.Add(Sprite{"white", {4, 4}, {1.0f, 1.0f, 1.0f, 1.0f}, ""});
        Sprite panel{"panel", {100, 60}, {0.5f, 0.5f, 0.5f, 1.0f}, "atlas/pictures/panel.png"};
        panel.border = {20, 10, 20, 10};
        atlas.Add(panel);
    }

    // Starts from an empty list, so the sizes the tests check count this conversion alone.
    PrimitiveList Convert(std::vector<DrawItem> items) {
        PrimitiveList primitives;
        AddDrawItems(items, atlas, root, primitives);
        return primitives;
    }

    // A copy: the list is often a temporary.
    template <class T> T Only(const PrimitiveList& primitives) {
        // These are EXPECTs because gtest's ASSERT macros return without a value and cannot be
        // used here. A wrong count or shape type is reported, and the caller goes on with a
        // default T instead of reading through a null pointer.
        EXPECT_EQ(primitives.size(), 1u);
        const T* shape = primitives.empty() ? nullptr : std::get_if<T>(&primitives[0].shape);
        EXPECT_NE(shape, nullptr);
        return shape ? *shape : T{};
    }

    SpriteAtlas atlas;
};

// Compares the four fields one by one, so a failure names the side that is off.
void ExpectRect(const DesignRect& rect, DesignRect expected) {
    EXPECT_FLOAT_EQ(rect.x, expected.x);
    EXPECT_FLOAT_EQ(rect.y, expected.y);
    EXPECT_FLOAT_EQ(rect.width, expected.width);
    EXPECT_FLOAT_EQ(rect.height, expected.height);
}

} // namespace

// The upper edge 200 + 40 = 240 becomes the top, 1280 - 240 = 1040. Flipping the y axis also flips
// the sense of rotation, so 30 turns into -30. Alpha is the product 0.8 * 0.5 = 0.4, and the clip
// 0..300 from the bottom becomes 980..1280 from the top.
TEST_F(DrawListPainterTest, ScreenSpaceTurnsIntoDesignPixelsFromTheTop) {
    DrawItem item = ImageItem();
    item.rotation = 30.0f;
    item.color = {1.0f, 0.5f, 0.0f, 0.8f};
    item.alpha = 0.5f;
    item.clip = Rect{0.0f, 0.0f, 720.0f, 300.0f};
    const PrimitiveList primitives = Convert({item});
    // Only returns by value; binding the result to a const reference keeps that temporary alive to
    // the end of the scope.
    const auto& box = Only<FilledRect>(primitives);
    ExpectRect(box.rect, {100.0f, 1280.0f - 240.0f, 50.0f, 40.0f});
    EXPECT_FLOAT_EQ(box.rotation, -30.0f); // counter-clockwise as seen
    EXPECT_FLOAT_EQ(box.color.a, 0.4f);
    // Fatal, since the next line dereferences the optional.
    ASSERT_TRUE(primitives[0].clip);
    ExpectRect(*primitives[0].clip, {0.0f, 980.0f, 720.0f, 300.0f});
}

TEST_F(DrawListPainterTest, SpritesShowTheirPictureOrANamedPlaceholderInTheirColour) {
    DrawItem mirrored = ImageItem("logo");
    mirrored.flipX = true;
    const auto& picture = Only<PictureQuad>(Convert({mirrored}));
    EXPECT_EQ(picture.file, (root / "atlas/pictures/logo.png").string());
    // Mirroring is carried by u running from 1 to 0, while v still starts at the picture's top.
    EXPECT_FLOAT_EQ(picture.part.u0, 1.0f);
    EXPECT_FLOAT_EQ(picture.part.u1, 0.0f);
    EXPECT_FLOAT_EQ(picture.part.v0, 0.0f);

    // This sprite is in the atlas but names no file, so the quad carries the sprite's name and its
    // atlas colour instead.
    const auto& button = Only<PictureQuad>(Convert({ImageItem("btn_green")}));
    EXPECT_TRUE(button.file.empty());
    EXPECT_EQ(button.spriteName, "btn_green");
    EXPECT_FLOAT_EQ(button.placeholderColor.g, 0.72f);
    EXPECT_TRUE(button.labelled);

    // Also without a file, yet no name is written over it.
    EXPECT_FALSE(Only<PictureQuad>(Convert({ImageItem("white")})).labelled);

    // A name the atlas does not know still gives a quad, so the gap shows on screen rather than
    // vanishing.
    const auto& unknown = Only<PictureQuad>(Convert({ImageItem("not_in_atlas")}));
    EXPECT_TRUE(unknown.file.empty());
    EXPECT_TRUE(unknown.labelled);
}

// A quarter of the width is 50 * 0.25 = 12.5, so filling from the right starts at 150 - 12.5 =
// 137.5 with u 0.75..1. Vertically, origin 0 is the bottom: 10 of the 40 pixels, from 1070,
// showing v 0.75..1. Rect and picture part must shrink together, or the picture would be squeezed
// instead of cut.
TEST_F(DrawListPainterTest, FilledImagesShowTheirAmountFromTheirOrigin) {
    struct Case {
        FillMethod method;
        int origin;
        DesignRect rect;
        // In the order u0, v0, u1, v1.
        PicturePart part;
    };
    // The item spans design x 100..150, y 1040..1080.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, {100.0f, 1040.0f, 12.5f, 40.0f}, {0.0f, 0.0f, 0.25f, 1.0f}},
        {FillMethod::Horizontal, 1, {137.5f, 1040.0f, 12.5f, 40.0f}, {0.75f, 0.0f, 1.0f, 1.0f}},
        {FillMethod::Vertical, 0, {100.0f, 1070.0f, 50.0f, 10.0f}, {0.0f, 0.75f, 1.0f, 1.0f}},
        {FillMethod::Vertical, 1, {100.0f, 1040.0f, 50.0f, 10.0f}, {0.0f, 0.0f, 1.0f, 0.25f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << " from " << c.origin);
        DrawItem item = ImageItem("logo");
        item.imageType = ImageType::Filled;
        item.fillMethod = c.method;
        item.fillOrigin = c.origin;
        item.fillAmount = 0.25f;
        const auto& quad = Only<PictureQuad>(Convert({item}));
        ExpectRect(quad.rect, c.rect);
        EXPECT_FLOAT_EQ(quad.part.u0, c.part.u0);
        EXPECT_FLOAT_EQ(quad.part.v0, c.part.v0);
        EXPECT_FLOAT_EQ(quad.part.u1, c.part.u1);
        EXPECT_FLOAT_EQ(quad.part.v1, c.part.v1);
    }
}

// A quarter turn clockwise from the bottom covers the lower-left quarter of the item, so no vertex
// may lie right of the centre or above it.
TEST_F(DrawListPainterTest, ARadialFillIsAFanTurningClockwiseFromItsOrigin) {
    DrawItem item = ImageItem("btn_green");
    item.imageType = ImageType::Filled;
    item.fillMethod = FillMethod::Radial360;
    item.fillAmount = 0.25f; // from the bottom round to the left
    const auto& fan = Only<TriangleMesh>(Convert({item}));
    // Even the plainest fan over that quarter needs four vertices: the centre, the middle of the
    // bottom edge, the corner and the middle of the left edge.
    ASSERT_GT(fan.vertices.size(), 3u);
    // The middle of 100..150 and of 1040..1080.
    const float cx = 125.0f, cy = 1060.0f;
    for (const MeshVertex& vertex : fan.vertices) {
        // The slack of a thousandth of a pixel leaves room for rounding on the dividing lines.
        EXPECT_LE(vertex.x, cx + 1e-3f);
        EXPECT_GE(vertex.y, cy - 1e-3f);
        EXPECT_FLOAT_EQ(vertex.color.g, 0.72f); // the placeholder's colour
    }
    // Indices come in threes, one triangle each.
    EXPECT_EQ(fan.indices.size() % 3, 0u);
}

// One anchor value splits into a horizontal and a vertical alignment, and the item's alpha is
// multiplied into that of the run.
TEST_F(DrawListPainterTest, TextsRawImagesAndMeshesKeepWhatTheyDraw) {
    DrawItem text;
    text.kind = DrawKind::Text;
    text.rect = {0.0f, 0.0f, 720.0f, 100.0f};
    text.runs = {{"开始", {1.0f, 0.0f, 0.0f, 1.0f}}};
    text.fontSize = 32.0f;
    text.alignment = TextAnchor::LowerRight;
    text.alpha = 0.5f;
    const auto& block = Only<TextBlock>(Convert({text}));
    EXPECT_EQ(block.horizontal, HorizontalAlign::Right);
    EXPECT_EQ(block.vertical, VerticalAlign::Bottom);
    EXPECT_FLOAT_EQ(block.fontSize, 32.0f);
    ASSERT_EQ(block.runs.size(), 1u);
    EXPECT_FLOAT_EQ(block.runs[0].color.a, 0.5f);

    DrawItem raw = ImageItem();
    raw.kind = DrawKind::RawImage;
    raw.texture = std::make_shared<const Texture2D>(2, 2);
    // Compares pointers: the quad shares the item's texture and makes no copy of its pixels.
    EXPECT_EQ(Only<PixelQuad>(Convert({raw})).pixels, raw.texture);

    // With a mesh the vertices decide the place, not the item's rect: y 40 becomes 1280 - 40 =
    // 1240 although the rect starts at 200. The v coordinate is turned over as well, so 1 at the
    // top becomes 0.
    DrawItem hooked = ImageItem("logo");
    hooked.hasMesh = true;
    hooked.vertices = {{{10.0f, 20.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {0.0f, 0.0f}},
                       {{30.0f, 20.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 0.0f}},
                       {{30.0f, 40.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f}}};
    hooked.indices = {0, 1, 2};
    const auto& mesh = Only<TriangleMesh>(Convert({hooked}));
    ASSERT_EQ(mesh.vertices.size(), 3u);
    EXPECT_FLOAT_EQ(mesh.vertices[2].y, 1240.0f);
    EXPECT_FLOAT_EQ(mesh.vertices[2].v, 0.0f); // the picture's top
    EXPECT_EQ(mesh.file, (root / "atlas/pictures/logo.png").string());
}

// Corners take the border's size times the item's scale, whatever the size of the item. When two
// borders do not fit, they share the side: 20 + 20 is more than a width of 30, so each gets 15,
// while the height of 120 still has room for 10 and 10.
TEST_F(DrawListPainterTest, SlicedPicturesKeepTheirCornersAtTheItemsScale) {
    struct Case {
        const char* why;
        DesignRect rect; // screen space, y up
        float scale;
        float cornerWidth, cornerHeight;
    };
    const Case cases[] = {
        {"a wide panel keeps 20 × 10 corners", {100.0f, 200.0f, 300.0f, 120.0f}, 1.0f, 20.0f, 10.0f},
        {"drawn twice as big, the corners double", {100.0f, 200.0f, 300.0f, 120.0f}, 2.0f, 40.0f, 20.0f},
        {"narrower than its borders, they share it", {100.0f, 200.0f, 30.0f, 120.0f}, 1.0f, 15.0f, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        DrawItem item = ImageItem("panel");
        item.rect = {c.rect.x, c.rect.y, c.rect.width, c.rect.height};
        item.scale = c.scale;
        item.imageType = ImageType::Sliced;
        const auto mesh = Only<TriangleMesh>(Convert({item}));
        EXPECT_EQ(mesh.file, (root / "atlas/pictures/panel.png").string());
        // The first piece is the lower-left corner: lower-left, upper-left, upper-right, lower-right.
        ASSERT_GE(mesh.vertices.size(), 4u);
        // The lower edge in design pixels, 1280 - 200 = 1080; the corner reaches up from it,
        // towards smaller y.
        const float bottom = 1280.0f - c.rect.y;
        EXPECT_FLOAT_EQ(mesh.vertices[0].x, c.rect.x);
        EXPECT_FLOAT_EQ(mesh.vertices[0].y, bottom);
        EXPECT_FLOAT_EQ(mesh.vertices[2].x, c.rect.x + c.cornerWidth);
        EXPECT_FLOAT_EQ(mesh.vertices[2].y, bottom - c.cornerHeight);
        // The part taken from the picture stays the same 20 x 10 pixels in each case, even where
        // the corner is drawn doubled or squeezed to 15.
        EXPECT_FLOAT_EQ(mesh.vertices[2].u, 0.2f) << "20 of the picture's 100 pixels";
        EXPECT_FLOAT_EQ(mesh.vertices[2].v, 1.0f - 10.0f / 60.0f);
        // Each piece has four vertices of its own and two triangles, so nine pieces would be 36
        // vertices and 54 indices. The ratio is checked rather than the count, as the narrow case
        // leaves its middle column no width.
        EXPECT_EQ(mesh.indices.size(), mesh.vertices.size() / 4 * 6);
    }

    // Asking for slicing is not enough: a sprite with no border stays a single quad.
    DrawItem unbordered = ImageItem("logo");
    unbordered.imageType = ImageType::Sliced;
    EXPECT_FLOAT_EQ(Only<PictureQuad>(Convert({unbordered})).rect.width, 50.0f) << "no border: stretched whole";
}

// The tint becomes its weighted brightness, 0.3 * 1 + 0.59 * 0.5 + 0 = 0.595, in red and blue
// alike. The picture's own pixels are left to the Gray look.
TEST_F(DrawListPainterTest, GreyItemsAreDesaturatedNotDimmed) {
    DrawItem picture = ImageItem("logo");
    picture.gray = true;
    picture.color = {1.0f, 0.5f, 0.0f, 1.0f};
    const auto quad = Only<PictureQuad>(Convert({picture}));
    EXPECT_EQ(quad.look, TextureLook::Gray);
    EXPECT_FLOAT_EQ(quad.color.r, 0.3f + 0.59f * 0.5f);
    EXPECT_FLOAT_EQ(quad.color.b, quad.color.r);

    // A plain box has no texture to desaturate, so its colour alone must carry the grey: pure
    // green gives 0.59.
    DrawItem box = ImageItem();
    box.gray = true;
    box.color = {0.0f, 1.0f, 0.0f, 1.0f};
    EXPECT_FLOAT_EQ(Only<FilledRect>(Convert({box})).color.r, 0.59f);
}

// Two shadows, the item and the overlay make four primitives, back to front. An offset of -2 in
// the y-up space moves a shadow down, to 1042.
TEST_F(DrawListPainterTest, ShadowsAreShapesBehindAndAnOverlayIsOneOnTop) {
    DrawItem item = ImageItem("logo");
    item.alpha = 0.5f;
    item.shadows = {{{2.0f, -2.0f}, {0.0f, 0.0f, 0.0f, 1.0f}}, {{-2.0f, 2.0f}, {0.0f, 0.0f, 1.0f, 0.8f}}};
    item.overlayColor = {1.0f, 1.0f, 1.0f, 1.0f};
    item.overlayStrength = 0.25f;
    const PrimitiveList primitives = Convert({item});
    ASSERT_EQ(primitives.size(), 4u);
    const auto& first = std::get<PictureQuad>(primitives[0].shape);
    EXPECT_EQ(first.look, TextureLook::Silhouette);
    EXPECT_FLOAT_EQ(first.rect.x, 102.0f);
    EXPECT_FLOAT_EQ(first.rect.y, 1280.0f - 240.0f + 2.0f) << "down on screen";
    EXPECT_FLOAT_EQ(first.color.a, 0.5f);
    const auto& second = std::get<PictureQuad>(primitives[1].shape);
    EXPECT_FLOAT_EQ(second.color.b, 1.0f);
    // The shadow's alpha times the item's: 0.8 * 0.5.
    EXPECT_FLOAT_EQ(second.color.a, 0.4f);
    EXPECT_EQ(std::get<PictureQuad>(primitives[2].shape).look, TextureLook::Own);
    const auto& overlay = std::get<PictureQuad>(primitives[3].shape);
    EXPECT_EQ(overlay.look, TextureLook::Silhouette);
    // Overlay alpha 1, strength 0.25 and item alpha 0.5 multiplied together.
    EXPECT_FLOAT_EQ(overlay.color.a, 0.125f);
    EXPECT_FLOAT_EQ(overlay.rect.x, 100.0f);

    // A text's shadow repeats its runs in the shadow's colour, and a half-clear run casts a
    // half-clear shadow.
    DrawItem text;
    text.kind = DrawKind::Text;
    text.runs = {{"金币", {1.0f, 0.8f, 0.0f, 0.5f}}};
    text.shadows = {{{1.0f, 1.0f}, {0.2f, 0.1f, 0.0f, 1.0f}}};
    const PrimitiveList outlined = Convert({text});
    ASSERT_EQ(outlined.size(), 2u);
    const auto& copy = std::get<TextBlock>(outlined[0].shape).runs.at(0);
    EXPECT_EQ(copy.text, "金币");
    EXPECT_FLOAT_EQ(copy.color.r, 0.2f);
    EXPECT_FLOAT_EQ(copy.color.a, 0.5f) << "the run's own alpha";
}

// The four vertices of a glyph's cell run lower-left, upper-left, upper-right, lower-right. Their
// colours survive the conversion, with the item's alpha multiplied in, and y and v are both turned
// over.
TEST_F(DrawListPainterTest, MeshedTextsPaintTheirGlyphsAndAnEmptyMeshNothing) {
    DrawItem text;
    text.kind = DrawKind::Text;
    text.hasMesh = true;
    text.fontSize = 30.0f;
    // One glyph for the one cell of four vertices below.
    text.glyphs.push_back(U'金');
    text.alpha = 0.5f;
    const Color top{1.0f, 0.0f, 0.0f, 1.0f}, bottom{0.0f, 0.0f, 1.0f, 1.0f};
    text.vertices = {{{10.0f, 10.0f}, bottom, {0.0f, 0.0f}},
                     {{10.0f, 40.0f}, top, {0.0f, 1.0f}},
                     {{40.0f, 40.0f}, top, {1.0f, 1.0f}},
                     {{40.0f, 10.0f}, bottom, {1.0f, 0.0f}}};
    text.indices = {0, 1, 2, 2, 3, 0};
    const auto glyphs = Only<GlyphMesh>(Convert({text}));
    EXPECT_EQ(glyphs.glyphs, U"金");
    EXPECT_FLOAT_EQ(glyphs.fontSize, 30.0f);
    ASSERT_EQ(glyphs.vertices.size(), 4u);
    EXPECT_FLOAT_EQ(glyphs.vertices[1].y, 1240.0f);
    EXPECT_FLOAT_EQ(glyphs.vertices[1].v, 0.0f) << "the cell's top";
    EXPECT_FLOAT_EQ(glyphs.vertices[1].color.r, 1.0f);
    EXPECT_FLOAT_EQ(glyphs.vertices[1].color.a, 0.5f);
    EXPECT_FLOAT_EQ(glyphs.vertices[0].color.b, 1.0f);

    // The mesh flag with no vertices must not fall back to painting the item's rect.
    DrawItem line = ImageItem();
    line.hasMesh = true; // a polyline with fewer than two points
    EXPECT_TRUE(Convert({line}).empty());
}

// Positions count from the canvas centre with y up, so the panel is centred at design y 640 - 400
// = 240 and the label at 640 + 400 = 1040.
TEST(DrawListPainterScene, AnInterfaceImageAndTextLandWhereTheCanvasPutsThem) {
    // As large as the design area, so design pixels and target pixels are the same.
    testing_support::SoftwareTarget target(720, 1280);
    ASSERT_TRUE(target.Ready());
    ManualWallClock clock(*LocalDateTime::Parse("2024/03/15 09:30:00"));
    World world(clock);
    GameObject& canvas = uitest::MakeCanvas(world, "Canvas").GetGameObject();
    uitest::MakeImage(world, canvas, "panel", {0.0f, 400.0f}, {200.0f, 100.0f}).SetColor({0.0f, 0.0f, 1.0f, 1.0f});
    auto& label = uitest::MakeRect(world, canvas, "label", {0.0f, -400.0f}, {600.0f, 100.0f})
                      .GetGameObject()
                      .AddComponent<Text>();
    label.SetText("<color=#ff0000>开始</color>游戏");
    label.SetFontSize(48);
    label.SetAlignment(TextAnchor::MiddleCenter);
    world.Frame(1.0 / 60.0);

    PrimitiveList primitives;
    DrawListFramePainter(root)(world, primitives);
    target.Paint(primitives);

    // 400 above the centre in screen space is 240 from the top.
    EXPECT_TRUE(testing_support::Near(target.At(360.0f, 240.0f), {0, 0, 255}));
    // At y 980, between the panel's end at 290 and the label's rect from 990, nothing may be
    // painted.
    EXPECT_TRUE(testing_support::Near(target.At(360.0f, 1040.0f - 60.0f), {0, 0, 0}, 0));
    const auto isRed = [](testing_support::Rgb p) { return p.r > 150 && p.g < 80; };
    // The searched band 960..1120 holds the label's rect 990..1090 with room to spare. Four
    // full-width glyphs of 48 centred on 360 span 264..456, so the red pair ends at 360.
    const testing_support::Ink red = target.Find({0.0f, 960.0f, 720.0f, 160.0f}, isRed);
    EXPECT_GT(red.count, 50);
    EXPECT_LT(red.right, 360.0f); // the first of two coloured halves, centred
}
