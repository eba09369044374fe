#pragma once
// DrawList: everything visible this frame, in drawing order, as the window paints it.
// - Built on demand from the loaded scenes: active objects only, enabled graphics and renderers only.
// - Order: overlay canvases after all else; otherwise by sorting layer, then sorting order, then
//   hierarchy (depth first, sibling order). Canvases (root, or nested with override sorting) and sorting
//   groups are units: everything in them sorts at their place, and inside them by their own rules
//   (hierarchy inside a canvas; layer, order, hierarchy inside a group).
// - Geometry is in screen space: lower-left origin, y up, the screen the canvases cover (the 720 × 1280
//   design screen by default). `rect` is the item's rect before rotation, which turns it about its
//   centre, counter-clockwise in degrees; flipX / flipY mirror it.
// - Paint with `color` (the item's colour × tint) and `alpha` (the canvas groups' product): final alpha is
//   color.a × alpha. `clip`, when set, is the screen rect the item is cut to.
// - World sprites and particles map through the main camera; with no camera they are left out.
// - A sprite parts renderer (an armature) draws as its parts, each a Sprite item, in its order at its place: its
//   sorting layer and order in the world, its hierarchy place under a canvas.
// - `vertices` / `indices` are set only for graphics with mesh hooks (`hasMesh`): paint those triangles
//   instead, even when there are none. A text's triangles are its glyph cells, `glyphs` their characters.
// - `scale` is screen units per unit of the graphic's own rect (a sliced image's corners scale by it).
// - Graphic effects on the object add `shadows` (copies in one colour behind the item, offset in screen
//   units) and an overlay (a colour laid over the item's shape, `overlayStrength` strong), and fade `alpha`.
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture2D.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class GameObject;
class World;

enum class DrawKind { Image, RawImage, Text, Sprite, Particle };

struct DrawVertex {
    Vector2 position; // screen space
    Color color;
    Vector2 uv;
};

struct ItemShadow {
    Vector2 offset;
    Color color;
};

struct DrawItem {
    DrawKind kind = DrawKind::Image;
    Ref<Component> source; // the graphic, renderer or particle system
    Rect rect;
    float rotation = 0;
    bool flipX = false;
    bool flipY = false;
    Color color;
    float alpha = 1;
    std::optional<Rect> clip;
    float scale = 1;
    std::string sortingLayer;
    int sortingOrder = 0;

    // Images, sprites and particles: the atlas sprite ("" for a plain box in the colour).
    std::string sprite;
    bool gray = false;
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;
    // Texts: coloured runs, the font size in screen pixels, the alignment in the rect.
    std::vector<TextRun> runs;
    float fontSize = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Raw images.
    std::shared_ptr<const Texture2D> texture;
    // Graphics with mesh hooks.
    bool hasMesh = false;
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::u32string glyphs;
    // Graphic effects.
    std::vector<ItemShadow> shadows;
    Color overlayColor;
    float overlayStrength = 0;

    // Pointer hit testing: a raycast target that no canvas group shuts off; drawn in the world (through the camera,
    // or on a canvas placed in the world) rather than on the interface's screen.
    bool raycastTarget = false;
    bool inWorld = false;
};

class DrawList {
public:
    static DrawList Build(World& world);

    const std::vector<DrawItem>& Items() const& { return items; }
    std::vector<DrawItem> Items() && { return std::move(items); }

private:
    std::vector<DrawItem> items;
};

// Whether a screen point is inside an item's (rotated) rect and its clip.
bool Contains(const DrawItem& item, Vector2 screenPoint);
// The screen box around the rects of everything drawn by the object or under it (before rotation); none when nothing
// of it is drawn. Where a player sees it: its centre is where a finger aims.
std::optional<Rect> DrawnBounds(const DrawList& list, const GameObject& object);

} // namespace engine
