#pragma once
// UILineDrawer: a thick polyline with round caps, drawn as an image whose mesh it builds itself.
// - Each segment is drawn on its own: a rectangle of half width `radio` plus a half disc at either end, so the
//   overlapping caps round every joint. Nothing is shared between segments and points are never merged.
// - With fewer than two points nothing is drawn. A segment of zero length puts all its vertices on its start.
// - A cap is split into headPointCount + 1 wedges of 180 div (headPointCount + 1) whole degrees; the count is
//   taken as 0..179 when building, so no setting can stall the loop or divide by zero.
// - Every vertex carries the element's colour (as 8-bit RGBA) and texture coordinate (0, 0). The mesh is
//   rebuilt in full whenever a change marks it (or the colour changes), and kept between frames otherwise.
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mesh.h"

#include <vector>

namespace engine {
template <class T> class ComponentFields;
} // namespace engine

class UILineDrawer : public engine::Image {
public:
    static constexpr int MaxHeadPointCount = 179;

    std::vector<engine::Vector2> pointer;
    float radio = 1;
    int headPointCount = 7;
    engine::Vector2 offset;

    UILineDrawer();

    void ClearPoint();
    void AddPointer(engine::Vector2 point);
    void UpdateEndPointer(engine::Vector2 point);
    void ReDraw();

    // `target` turned about `org` by `angle` degrees counter-clockwise, in single precision.
    static engine::Vector2 RotateVector2(float angle, engine::Vector2 target, engine::Vector2 org);

    void OnPopulateMesh(engine::Mesh& toFill) const;
    void Draw(engine::Mesh& vh, engine::Vector2 start, engine::Vector2 end) const;
    void AddQuad(engine::Mesh& vh, engine::Vector2 pos1, engine::Vector2 pos2, engine::Vector2 pos3,
                 engine::Vector2 pos4) const;
    void AddVert(engine::Mesh& vh, engine::Vector2 pos1, engine::Vector2 pos2, engine::Vector2 pos3) const;
    engine::UiVertex CreateEmptyVertex(engine::Vector2 pos) const;

    static void Describe(engine::ComponentFields<UILineDrawer>& fields);

protected:
    void Awake() override;

private:
    void Rebuild(engine::Mesh& mesh) const;

    mutable engine::Mesh built;
    mutable engine::Color builtColor;
    mutable bool dirty = true;
};
