#pragma once
// OrderPos: an order marker of a unit station. LookPosIndex names the look spot of a queued order, -1 for none;
// the marker is white while free and red while it holds an order.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class SpriteRenderer;
template <class T> class ComponentFields;
} // namespace engine

class OrderPos : public engine::Behaviour {
public:
    int intex = 0;
    engine::Ref<engine::SpriteRenderer> sprite;

    int LookPosIndex() const { return lookPosIndex; }
    void SetLookPosIndex(int value);

    static void Describe(engine::ComponentFields<OrderPos>& fields);

private:
    int lookPosIndex = -1;
};
