#pragma once
// SpriteGradualColorEffect: tints the image or text on its object with a colour gradient by rewriting the
// graphic's mesh at every rebuild.
// - Middle band (isMid): each quad (lower-left, upper-left, upper-right, lower-right) gains a top-middle and a
//   bottom-middle vertex in `color` and becomes four triangles, so the colour runs from the left edge to `color`
//   at the centre line and back to the right edge. Only whole quads are split; leftover vertices are kept as
//   they were, with the triangles that reach only them.
// - Linear: the mesh becomes a plain triangle list and every vertex goes from the first vertex's colour at the
//   bottom (or left) edge of the whole mesh to `color` at the top (or right). A mesh with no extent that way
//   keeps the first colour everywhere (t = 0).
// - Colours are kept at 8 bits a channel, as the window draws them.
// - Inactive, or on an empty mesh, the mesh is left as it is.
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace engine {
template <class T> class ComponentFields;
struct Mesh;
} // namespace engine

class SpriteGradualColorEffect : public engine::Behaviour {
public:
    enum class Direction { Vertical = 0, Horizontal = 1 };

    Direction mDirection = Direction::Vertical;
    engine::Color color;
    bool isMid = true;

    void ModifyMesh(engine::Mesh& vh) const;

    static void Describe(engine::ComponentFields<SpriteGradualColorEffect>& fields);

protected:
    void Awake() override;

private:
    void MiddleBand(engine::Mesh& vh) const;
    void Linear(engine::Mesh& vh) const;
};
