#pragma once
// TintedRenderer: a drawn thing with a colour (alpha included). The 2D module's sprite renderer provides it.
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class TintedRenderer : public Component {
public:
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

} // namespace engine
