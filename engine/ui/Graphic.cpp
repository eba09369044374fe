/*
 * Holds the colour, pointer and mesh state shared by drawn interface components. Pointer hits pass
 * through the graphic's own hook and then the filters on its ancestors, while meshes come from the
 * populate hook or the virtual PopulateMesh and then the modifier. Both mesh building and layout
 * rely on Rect, which finds or creates the RectTransform and caches it.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Color Graphic::GetColor() const {
    return color;
}

void Graphic::SetColor(Color value) {
    color = value;
}

float Graphic::Alpha() const {
    return color.a;
}

void Graphic::SetAlpha(float alpha) {
    color.a = alpha;
}

Color Graphic::Tint() const {
    return tint;
}

void Graphic::SetTint(Color value) {
    tint = value;
}

bool Graphic::RaycastTarget() const {
    return raycastTarget;
}

void Graphic::SetRaycastTarget(bool value) {
    raycastTarget = value;
}

void Graphic::SetRaycastHook(RaycastHook hook) {
    raycastHook = std::move(hook);
}

bool Graphic::AcceptsRaycast(Vector2 screenPoint) const {
    // A single refusal is enough; with no hook and no filters the point is accepted.
    if (raycastHook && !raycastHook(screenPoint)) return false;
    for (const Transform* at = &GetTransform(); at; at = at->Parent()) {
        const GameObject& object = at->GetGameObject();
        for (const auto& component : object.Components()) {
            const auto* filter = dynamic_cast<const RaycastFilter*>(component.get());
            if (filter && !filter->IsRaycastLocationValid(screenPoint)) return false;
        }
        // Checked after the object's own filters, so those on the root canvas still count and
        // those above it do not.
        if (const auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) break;
    }
    return true;
}

void Graphic::SetPopulateHook(PopulateHook hook) {
    populateHook = std::move(hook);
}

void Graphic::SetVertexModifier(VertexModifier modifier) {
    vertexModifier = std::move(modifier);
}

bool Graphic::HasMeshHooks() const {
    return populateHook || vertexModifier;
}

Mesh Graphic::BuildMesh() const {
    Mesh mesh;
    if (populateHook)
        populateHook(*this, mesh);
    else
        PopulateMesh(mesh);
    // Runs last, so it also edits triangles made by a populate hook.
    if (vertexModifier) vertexModifier(mesh);
    return mesh;
}

RectTransform& Graphic::Rect() const {
    // A clone starts with the original's: only one on this object counts.
    if (rect && &rect->GetGameObject() == &GetGameObject()) return *rect;
    RectTransform* found = GetComponent<RectTransform>();
    // Adds the missing component even from this const method, so a first call may change the
    // object.
    rect = found ? found : &GetGameObject().AddComponent<RectTransform>();
    return *rect;
}

Vector2 Graphic::PreferredSize() const {
    return Rect().Size();
}

void Graphic::Awake() {
    Rect();
}

void Graphic::PopulateMesh(Mesh& mesh) const {
    // The type is qualified because the member function Rect hides its name here.
    const engine::Rect rect = Rect().GetRect();
    mesh.AddRect(rect.Min(), rect.Max(), color);
}

} // namespace engine
