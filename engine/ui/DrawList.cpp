/*
 * Turns the active objects of a world into one flat list of draw items in drawing order, and
 * answers hit and bounds questions about those items. A depth-first walk numbers the objects and
 * places their items in a tree of sorting units, where canvases, sorting groups and part renderers
 * can open units of their own. Settings that pass down the hierarchy travel in a Context copied
 * for each child, while items, units and found components sit in a Scratch shared by the whole
 * walk. After the walk, the unit tree is sorted and emptied depth first into the result.
 */
#include "engine/ui/DrawList.h"

#include "engine/render2d/Camera.h"
#include "engine/render2d/ParticleSystem.h"
#include "engine/render2d/SortingGroup.h"
#include "engine/render2d/SortingLayers.h"
#include "engine/render2d/SpriteAtlas.h"
#include "engine/render2d/SpritePartsRenderer.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicEffect.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// One level of a sort key: where a unit or an item sits among its siblings in the same unit.
struct KeyPart {
    // Compared first, so within one unit an overlay canvas comes after everything of pass 0,
    // whatever the layers and orders.
    int pass = 0; // 1: overlay canvases
    int layer = 0;
    int order = 0;
    std::int64_t sequence = 0;

    // Compares the fields in the order they are declared, so moving a field changes the sorting:
    // {0, 1, 9, 4} comes before {0, 2, 0, 1}.
    auto operator<=>(const KeyPart&) const = default;
};

// A sorting unit: the items and the units placed in it, each at its place.
struct Entry {
    KeyPart place;
    std::size_t index = 0; // into the items made, or into the units
    bool isUnit = false;
};

struct Unit {
    std::vector<Entry> entries;
};

const std::string kDefaultLayer = "Default";

// Passed down by value: a change made for an object reaches its descendants and not its siblings.
struct Context {
    std::size_t unit = 0;          // the unit being filled
    std::size_t outsideCanvas = 0; // the unit a root canvas sits in, for nested canvases that override sorting
    const Canvas* canvas = nullptr;
    bool canvasOnScreen = false;                          // its world space is screen space
    bool belowCanvas = false;                             // a canvas, enabled or not, is above
    RenderMode rootMode = RenderMode::ScreenSpaceOverlay; // the topmost canvas's, which nested ones take
    const std::string* layerName = &kDefaultLayer;
    int order = 0;
    CanvasGroup::Effect group;
    std::optional<Rect> clip;
};

struct Geometry {
    Rect rect;
    float rotation = 0;
    bool flipX = false;
};

// The rect, turn and mirroring of four mapped corners (lower-left, upper-left, upper-right, lower-right).
Geometry FromCorners(const std::array<Vector2, 4>& c) {
    Vector2 across = c[3] - c[0];
    const Vector2 up = c[1] - c[0];
    // A negative cross product means the corners run the other way round, as with a negative scale
    // on one axis. Corners (10,0), (10,4), (0,4), (0,0) give across (-10,0) and up (0,4), so the
    // product is -40 and the result is a 10 by 4 rect at (0,0) with flipX set and no rotation.
    const bool mirrored = across.x * up.y - across.y * up.x < 0;
    if (mirrored) across = across * -1.0f;
    const float width = std::hypot(across.x, across.y), height = std::hypot(up.x, up.y);
    const Vector2 centre = (c[0] + c[2]) * 0.5f;
    // An upright up edge lies at 90 degrees, hence the subtraction. Tiny angles left by float
    // rounding become 0 below.
    const float rotation = static_cast<float>(std::atan2(up.y, up.x) * 180.0 / std::numbers::pi) - 90.0f;
    return {{centre.x - width / 2, centre.y - height / 2, width, height},
            std::abs(rotation) < 1e-4f ? 0 : rotation,
            mirrored};
}

// The upright box around the corners, so a turned rect gives more than its own area: a 10 by 10
// square at 45 degrees gives about 14.1 by 14.1.
Rect Bounds(const std::array<Vector2, 4>& c) {
    Vector2 min = c[0], max = c[0];
    for (const Vector2& p : c) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return Rect::FromMinMax(min, max);
}

