#pragma once
// AutoUpdateSortingOrder: draws a lower object in front of a higher one.
// - The order is -(world y × 100), rounded to the nearest integer with halves to the even one, in single
//   precision: y 1.5 draws at -150, y 0.125 at -12. It goes to the object's sprite renderer, its sorting group
//   (one is added when the object has none) and its canvas (its own, else the first under it), each when present.
// - Set-up, at creation and at every Refresh: the group and the canvas get the sorting layer when first found,
//   the sprite renderer at every set-up.
// - Each frame the order follows the height when it changed, unless IsStatic: a static object is sorted when
//   it starts and when Refresh is called.
// - A figure found untouched for a second of looks rests until its transform's world place may have changed,
//   and then looks again in the same frame's pass it would have looked in anyway.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <string>

namespace engine {
class Canvas;
class SortingGroup;
class SpriteRenderer;
template <class T> class ComponentFields;
} // namespace engine

class AutoUpdateSortingOrder : public engine::Behaviour {
    // What every look reads comes first, on one cache line with IsStatic and pos_y.
    static constexpr int kQuietLooksBeforeRest = 60;
    int quietLooks = 0; // looks in a row that found the world place untouched

public:
    bool IsStatic = false;
    float pos_y = 0;
    std::string sortingLayerName = "2D";
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<engine::Canvas> ui;
    engine::Ref<engine::SortingGroup> sortingGroup;

    void Refresh();
    static int SortingOrderAt(float y);

    static void Describe(engine::ComponentFields<AutoUpdateSortingOrder>& fields);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetUp();
    void Apply();
};
