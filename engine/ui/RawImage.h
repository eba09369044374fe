#pragma once
// RawImage: a graphic showing a Texture2D (pixels the game writes), stretched over its rect.
// - No texture: drawn as a plain box in its colour.
#include "engine/ui/Graphic.h"
#include "engine/ui/Texture2D.h"

#include <memory>

namespace engine {

class RawImage : public Graphic {
public:
    RawImage() : Graphic(GraphicForm::RawImage) {}
    const std::shared_ptr<Texture2D>& Texture() const;
    void SetTexture(std::shared_ptr<Texture2D> texture);
    Vector2 PreferredSize() const override;

    static void Describe(ComponentFields<RawImage>& fields);

private:
    std::shared_ptr<Texture2D> texture;
};

} // namespace engine