Color Times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The components of one object that drawing looks at: the interface ones enabled, by role.
struct Found {
    std::vector<const CanvasGroup*> groups;
    const Canvas* canvas = nullptr; // the first, enabled or not
    const RectMask2D* mask = nullptr;
    std::vector<const Graphic*> graphics;
    std::vector<const GraphicEffect*> effects;
    const SortingGroup* sortingGroup = nullptr; // the first, enabled or not
    std::vector<const SpriteRenderer*> sprites;
    std::vector<const ParticleSystem*> particles;
    std::vector<const SpritePartsRenderer*> partRenderers;
};

// What one build works in, kept from frame to frame so that a frame allocates little.
struct Scratch {
    std::vector<Unit> units;
    // Units past this count are left from earlier builds, kept for the capacity of their vectors.
    std::size_t unitsInUse = 0;
    std::vector<DrawItem> made; // in visiting order
    Found found;                // the object being visited's, reused from object to object
    bool busy = false;
};

class Builder {
public:
    Builder(World& world, Scratch& scratch) : world(world), scratch(scratch), found(scratch.found) {
        scratch.made.clear();
        scratch.unitsInUse = 0;
        // Unit 0 is the outermost one, which a default Context and Sorted both start from.
        NewUnit();
    }

    // Numbers the object before its children, so at equal layer and order a child's items come
    // after its parent's. The group effects are applied before any item is made because they hold
    // for the object's own items too. Graphics are drawn only under an enabled canvas, and sprite
    // renderers only outside one.
    void Visit(const GameObject& object, Context context) {
        // An inactive object takes its whole subtree out and uses up no number.
        if (!object.ActiveSelf()) return;
        const std::int64_t sequence = next++;
        Sort(object);
        for (const CanvasGroup* group : found.groups)
            context.group = group->Apply(context.group);
        EnterUnit(sequence, context);
        if (context.canvas)
            AddGraphics(sequence, context);
        else
            AddSprites(object, sequence, context);
        AddParticles(sequence, context);
        AddParts(object, sequence, context);
        // Comes after the object's own items, so a mask clips its descendants and not itself. It
        // is also the last reader of found, which the recursion below overwrites.
        ClipChildren(object, context);
        const Transform& transform = object.GetTransform();
        for (std::size_t i = 0; i < transform.ChildCount(); ++i)
            Visit(transform.GetChild(i).GetGameObject(), context);
    }

    // Sorted by place, each item moved once.
    std::vector<DrawItem> Sorted() {
        std::vector<DrawItem> items;
        items.reserve(scratch.made.size());
        Emit(0, items);
        return items;
    }

private:
    void Sort(const GameObject& object) {
        found.groups.clear();
        found.canvas = nullptr;
        found.mask = nullptr;
        found.graphics.clear();
        found.effects.clear();
        found.sortingGroup = nullptr;
        found.sprites.clear();
        found.particles.clear();
        found.partRenderers.clear();
        for (const auto& component : object.Components())
            SortOne(*component);
    }

    // Dispatches on Kind(), so each static_cast relies on a component reporting the kind that
    // matches its class.
    void SortOne(const Component& component) {
        switch (component.Kind()) {
        case ComponentKind::Interface:
            SortInterface(static_cast<const UiBehaviour&>(component));
            break;
        case ComponentKind::SortingGroup:
            if (!found.sortingGroup) found.sortingGroup = static_cast<const SortingGroup*>(&component);
            break;
        case ComponentKind::Sprite:
            found.sprites.push_back(static_cast<const SpriteRenderer*>(&component));
            break;
        case ComponentKind::Particles:
            found.particles.push_back(static_cast<const ParticleSystem*>(&component));
            break;
        case ComponentKind::SpriteParts:
            found.partRenderers.push_back(static_cast<const SpritePartsRenderer*>(&component));
            break;
        case ComponentKind::RectTransform:
        case ComponentKind::Other:
            break;
        }
    }

