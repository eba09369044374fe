#pragma once
// Graphic: anything drawn in an interface rect (images, texts, raw images).
// - Drawn with colour × tint (a button's transition sets the tint) × the canvas groups' alpha.
// - raycastTarget makes it catch the pointer inside its rect; a raycast filter (a hook on the graphic, or
//   a RaycastFilter component on its object or above it) may refuse a point.
// - Mesh hooks: a populate hook replaces the graphic's own triangles; a vertex modifier then edits them.
//   With neither, the window draws the graphic its own way (sprite, text, texture) and no mesh is built.
// - It needs a RectTransform; one is added when it first wakes without one.
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Mesh.h"
#include "engine/ui/UiBehaviour.h"

#include <cstdint>
#include <functional>

namespace engine {

template <class T> class ComponentFields;
class RectTransform;

// A component that refuses pointer hits on its object's graphics (and those below) at some points.
class RaycastFilter {
public:
    virtual ~RaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;
};

// What a graphic is drawn as.
enum class GraphicForm : std::uint8_t { Image, Text, RawImage };

class Graphic : public UiBehaviour {
public:
    explicit Graphic(GraphicForm form) : UiBehaviour(UiRole::Graphic), form(form) {}

    GraphicForm Form() const { return form; }

    using RaycastHook = std::function<bool(Vector2 screenPoint)>;
    using PopulateHook = std::function<void(const Graphic& graphic, Mesh& mesh)>;
    using VertexModifier = std::function<void(Mesh& mesh)>;

    Color GetColor() const;
    void SetColor(Color color);
    float Alpha() const;
    void SetAlpha(float alpha);
    Color Tint() const;
    void SetTint(Color tint);
    bool RaycastTarget() const;
    void SetRaycastTarget(bool value);

    void SetRaycastHook(RaycastHook hook);
    bool AcceptsRaycast(Vector2 screenPoint) const;

    void SetPopulateHook(PopulateHook hook);
    void SetVertexModifier(VertexModifier modifier);
    bool HasMeshHooks() const;
    // The graphic's triangles after the hooks, in its rect's local space.
    Mesh BuildMesh() const;

    RectTransform& Rect() const;
    // The size the graphic's content wants (a sprite's, a text's), or the rect's size.
    virtual Vector2 PreferredSize() const;

protected:
    void Awake() override;
    // The graphic's own triangles: by default one quad over the rect in its colour.
    virtual void PopulateMesh(Mesh& mesh) const;
    // Shared by every graphic's Describe.
    template <class T> static void DescribeGraphic(ComponentFields<T>& fields) {
        fields.template SettingBy<Color>("color", [](T& graphic, Color value) { graphic.SetColor(value); });
        fields.template SettingBy<bool>("raycastTarget",
                                        [](T& graphic, bool value) { graphic.SetRaycastTarget(value); });
    }

private:
    GraphicForm form;
    mutable Ref<RectTransform> rect; // found once: the draw list asks every frame
    Color color;
    Color tint;
    bool raycastTarget = true;
    RaycastHook raycastHook;
    PopulateHook populateHook;
    VertexModifier vertexModifier;
};

} // namespace engine
