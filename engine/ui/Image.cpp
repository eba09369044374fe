/*
 * Stores a sprite by name and how it is to be drawn, and builds the matching triangles. The name
 * is looked up in the current atlas at each use, so no sprite pointer is kept here. PopulateMesh
 * picks one of three shapes: nine-slice pieces, a quad cut for a straight fill, or the whole quad.
 */
#include "engine/ui/Image.h"

#include "engine/render2d/SpriteAtlas.h"
#include "engine/res/ComponentFields.h"
#include "engine/ui/NineSlice.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

const std::string& Image::SpriteName() const {
    return sprite;
}

void Image::SetSprite(std::string name) {
    sprite = std::move(name);
}

const Sprite* Image::GetSprite() const {
    return sprite.empty() ? nullptr : SpriteAtlas::Current().Find(sprite);
}

void Image::SetNativeSize() {
    // An empty or unknown sprite name leaves the rect's size as it was.
    if (const Sprite* found = GetSprite()) Rect().SetSize(found->size);
}

Vector2 Image::PreferredSize() const {
    const Sprite* found = GetSprite();
    return found ? found->size : Vector2{};
}

bool Image::Gray() const {
    return gray;
}

void Image::SetGray(bool value) {
    gray = value;
}

ImageType Image::Type() const {
    return type;
}

void Image::SetType(ImageType value) {
    type = value;
}

FillMethod Image::GetFillMethod() const {
    return fillMethod;
}

void Image::SetFillMethod(FillMethod method) {
    fillMethod = method;
}

int Image::FillOrigin() const {
    return fillOrigin;
}

void Image::SetFillOrigin(int origin) {
    fillOrigin = origin;
}

float Image::FillAmount() const {
    return fillAmount;
}

void Image::SetFillAmount(float amount) {
    // PopulateMesh multiplies sizes by this value, so keeping it in 0 to 1 keeps the filled part
    // inside the rect.
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

namespace {

// Corners run from lower left to upper left, upper right and lower right; position and uv must
// keep the same order.
void AddPiece(Mesh& mesh, const engine::Rect& rect, const engine::Rect& uv, Color color) {
    const Vector2 min = rect.Min(), max = rect.Max(), uvMin = uv.Min(), uvMax = uv.Max();
    mesh.AddQuad({{{min.x, min.y}, color, {uvMin.x, uvMin.y}},
                  {{min.x, max.y}, color, {uvMin.x, uvMax.y}},
                  {{max.x, max.y}, color, {uvMax.x, uvMax.y}},
                  {{max.x, min.y}, color, {uvMax.x, uvMin.y}}});
}

} // namespace

// A straight fill is the rect cut to its filled part (and the picture with it); a radial fill is left to
// the window, which knows how to sweep, so the mesh keeps the whole rect.
void Image::PopulateMesh(Mesh& mesh) const {
    engine::Rect rect = Rect().GetRect();
    engine::Rect uv{0, 0, 1, 1};
    const Sprite* found = GetSprite();
    // A sliced image with no sprite found, or with a borderless one, falls through to the plain
    // quad.
    if (type == ImageType::Sliced && found && found->border.Any()) {
        for (const SlicePiece& piece : NineSlice(rect, found->border, 1.0f, found->size))
            AddPiece(mesh, piece.rect, piece.uv, GetColor());
        return;
    }
    if (type == ImageType::Filled && fillMethod != FillMethod::Radial360) {
        const bool across = fillMethod == FillMethod::Horizontal;
        // References, so the lines below cut rect and uv in place along the chosen axis and leave
        // the other axis whole.
        float& extent = across ? rect.width : rect.height;
        float& start = across ? rect.x : rect.y;
        float& uvExtent = across ? uv.width : uv.height;
        float& uvStart = across ? uv.x : uv.y;
        const float full = extent;
        extent = full * fillAmount;
        uvExtent = fillAmount;
        // Origin 1 fills from the far end. With x -100, width 200 and amount 0.25, the extent is
        // 50 and x moves by 150 to 50, while uv covers 0.75 to 1.
        if (fillOrigin == 1) {
            start += full - extent;
            uvStart = 1 - fillAmount;
        }
    }
    AddPiece(mesh, rect, uv, GetColor());
}

// fillAmount goes through its setter so that loaded values are clamped as well; the other image
// settings are bound straight to their members.
void Image::Describe(ComponentFields<Image>& fields) {
    DescribeGraphic(fields);
    fields.Setting("sprite", &Image::sprite)
        .Setting("gray", &Image::gray)
        .Enum("imageType", &Image::type,
              {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}})
        .Enum("fillMethod", &Image::fillMethod,
              {{"Horizontal", FillMethod::Horizontal},
               {"Vertical", FillMethod::Vertical},
               {"Radial360", FillMethod::Radial360}})
        .Setting("fillOrigin", &Image::fillOrigin)
        .Setting("fillAmount", &Image::SetFillAmount);
}

} // namespace engine