    void SortInterface(const UiBehaviour& ui) {
        // Recorded before the enabled check, because EnterUnit counts a disabled canvas as being
        // above its descendants.
        if (ui.Role() == UiRole::Canvas && !found.canvas) found.canvas = static_cast<const Canvas*>(&ui);
        if (!ui.Enabled()) return;
        switch (ui.Role()) {
        case UiRole::CanvasGroup:
            found.groups.push_back(static_cast<const CanvasGroup*>(&ui));
            break;
        case UiRole::Mask:
            if (!found.mask) found.mask = static_cast<const RectMask2D*>(&ui);
            break;
        case UiRole::Graphic:
            found.graphics.push_back(static_cast<const Graphic*>(&ui));
            break;
        case UiRole::Effect:
            found.effects.push_back(static_cast<const GraphicEffect*>(&ui));
            break;
        default:
            break;
        }
    }

    // Moves the context into a new sorting unit when the object's canvas or sorting group asks for
    // one. A root canvas and the nested ones that override sorting are placed in the unit around
    // the root, so they sort as siblings: a nested canvas of order 5 in a root of order 1 on the
    // same layer comes after all the root's own content. A nested canvas without the override
    // stays in the current unit.
    void EnterUnit(std::int64_t sequence, Context& context) {
        const Canvas* canvas = found.canvas;
        // Judged before belowCanvas is set. A disabled topmost canvas is still the root, so an
        // enabled canvas beneath it needs the override to get its own unit.
        const bool root = canvas && !context.belowCanvas;
        if (root) context.rootMode = canvas->Mode();
        if (canvas) context.belowCanvas = true;
        if (canvas && canvas->Enabled() && (root || canvas->OverrideSorting())) {
            if (root) context.outsideCanvas = context.unit;
            const int pass = context.rootMode == RenderMode::ScreenSpaceOverlay ? 1 : 0;
            context.unit = Nest(context.outsideCanvas, {pass, SortingLayers::Index(canvas->SortingLayerName()),
                                                        canvas->SortingOrder(), sequence});
            context.layerName = &canvas->SortingLayerName();
            context.order = canvas->SortingOrder();
        }
        // The first enabled canvas on the way down stays the one used for projection.
        if (canvas && canvas->Enabled() && !context.canvas) {
            context.canvas = canvas;
            context.canvasOnScreen = context.rootMode != RenderMode::WorldSpace;
        }
        // Inside an enabled canvas sorting groups are ignored. Elsewhere the group's unit keeps
        // its subtree together, so nothing from outside can sort in between.
        const SortingGroup* group = context.canvas ? nullptr : found.sortingGroup;
        if (group && group->Enabled()) {
            context.unit = Nest(context.unit,
                                {0, SortingLayers::Index(group->SortingLayerName()), group->SortingOrder(), sequence});
            context.layerName = &group->SortingLayerName();
            context.order = group->SortingOrder();
        }
    }

    void AddGraphics(std::int64_t sequence, const Context& context) {
        for (const Graphic* graphic : found.graphics) {
            DrawItem& item = NewItem(context.unit, {0, 0, 0, sequence});
            // Filled before the effects run, as FillGraphic assigns the alpha that an effect such
            // as Dissolve multiplies.
            FillGraphic(item, *graphic, context);
            for (const GraphicEffect* effect : found.effects)
                effect->Apply(item);
            Settle(item, context);
        }
    }

