#pragma once
// Image: an atlas sprite (or a plain box in its colour) over its rect.
// - The sprite is named; "" is none. A name the atlas lacks draws the plain box (the atlas logs it once).
// - SetNativeSize gives the rect the sprite's pixel size.
// - Gray draws the picture in grey (the grey material); colour still tints it.
// - Sliced images keep the corners of a sprite with a border at their pixel size and stretch the rest
//   (see NineSlice); without a border they stretch like simple ones.
// - Filled images show fillAmount (0..1, clamped) of the picture: horizontally from the left (origin 0)
//   or right (1), vertically from the bottom (0) or top (1), or radially clockwise from the top.
#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

struct Sprite;

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    Image() : Graphic(GraphicForm::Image) {}
    const std::string& SpriteName() const;
    void SetSprite(std::string name);
    // The atlas entry of the sprite, or null for none or a missing one.
    const Sprite* GetSprite() const;
    void SetNativeSize();
    Vector2 PreferredSize() const override;

    bool Gray() const;
    void SetGray(bool gray);
    ImageType Type() const;
    void SetType(ImageType type);
    FillMethod GetFillMethod() const;
    void SetFillMethod(FillMethod method);
    int FillOrigin() const;
    void SetFillOrigin(int origin);
    float FillAmount() const;
    void SetFillAmount(float amount);

    static void Describe(ComponentFields<Image>& fields);

protected:
    void PopulateMesh(Mesh& mesh) const override;

private:
    std::string sprite;
    bool gray = false;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;
};

} // namespace engine
