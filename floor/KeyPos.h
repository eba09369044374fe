#pragma once
// KeyPos: a place on a unit station where one finished product waits for a waiter.
// - LookPosIndex names the look spot whose guest the product is for; -1 when the place is empty. The product
//   sprite shows while it holds an index and is clear (alpha 0) while empty.
// - A waiter picks the product up at takeAwayPos (not drawn) and marks IsHaveWaiter while it is on its way.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class SpriteRenderer;
class Transform;
template <class T> class ComponentFields;
} // namespace engine
class MainNode;

class KeyPos : public engine::Behaviour {
public:
    int intex = 0;
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<MainNode> parentNode;
    engine::Ref<engine::Transform> takeAwayPos;
    bool IsHaveWaiter = false;

    int LookPosIndex() const { return lookPosIndex; }
    void SetLookPosIndex(int value);

    static void Describe(engine::ComponentFields<KeyPos>& fields);

protected:
    void Awake() override;

private:
    void ShowProduct(bool shown);

    int lookPosIndex = -1;
};