    void FillGraphic(DrawItem& item, const Graphic& graphic, const Context& context) const {
        item.source = Ref<Component>(const_cast<Graphic*>(&graphic));
        const auto corners = ScreenCorners(graphic.Rect(), context);
        const Geometry geometry = FromCorners(corners);
        item.rect = geometry.rect;
        item.rotation = geometry.rotation;
        item.flipX = geometry.flipX;
        const Vector2 local = graphic.Rect().Size();
        // Screen units per local unit, by height, or by width when there is no height: a rect 20
        // high that covers 40 on screen gives 2, and a font size of 16 becomes 32 below. With
        // neither side it is 1.
        item.scale = local.y > 0 ? geometry.rect.height / local.y : local.x > 0 ? geometry.rect.width / local.x : 1.0f;
        item.color = Times(graphic.GetColor(), graphic.Tint());
        item.alpha = context.group.alpha;
        item.clip = context.clip;
        // The groups can switch hits off but not on.
        item.raycastTarget = graphic.RaycastTarget() && context.group.blocksRaycasts;
        item.inWorld = !context.canvasOnScreen;
        switch (graphic.Form()) {
        case GraphicForm::Image: {
            const auto& image = static_cast<const Image&>(graphic);
            item.kind = DrawKind::Image;
            item.sprite = image.SpriteName();
            item.gray = image.Gray();
            item.imageType = image.Type();
            item.fillMethod = image.GetFillMethod();
            item.fillOrigin = image.FillOrigin();
            item.fillAmount = image.FillAmount();
            break;
        }
        case GraphicForm::Text: {
            const auto& text = static_cast<const Text&>(graphic);
            item.kind = DrawKind::Text;
            item.runs = text.LineRuns();
            item.fontSize = static_cast<float>(text.FontSize()) * item.scale;
            item.alignment = text.Alignment();
            if (graphic.HasMeshHooks()) item.glyphs = text.MeshGlyphs();
            break;
        }
        case GraphicForm::RawImage:
            item.kind = DrawKind::RawImage;
            item.texture = static_cast<const RawImage&>(graphic).Texture();
            break;
        }
        if (graphic.HasMeshHooks()) AddMesh(graphic, context, item);
    }

    // Carries the graphic's mesh to the screen vertex by vertex, taking positions as local to its
    // transform with z 0. The vertex order must be kept, because the indices are copied unchanged.
    // The tint goes into the vertex colours here, while the group alpha stays in item.alpha.
    void AddMesh(const Graphic& graphic, const Context& context, DrawItem& item) const {
        // May run a hook that starts another build; item stays valid because that build works in a
        // different scratch.
        const Mesh mesh = graphic.BuildMesh();
        const Transform& transform = graphic.GetTransform();
        const Color tint = graphic.Tint();
        item.hasMesh = true;
        item.vertices.reserve(mesh.vertices.size());
        for (const auto& vertex : mesh.vertices) {
            const Vector3 world = transform.TransformPoint({vertex.position.x, vertex.position.y, 0});
            item.vertices.push_back({ToScreen(context, world), Times(vertex.color, tint), vertex.uv});
        }
        item.indices = mesh.indices;
    }

    // The main camera, looked for the first time a world object needs it.
    const Camera* MainCamera() {
        // cameraLooked tells a search that found nothing from one not yet made, so a world without
        // a camera is searched at most once per build.
        if (!cameraLooked) camera = Camera::AnyAlive() ? world.FindObjectOfType<Camera>() : nullptr;
        cameraLooked = true;
        return camera;
    }

    void AddSprites(const GameObject& object, std::int64_t sequence, const Context& context) {
        // Without a camera a world sprite can't be placed, so none is made. The call must stay
        // ahead of the loop, as AddParts counts on the lookup having been made.
        if (!MainCamera()) return;
        for (const SpriteRenderer* renderer : found.sprites) {
            if (!renderer->Enabled() || renderer->SpriteName().empty()) continue;
            // The sprite is centred on its transform: size 2 by 1 spans (-1, -0.5) to (1, 0.5).
            const Vector2 half = renderer->Size() * 0.5f;
            DrawItem& item =
                NewItem(context.unit, WorldPart(renderer->SortingLayerName(), renderer->SortingOrder(), sequence));
            PlaceWorldItem(item, object.GetTransform(), {-half.x, -half.y}, half, context);
            item.kind = DrawKind::Sprite;
            item.inWorld = true;
            item.source = Ref<Component>(const_cast<SpriteRenderer*>(renderer));
            item.sprite = renderer->SpriteName();
            item.color = renderer->GetColor();
            item.sortingLayer = renderer->SortingLayerName();
            item.sortingOrder = renderer->SortingOrder();
            Settle(item, context);
        }
    }

