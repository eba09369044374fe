/*
 * Turns each primitive of a frame into coloured or textured triangles in window pixels and hands
 * them to SDL_RenderGeometry. Paint clears the target, then sets the clip for each primitive and
 * dispatches on its shape to a Draw overload. The overloads fill a Mesh, mostly through AddQuad
 * and a Placement that rotates and letterboxes the points, and end in Submit. Textures come from
 * the picture, look, pixel and text caches. The renderer's clip is shared state: a Draw relies on
 * Paint having set it for its own primitive.
 */
#include "engine/backend/sdl/SdlPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

namespace engine {

namespace {

// A quarter circle is 8 steps of 11.25 degrees, which makes 9 points a corner and 36 for a whole
// outline.
constexpr int cornerSegments = 8;

// Clamping comes first so that the cast stays in range: 1.2 gives 255, -0.1 gives 0 and 0.5 rounds
// from 127.5 to 128.
std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(Color color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

// Design-space points turned about a centre, then into window pixels.
class Placement {
public:
    // Snapping is dropped for a turned rect, because rounding its corners one by one would bend
    // its edges.
    Placement(const DesignRect& around, float degrees, const Letterbox& letterbox, bool snap = false)
        : centre{around.x + around.width / 2.0f, around.y + around.height / 2.0f},
          cosine(std::cos(degrees * std::numbers::pi_v<float> / 180.0f)),
          sine(std::sin(degrees * std::numbers::pi_v<float> / 180.0f)), letterbox(letterbox),
          snap(snap && degrees == 0.0f) {}

    // The turn happens in design space, before the letterbox. As y runs down, a positive angle
    // turns clockwise: at 90 degrees a point 10 to the right of the centre lands 10 below it.
    SDL_FPoint Map(float x, float y) const {
        const float dx = x - centre.x;
        const float dy = y - centre.y;
        const WindowPoint at =
            letterbox.ToWindow({centre.x + dx * cosine - dy * sine, centre.y + dx * sine + dy * cosine});
        // Text is rendered at window size, so corners on whole pixels keep linear filtering from
        // blurring it.
        if (snap) return {std::round(at.x), std::round(at.y)};
        return {at.x, at.y};
    }

private:
    ScreenPoint centre;
    float cosine;
    float sine;
    // Held by reference, so a Placement must not outlive its letterbox; each one here lives within
    // a single Draw.
    const Letterbox& letterbox;
    bool snap;
};

// Appends two triangles that share the diagonal from the top left to the bottom right. Indices
// count on from the vertices already there, so one mesh can hold several quads: a second one adds
// 4, 5, 6, 4, 6, 7. The placement may be centred on another rect than this one, which lets the
// sides of an outline turn as one.
template <class Mesh>
void AddQuad(Mesh& mesh, const Placement& place, const DesignRect& rect, SDL_Color color, PicturePart part = {}) {
    const int first = static_cast<int>(mesh.vertices.size());
    const float right = rect.x + rect.width;
    const float bottom = rect.y + rect.height;
    mesh.vertices.push_back({place.Map(rect.x, rect.y), color, {part.u0, part.v0}});
    mesh.vertices.push_back({place.Map(right, rect.y), color, {part.u1, part.v0}});
    mesh.vertices.push_back({place.Map(right, bottom), color, {part.u1, part.v1}});
    mesh.vertices.push_back({place.Map(rect.x, bottom), color, {part.u0, part.v1}});
    for (int corner : {0, 1, 2, 0, 2, 3})
        mesh.indices.push_back(first + corner);
}

// A fan from the centre over the outline, each corner an arc.
template <class Mesh>
void AddRoundedRect(Mesh& mesh, const Placement& place, const DesignRect& rect, float radius, SDL_Color color) {
    // A larger radius would make the arcs overlap: a 100 by 20 rect asked for 30 gets 10, and its
    // short sides become half circles.
    radius = std::min({radius, rect.width / 2.0f, rect.height / 2.0f});
    const int centre = static_cast<int>(mesh.vertices.size());
    mesh.vertices.push_back({place.Map(rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f), color, {}});
    struct Corner {
        float x, y, startDegrees;
    };
    // Arc centres, clockwise from the top right. With y down, 270 degrees points up, so the first
    // arc runs from the top edge to the right edge. Each arc ends on the straight side where the
    // next begins, so the points in this order already form the whole outline.
    const Corner corners[] = {
        {rect.x + rect.width - radius, rect.y + radius, 270.0f},
        {rect.x + rect.width - radius, rect.y + rect.height - radius, 0.0f},
        {rect.x + radius, rect.y + rect.height - radius, 90.0f},
        {rect.x + radius, rect.y + radius, 180.0f},
    };
    for (const Corner& corner : corners) {
        // Both ends of the quarter turn are included: the first corner stops at 360 degrees, the
        // direction in which the second starts at 0.
        for (int step = 0; step <= cornerSegments; ++step) {
            const float angle =
                (corner.startDegrees + 90.0f * step / cornerSegments) * std::numbers::pi_v<float> / 180.0f;
            mesh.vertices.push_back(
                {place.Map(corner.x + radius * std::cos(angle), corner.y + radius * std::sin(angle)), color, {}});
        }
    }
    // Counted from this shape's own centre vertex, so whatever the mesh held before does not
    // matter.
    const int outline = static_cast<int>(mesh.vertices.size()) - centre - 1;
    for (int i = 0; i < outline; ++i) {
        mesh.indices.push_back(centre);
        mesh.indices.push_back(centre + 1 + i);
        // The modulo closes the fan: the last triangle joins outline point 35 back to point 0.
        mesh.indices.push_back(centre + 1 + (i + 1) % outline);
    }
}

Color Times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Dark text on a light box, light text on a dark one.
Color LabelColor(Color box) {
    // Green weighs most and blue least: a pure green box has 0.59 and gets dark text, a pure red
    // one has 0.3 and gets light text.
    const float light = 0.3f * box.r + 0.59f * box.g + 0.11f * box.b;
    return light > 0.5f ? Color{0.1f, 0.1f, 0.1f, box.a} : Color{0.95f, 0.95f, 0.95f, box.a};
}

// Whether nothing of the rect, turned any way about its centre, reaches the design screen.
bool OffScreen(const DesignRect& rect) {
    // Half the diagonal is the farthest a corner gets from the centre at any angle. A 60 by 80
    // rect reaches 50, so it counts as off screen once its centre is left of -50. A rect just out
    // of sight may still be drawn, but one that shows is not dropped.
    const float reach = std::hypot(rect.width, rect.height) / 2.0f;
    const float x = rect.x + rect.width / 2.0f, y = rect.y + rect.height / 2.0f;
    return x + reach < 0.0f || y + reach < 0.0f || x - reach > designWidth || y - reach > designHeight;
}

// The part of one text run that falls on one line, in that run's colour.
struct Segment {
    TextTexture text;
    Color color;
};

} // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, std::optional<std::filesystem::path> fontFile)
    : renderer(renderer), pictures(renderer), looks(renderer), pixelTextures(renderer),
      texts(renderer, std::move(fontFile)) {
    // SDL reads this hint when a texture is created, so it has to be in place before Paint starts
    // filling the caches.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

// Draws one whole frame in list order, so later primitives cover earlier ones.
void SdlPainter::Paint(const PrimitiveList& primitives, const Letterbox& letterbox) {
    // Set before the first picture lookup, because SVG pictures are drawn at this scale.
    pictures.SetWindowScale(letterbox.Scale());
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    // Triangles without a texture blend by the renderer's mode, textured ones by their texture's.
    // Without this a half-clear box would overwrite what lies under it.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (const Primitive& primitive : primitives) {
        // Set anew for each primitive, so one without a clip goes back to the whole design area
        // instead of keeping its predecessor's.
        if (!Clip(primitive.clip, letterbox)) continue;
        std::visit([&](const auto& shape) { Draw(shape, letterbox); }, primitive.shape);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    pixelTextures.Sweep();
}

// Intersects the clip with the letterbox area in window pixels: an area from 100 to 900 and a clip
// from 50 to 300 leave 100 to 300. The clip stays upright, whatever the rotation of the primitive.
bool SdlPainter::Clip(const std::optional<DesignRect>& clip, const Letterbox& letterbox) {
    const WindowArea area = letterbox.Area();
    float left = area.x, top = area.y, right = area.x + area.width, bottom = area.y + area.height;
    if (clip) {
        const WindowPoint from = letterbox.ToWindow({clip->x, clip->y});
        const WindowPoint to = letterbox.ToWindow({clip->x + clip->width, clip->y + clip->height});
        left = std::max(left, from.x);
        top = std::max(top, from.y);
        right = std::min(right, to.x);
        bottom = std::min(bottom, to.y);
    }
    const SDL_Rect window{static_cast<int>(std::round(left)), static_cast<int>(std::round(top)),
                          static_cast<int>(std::round(right - left)), static_cast<int>(std::round(bottom - top))};
    // Nothing of it is on screen (and some SDL versions take an empty clip for none).
    if (window.w <= 0 || window.h <= 0) return false;
    SDL_RenderSetClipRect(renderer, &window);
    return true;
}

// Draws the whole mesh in one call. Without a texture the triangles show their vertex colours
// alone. A mesh may be empty, for instance when all its triangles were dropped for bad indices.
void SdlPainter::Submit(Mesh& mesh, SDL_Texture* texture) {
    if (mesh.indices.empty()) return;
    SDL_RenderGeometry(renderer, texture, mesh.vertices.data(), static_cast<int>(mesh.vertices.size()),
                       mesh.indices.data(), static_cast<int>(mesh.indices.size()));
}

// The look is made from the cached texture, so the picture is looked up first. A null from the
// picture cache passes through the looks unchanged, and the caller sees one kind of failure.
SDL_Texture* SdlPainter::Picture(const std::string& file, TextureLook look, Vector2 atlasSize) {
    return file.empty() ? nullptr : looks.Find(pictures.Find(file, atlasSize), look);
}

void SdlPainter::Draw(const FilledRect& fill, const Letterbox& letterbox) {
    Mesh mesh;
    const Placement place(fill.rect, fill.rotation, letterbox);
    if (fill.cornerRadius > 0.0f)
        AddRoundedRect(mesh, place, fill.rect, fill.cornerRadius, ToSdl(fill.color));
    else
        AddQuad(mesh, place, fill.rect, ToSdl(fill.color));
    Submit(mesh);
}

void SdlPainter::Draw(const OutlinedRect& outline, const Letterbox& letterbox) {
    const DesignRect& r = outline.rect;
    // At half the shorter side the border already fills the rect; beyond that the left and right
    // sides would get a negative height.
    const float t = std::min({outline.thickness, r.width / 2.0f, r.height / 2.0f});
    // Top and bottom take the full width and the other two fit between them. With overlapping
    // corners a half-clear outline would be more opaque there. For a 100 by 40 rect and thickness
    // 5 the upright sides are 30 high and start 5 down.
    const DesignRect sides[] = {
        {r.x, r.y, r.width, t},
        {r.x, r.y + r.height - t, r.width, t},
        {r.x, r.y + t, t, r.height - 2 * t},
        {r.x + r.width - t, r.y + t, t, r.height - 2 * t},
    };
    Mesh mesh;
    // One placement serves all four sides; turned about their own centres they would come apart.
    const Placement place(r, outline.rotation, letterbox);
    for (const DesignRect& side : sides)
        AddQuad(mesh, place, side, ToSdl(outline.color));
    Submit(mesh);
}

void SdlPainter::Draw(const PictureQuad& picture, const Letterbox& letterbox) {
    if (OffScreen(picture.rect)) return; // nor is its picture loaded
    SDL_Texture* texture = Picture(picture.file, picture.look, picture.atlasSize);
    // Also reached when the picture names no file at all.
    if (!texture) {
        DrawPlaceholder(picture, letterbox);
        return;
    }
    Mesh mesh;
    AddQuad(mesh, Placement(picture.rect, picture.rotation, letterbox), picture.rect, ToSdl(picture.color),
            picture.part);
    Submit(mesh, texture);
}

void SdlPainter::Draw(const PixelQuad& picture, const Letterbox& letterbox) {
    if (!picture.pixels) return;
    SDL_Texture* texture = pixelTextures.Find(*picture.pixels);
    if (!texture) return;
    // The picture's rows run from the bottom up.
    const PicturePart& part = picture.part;
    Mesh mesh;
    // A full part with v from 0 to 1 becomes 1 to 0, so the top edge of the rect takes the last
    // row.
    AddQuad(mesh, Placement(picture.rect, picture.rotation, letterbox), picture.rect, ToSdl(picture.color),
            {part.u0, 1.0f - part.v0, part.u1, 1.0f - part.v1});
    Submit(mesh, texture);
}

// Vertices are copied one for one, so the incoming indices stay valid in the new mesh. Without a
// texture the triangles are still drawn, in their vertex colours and with no placeholder.
void SdlPainter::Draw(const TriangleMesh& triangles, const Letterbox& letterbox) {
    SDL_Texture* texture = Picture(triangles.file, triangles.look, triangles.atlasSize);
    Mesh mesh;
    for (const MeshVertex& vertex : triangles.vertices) {
        const WindowPoint at = letterbox.ToWindow({vertex.x, vertex.y});
        mesh.vertices.push_back({{at.x, at.y}, ToSdl(vertex.color), {vertex.u, vertex.v}});
    }
    const auto count = static_cast<std::uint32_t>(triangles.vertices.size());
    // Adding 2 to i avoids the wrap-around that size() - 2 would have on a short list. Leftover
    // indices are ignored: 7 of them make two triangles.
    for (std::size_t i = 0; i + 2 < triangles.indices.size(); i += 3) {
        const std::uint32_t* corner = &triangles.indices[i];
        // One index out of range drops the whole triangle, so the rest keep their grouping in
        // threes.
        if (corner[0] >= count || corner[1] >= count || corner[2] >= count) continue;
        for (int k = 0; k < 3; ++k)
            mesh.indices.push_back(static_cast<int>(corner[k]));
    }
    Submit(mesh, texture);
}

// Each triangle takes the glyph of the cell its middle is in; a vertex's place in that cell becomes its
// place in the glyph's part of the strip.
void SdlPainter::Draw(const GlyphMesh& glyphs, const Letterbox& letterbox) {
    const float scale = letterbox.Scale();
    if (scale <= 0.0f || glyphs.glyphs.empty()) return;
    // The strip is rendered at window size: font size 20 at scale 1.5 asks for 30 pixels.
    const GlyphStrip strip =
        texts.Strip(glyphs.glyphs, std::max(1, static_cast<int>(std::lround(glyphs.fontSize * scale))));
    if (!strip.texture) return;
    const auto count = static_cast<std::uint32_t>(glyphs.vertices.size());
    const int last = static_cast<int>(glyphs.glyphs.size()) - 1;
    Mesh mesh;
    for (std::size_t i = 0; i + 2 < glyphs.indices.size(); i += 3) {
        const std::uint32_t* corner = &glyphs.indices[i];
        if (corner[0] >= count || corner[1] >= count || corner[2] >= count) continue;
        // A vertex's u counts in glyphs, so 1 to 2 spans the second one. A corner at exactly 2
        // borders on two cells; the average of the three corners settles which is meant.
        float middle = 0.0f;
        for (int k = 0; k < 3; ++k)
            middle += glyphs.vertices[corner[k]].u / 3.0f;
        const int cell = std::clamp(static_cast<int>(std::floor(middle)), 0, last);
        const float left = static_cast<float>(strip.cells[cell]);
        const float width = static_cast<float>(strip.cells[cell + 1]) - left;
        for (int k = 0; k < 3; ++k) {
            const MeshVertex& vertex = glyphs.vertices[corner[k]];
            const WindowPoint at = letterbox.ToWindow({vertex.x, vertex.y});
            // With cells 0, 10, 30 and a strip 30 wide, u = 1.5 in cell 1 becomes (10 + 0.5 * 20)
            // / 30, about 0.67.
            const float u = (left + (vertex.u - static_cast<float>(cell)) * width) / static_cast<float>(strip.width);
            // Each triangle gets three vertices of its own, because a vertex's place in the strip
            // depends on the cell its triangle fell in.
            mesh.indices.push_back(static_cast<int>(mesh.vertices.size()));
            mesh.vertices.push_back({{at.x, at.y}, ToSdl(vertex.color), {u, vertex.v}});
        }
    }
    Submit(mesh, strip.texture);
}

// Goes through the ordinary Draw overloads, so box and label turn about the same centre as the
// picture would.
void SdlPainter::DrawPlaceholder(const PictureQuad& picture, const Letterbox& letterbox) {
    // The tint multiplies alpha too, so a faded picture has an equally faded placeholder.
    const Color box = Times(picture.placeholderColor, picture.color);
    if (!picture.labelled) {
        Draw(FilledRect{picture.rect, box, 0.0f, picture.rotation}, letterbox);
        return;
    }
    // A 120 by 60 picture gets corners of radius 10 and, below, a label of size 15.
    const float radius = std::min(picture.rect.width, picture.rect.height) / 6.0f;
    Draw(FilledRect{picture.rect, box, radius, picture.rotation}, letterbox);
    Draw(TextBlock{picture.rect,
                   std::clamp(picture.rect.height / 4.0f, 8.0f, 18.0f),
                   HorizontalAlign::Center,
                   VerticalAlign::Middle,
                   picture.rotation,
                   {TextRun{picture.spriteName, LabelColor(box)}}},
         letterbox);
}

// Works in two passes, because alignment needs the number of lines and their widths: the runs are
// first cut into lines and rendered, then the lines are placed. Texture sizes are window pixels
// and are divided by the scale, which the placement multiplies in again.
void SdlPainter::Draw(const TextBlock& block, const Letterbox& letterbox) {
    const float scale = letterbox.Scale();
    if (scale <= 0.0f) return;
    // Under a window pixel (a label scaled to nothing) the text is not drawn; a 1-pixel font would leave a dot.
    const int pixelSize = static_cast<int>(std::lround(block.fontSize * scale));
    if (pixelSize < 1) return;
    // Starting with one line means a run can always append to the last one, and a run without a
    // newline before it continues the line of the run before.
    std::vector<std::vector<Segment>> lines(1);
    for (const TextRun& run : block.runs) {
        std::string_view rest = run.text;
        // "ab\n\ncd" gives three lines; the middle one has no segment but still takes up a line's
        // height.
        for (std::size_t end = rest.find('\n');; end = rest.find('\n')) {
            const std::string_view part = rest.substr(0, end);
            if (!part.empty()) lines.back().push_back({texts.Find(std::string(part), pixelSize), run.color});
            if (end == std::string_view::npos) break;
            lines.emplace_back();
            rest.remove_prefix(end + 1);
        }
    }
    const float lineHeight = static_cast<float>(texts.LineHeight(pixelSize)) / scale;
    const float height = lineHeight * static_cast<float>(lines.size());
    const DesignRect& r = block.rect;
    // A block taller than its rect is not shrunk: 100 in a rect of 60, aligned to the middle,
    // starts 20 above it.
    float y = block.vertical == VerticalAlign::Top      ? r.y
              : block.vertical == VerticalAlign::Middle ? r.y + (r.height - height) / 2.0f
                                                        : r.y + r.height - height;
    // Centred on the block's rect, so all lines turn together; snapped when not rotated.
    const Placement place(r, block.rotation, letterbox, true);
    for (const auto& line : lines) {
        float width = 0.0f;
        for (const Segment& segment : line)
            width += static_cast<float>(segment.text.width) / scale;
        float x = block.horizontal == HorizontalAlign::Left     ? r.x
                  : block.horizontal == HorizontalAlign::Center ? r.x + (r.width - width) / 2.0f
                                                                : r.x + r.width - width;
        for (const Segment& segment : line) {
            const float w = static_cast<float>(segment.text.width) / scale;
            // Each segment has its own texture and a submit takes one, hence a mesh for each. A
            // segment that did not render has size zero and covers nothing.
            Mesh mesh;
            AddQuad(mesh, place, {x, y, w, static_cast<float>(segment.text.height) / scale}, ToSdl(segment.color));
            Submit(mesh, segment.text.texture);
            x += w;
        }
        y += lineHeight;
    }
}

} // namespace engine