    // In the world through the camera. Under a canvas at their hierarchy place, in canvas units when they
    // scale with the hierarchy, else in world units (the camera's) about the emitter.
    void AddParticles(std::int64_t sequence, const Context& context) {
        if (!context.canvas && !MainCamera()) return;
        for (const ParticleSystem* system : found.particles) {
            if (!system->Enabled()) continue;
            // Under a canvas the system's own layer and order are ignored, and its particles
            // follow the object's graphics, which were made first at the same place.
            const KeyPart place = context.canvas
                                      ? KeyPart{0, 0, 0, sequence}
                                      : WorldPart(system->SortingLayerName(), system->SortingOrder(), sequence);
            const float half = system->ParticleSize() * 0.5f;
            for (const auto& particle : system->Particles()) {
                const Vector2 at = particle.position;
                DrawItem& item = NewItem(context.unit, place);
                PlaceParticle(item, *system, {at.x - half, at.y - half}, {at.x + half, at.y + half}, context);
                item.kind = DrawKind::Particle;
                item.inWorld = !context.canvas || !context.canvasOnScreen;
                item.source = Ref<Component>(const_cast<ParticleSystem*>(system));
                item.sprite = system->SpriteName();
                item.color = system->StartColor();
                // Fades in a straight line with age: at age 1.5 of a lifetime of 2, a quarter of
                // the alpha is left. A lifetime of zero or less skips the division and keeps it
                // whole.
                item.color.a *= system->Lifetime() > 0 ? 1.0f - particle.age / system->Lifetime() : 1.0f;
                if (!context.canvas) {
                    item.sortingLayer = system->SortingLayerName();
                    item.sortingOrder = system->SortingOrder();
                }
                Settle(item, context);
            }
        }
    }

    void PlaceParticle(DrawItem& item, const ParticleSystem& system, Vector2 min, Vector2 max, const Context& context) {
        if (!context.canvas) return PlaceWorldItem(item, system.GetTransform(), min, max, context);
        const Transform& transform = system.GetTransform();
        std::array<Vector3, 4> corners = {Vector3{min.x, min.y, 0}, Vector3{min.x, max.y, 0}, Vector3{max.x, max.y, 0},
                                          Vector3{max.x, min.y, 0}};
        std::array<Vector2, 4> screen;
        // Without a camera there is no measure for a world unit, so the particle falls back to
        // scaling with the hierarchy.
        const Camera* view = system.ScalingMode() == ParticleScalingMode::Hierarchy ? nullptr : MainCamera();
        if (view) {
            // One world unit is as many screen units as the camera shows it.
            const float unit = view->WorldToScreen({0, 1, 0}).y - view->WorldToScreen({0, 0, 0}).y;
            // Only the local scale counts here, not the emitter's rotation or its parents' scale.
            // A corner 0.5 from the emitter with scale 2, at 100 screen units to the world unit,
            // lands 100 away.
            const Vector3 scale = transform.LocalScale();
            const Vector2 origin = ToScreen(context, transform.Position());
            for (std::size_t i = 0; i < screen.size(); ++i)
                screen[i] = origin + Vector2{corners[i].x * scale.x, corners[i].y * scale.y} * unit;
        } else {
            for (std::size_t i = 0; i < screen.size(); ++i)
                screen[i] = ToScreen(context, transform.TransformPoint(corners[i]));
        }
        const Geometry geometry = FromCorners(screen);
        item.rect = geometry.rect;
        item.rotation = geometry.rotation;
        item.flipX = geometry.flipX;
        item.alpha = context.group.alpha;
        item.clip = context.clip;
    }

    // Each part a sprite, in the renderer's order at its place.
    void AddParts(const GameObject& object, std::int64_t sequence, const Context& context) {
        // Outside a canvas AddSprites has already run for this object and looked the camera up, so
        // null here means there is none.
        if (!context.canvas && !camera) return;
        const Transform& transform = object.GetTransform();
        for (const SpritePartsRenderer* renderer : found.partRenderers) {
            if (!renderer->Enabled()) continue;
            const KeyPart place = context.canvas
                                      ? KeyPart{0, 0, 0, sequence}
                                      : WorldPart(renderer->SortingLayerName(), renderer->SortingOrder(), sequence);
            // A unit for each renderer keeps its parts together: numbered from 0 in a shared unit,
            // they would mix with other objects' items.
            const std::size_t unit = Nest(context.unit, place);
            std::int64_t index = 0;
            for (const SpritePart& part : renderer->Parts(SpriteAtlas::Current())) {
                std::array<Vector2, 4> screen;
                for (std::size_t i = 0; i < screen.size(); ++i) {
                    const Vector3 world = transform.TransformPoint({part.corners[i].x, part.corners[i].y, 0});
                    screen[i] = context.canvas ? ToScreen(context, world) : camera->WorldToScreen(world);
                }
                const Geometry geometry = FromCorners(screen);
                DrawItem& item = NewItem(unit, {0, 0, 0, index++});
                item.kind = DrawKind::Sprite;
                item.inWorld = !context.canvas || !context.canvasOnScreen;
                item.source = Ref<Component>(const_cast<SpritePartsRenderer*>(renderer));
                item.rect = geometry.rect;
                item.rotation = geometry.rotation;
                item.flipX = geometry.flipX;
                item.alpha = context.group.alpha;
                item.clip = context.clip;
                item.sprite = part.sprite;
                item.color = renderer->GetColor();
                item.color.a *= part.alpha;
                if (!context.canvas) {
                    item.sortingLayer = renderer->SortingLayerName();
                    item.sortingOrder = renderer->SortingOrder();
                }
                Settle(item, context);
            }
        }
    }

    // Needs camera to be set, which the callers check through MainCamera. The corners go in the
    // order FromCorners expects. No clip is copied, as clips arise only under a canvas.
    void PlaceWorldItem(DrawItem& item, const Transform& transform, Vector2 min, Vector2 max,
                        const Context& context) const {
        const std::array<Vector2, 4> corners = {camera->WorldToScreen(transform.TransformPoint({min.x, min.y, 0})),
                                                camera->WorldToScreen(transform.TransformPoint({min.x, max.y, 0})),
                                                camera->WorldToScreen(transform.TransformPoint({max.x, max.y, 0})),
                                                camera->WorldToScreen(transform.TransformPoint({max.x, min.y, 0}))};
        const Geometry geometry = FromCorners(corners);
        item.rect = geometry.rect;
        item.rotation = geometry.rotation;
        item.flipX = geometry.flipX;
        item.alpha = context.group.alpha;
    }

    static KeyPart WorldPart(const std::string& layer, int order, std::int64_t sequence) {
        return {0, SortingLayers::Index(layer), order, sequence};
    }

    // A new unit placed in `parent`.
    std::size_t Nest(std::size_t parent, KeyPart place) {
        // Made before units[parent] is looked up, as adding a unit can move the vector's storage.
        const std::size_t unit = NewUnit();
        scratch.units[parent].entries.push_back({place, unit, true});
        return unit;
    }

    std::size_t NewUnit() {
        const std::size_t unit = scratch.unitsInUse++;
        // Reuses a unit left by an earlier build when there is one; its old entries are cleared
        // here, not at the end of that build.
        if (unit == scratch.units.size())
            scratch.units.emplace_back();
        else
            scratch.units[unit].entries.clear();
        return unit;
    }

    // A new item placed in `unit`; the reference holds until the next item is made.
    DrawItem& NewItem(std::size_t unit, KeyPart place) {
        // The size before the emplace below is the index the new item will have, so the two lines
        // must stay in this order.
        scratch.units[unit].entries.push_back({place, scratch.made.size(), false});
        return scratch.made.emplace_back();
    }

    // An item that names no sorting layer of its own draws in its unit's.
    static void Settle(DrawItem& item, const Context& context) {
        if (!item.sortingLayer.empty()) return;
        item.sortingLayer = *context.layerName;
        item.sortingOrder = context.order;
    }

    // Depth first, each unit's entries by place (ties keep the order they were made in).
    void Emit(std::size_t unit, std::vector<DrawItem>& items) {
        std::vector<Entry>& entries = scratch.units[unit].entries;
        const auto byPlace = [](const Entry& a, const Entry& b) { return a.place < b.place; };
        // Entries already in order skip the sort and the buffer that std::stable_sort may
        // allocate. Stability matters: under a canvas an object's graphics, particles and parts
        // tie, and keep that order.
        if (!std::is_sorted(entries.begin(), entries.end(), byPlace))
            std::stable_sort(entries.begin(), entries.end(), byPlace);
        for (const Entry& entry : entries) {
            if (entry.isUnit)
                Emit(entry.index, items);
            else
                items.push_back(std::move(scratch.made[entry.index]));
        }
    }

    void ClipChildren(const GameObject& object, Context& context) const {
        if (!found.mask || !context.canvas) return;
        const auto* rect = RectTransform::Of(object);
        if (!rect) return;
        const Rect bounds = Bounds(ScreenCorners(*rect, context));
        // Nested masks narrow the clip: 0 to 100 across met by 50 to 200 leaves 50 to 100.
        context.clip = context.clip ? Rect::Intersection(*context.clip, bounds) : bounds;
    }

    // Callers need context.canvas set, because canvasOnScreen is false without one and the canvas
    // is then asked to project.
    static Vector2 ToScreen(const Context& context, Vector3 world) {
        return context.canvasOnScreen ? Vector2{world.x, world.y} : context.canvas->WorldToScreen(world);
    }

    static std::array<Vector2, 4> ScreenCorners(const RectTransform& rect, const Context& context) {
        const auto world = rect.WorldCorners();
        return {ToScreen(context, world[0]), ToScreen(context, world[1]), ToScreen(context, world[2]),
                ToScreen(context, world[3])};
    }

    World& world;
    Scratch& scratch;
    Found& found;
    const Camera* camera = nullptr;
    bool cameraLooked = false;
    // Counts on across all roots and both scenes, so the kept scene's objects follow the active
    // scene's at equal layer and order.
    std::int64_t next = 0;
};

} // namespace

DrawList DrawList::Build(World& world) {
    // One scratch per thread, kept; a build started while one runs (from a mesh hook) gets its own.
    thread_local Scratch kept;
    Scratch fresh;
    // The running build holds references into its own scratch, which a nested build would clear if
    // it shared it.
    Scratch& scratch = kept.busy ? fresh : kept;
    scratch.busy = true;
    Builder builder(world, scratch);
    for (const Scene* scene : {&world.ActiveScene(), &world.KeptScene()}) {
        for (const auto& root : scene->Roots())
            builder.Visit(*root, Context{});
    }
    DrawList list;
    list.items = builder.Sorted();
    // Released only after Sorted, which still reads the units and moves the items out.
    scratch.busy = false;
    return list;
}

// Tests the point against the turned rect by turning the point back about the centre. For a rect
// 10 by 2 centred on (0, 0) with rotation 90, the point (0, 4) becomes (4, 0), and 4 <= 5 and 0 <=
// 1 make it a hit. Edges of the rect count as inside, and raycastTarget is left to the caller.
bool Contains(const DrawItem& item, Vector2 screenPoint) {
    if (item.clip && !item.clip->Contains(screenPoint)) return false;
    const Vector2 centre = item.rect.Center();
    const double radians = -item.rotation * std::numbers::pi / 180.0;
    const Vector2 d = screenPoint - centre;
    const Vector2 local{static_cast<float>(d.x * std::cos(radians) - d.y * std::sin(radians)),
                        static_cast<float>(d.x * std::sin(radians) + d.y * std::cos(radians))};
    return std::abs(local.x) <= item.rect.width / 2 && std::abs(local.y) <= item.rect.height / 2;
}

// Joins the rects of the items whose source lies under the object by its transform: 0 to 10 and 5
// to 20 across give 0 to 20. Rotation and clip don't enter into it. The result is empty when no
// item matches, and an item whose source is gone is passed over.
std::optional<Rect> DrawnBounds(const DrawList& list, const GameObject& object) {
    std::optional<Rect> box;
    for (const DrawItem& item : list.Items()) {
        const Component* source = item.source.Get();
        if (!source || !source->GetTransform().IsChildOf(object.GetTransform())) continue;
        const Vector2 min = item.rect.Min(), max = item.rect.Max();
        box = box ? Rect::FromMinMax({std::min(box->x, min.x), std::min(box->y, min.y)},
                                     {std::max(box->Max().x, max.x), std::max(box->Max().y, max.y)})
                  : item.rect;
    }
    return box;
}

} // namespace engine
