#include "tools/layout-check/ScreenElements.h"

#include "economy/FactoryUIItem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/GuideManager.h"
#include "ui/effects/BombEffect.h"
#include "ui/effects/DropPropEffect.h"
#include "ui/effects/FlyEffect.h"
#include "ui/effects/FlyEffectEx.h"
#include "ui/effects/FlyEffect_singleImage.h"
#include "ui/effects/PiaoZi.h"
#include "ui/pages/PageMain.h"
#include "ui/pages/PageWrap.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace layoutcheck {

namespace {

constexpr float kClear = 0.1f;  // alpha below which a graphic does not count as shown
constexpr float kOpaque = 0.5f; // alpha from which an image hides what lies beneath
constexpr float kScreenWidth = engine::Canvas::kDesignScreen.x;
constexpr float kScreenHeight = engine::Canvas::kDesignScreen.y;
constexpr float kShownAtLeast = 1; // screen units of a box that must lie on the screen for it to show

// Layers of the main interface that cover what is under them by design, by their object's name.
// A page's help layer covers the page while it explains it.
constexpr std::array<std::string_view, 11> kCoveringLayers{
    "panel_effect_ui", "panel_effect_2d", "panel_toast", "panel_msgBox", "panel_moveMsg", "UI_mask",
    "panel_xiala",     "panel_crizy",     "panel_hand",  "panel_fade",   "layer_help"};
// Covering layers whose own parts must not run into one another: a page, a toast line.
constexpr std::string_view kToasts = "panel_toast";

// Coins, stars and numbers on their way somewhere: each is on screen for a moment, over whatever it passes.
bool InFlight(const engine::GameObject& object) {
    return object.GetComponent<FlyEffect>() || object.GetComponent<FlyEffectEx>() ||
           object.GetComponent<FlyEffect_singleImage>() || object.GetComponent<FlyEffect_happy_downEffect>() ||
           object.GetComponent<PiaoZi>() || object.GetComponent<DropPropEffect>() || object.GetComponent<BombEffect>();
}

bool StartsCover(const engine::GameObject& object) {
    return object.GetComponent<PageWrap>() || object.GetComponent<GuideManager>() ||
           std::ranges::find(kCoveringLayers, object.Name()) != kCoveringLayers.end();
}

std::optional<Layer> LayerStartedBy(const engine::GameObject& object) {
    if (StartsCover(object)) return Layer::Cover;
    if (object.GetComponent<FactoryUIItem>()) return Layer::Card;
    if (object.GetComponent<PageMain>()) return Layer::Hud;
    return std::nullopt;
}

// The topmost canvas above the object, which decides whether it is drawn on the screen or in the world.
const engine::Canvas* RootCanvas(const engine::GameObject& object) {
    const engine::Canvas* found = nullptr;
    for (const engine::Transform* at = &object.GetTransform(); at; at = at->Parent()) {
        if (const auto* canvas = at->GetGameObject().GetComponent<engine::Canvas>()) found = canvas;
    }
    return found;
}

// Sets the element's layer, root and panel from the objects above it, and whether it is in flight.
void Place(Element& element) {
    engine::GameObject* below = nullptr;
    for (engine::Transform* at = &element.object->GetTransform(); at; at = at->Parent()) {
        engine::GameObject& object = at->GetGameObject();
        element.inFlight = element.inFlight || InFlight(object);
        if (const auto layer = LayerStartedBy(object)) {
            element.layer = *layer;
            element.root = &object;
            element.panel = below ? below : &object;
            element.laidOut = *layer != Layer::Cover || object.GetComponent<PageWrap>() || object.Name() == kToasts;
            return;
        }
        below = &object;
    }
    const engine::Canvas* canvas = RootCanvas(*element.object);
    if (!canvas) return;
    element.root = &canvas->GetGameObject();
    element.panel = element.root;
    if (canvas->Mode() == engine::RenderMode::WorldSpace) return;
    element.layer = Layer::Hud;
    for (engine::Transform* at = &element.object->GetTransform(); at && &at->GetGameObject() != element.root;
         at = at->Parent())
        element.panel = &at->GetGameObject();
}

// A thing parked just past an edge (a tip waiting to slide in) touches the screen without showing.
bool OnScreen(const engine::Rect& box) {
    const engine::Rect shown = engine::Rect::Intersection(box, {0, 0, kScreenWidth, kScreenHeight});
    return shown.width > kShownAtLeast && shown.height > kShownAtLeast;
}

float ShownAlpha(const engine::DrawItem& item) {
    return item.color.a * item.alpha;
}

} // namespace

bool Shows(const engine::DrawItem& item) {
    return ShownAlpha(item) >= kClear;
}

// The window draws a text's glyphs at its font size times the item's scale, whatever its rect's width: a label squeezed
// to nothing still shows whole, over its neighbours.
engine::Rect TextBox(const engine::DrawItem& item, const engine::Text& text) {
    const float scale = item.scale;
    const auto lines = text.Lines();
    float widest = 0;
    for (const auto& line : lines)
        widest = std::max(widest, line.width);
    const float size = static_cast<float>(text.FontSize());
    const float lineHeight = engine::FontMetrics::Current().LineHeight(size);
    const float block = lineHeight * static_cast<float>(lines.size());
    const engine::Vector2 align = engine::AlignmentFractions(text.Alignment());
    // Each line's glyphs stand in the middle of its line; the leading above the first and below the last is air.
    const float air = (lineHeight - size) / 2 * scale;
    const float width = widest * scale, height = block * scale;
    const float left = item.rect.x + (item.rect.width - width) * align.x;
    const float top = item.rect.y + item.rect.height - (item.rect.height - height) * align.y - air;
    return {left, top - (height - 2 * air), width, height - 2 * air};
}

std::vector<Element> ScreenElementsOf(const std::vector<engine::DrawItem>& items) {
    std::vector<Element> elements;
    for (const engine::DrawItem& item : items) {
        if (item.kind == engine::DrawKind::Sprite || item.kind == engine::DrawKind::Particle) continue;
        auto* graphic = dynamic_cast<engine::Graphic*>(item.source.Get());
        if (!graphic || !Shows(item)) continue;
        Element element;
        element.item = &item;
        element.object = &graphic->GetGameObject();
        element.text = dynamic_cast<const engine::Text*>(graphic);
        if (element.text && element.text->VisibleText().empty()) continue;
        element.box = element.text ? TextBox(item, *element.text) : item.rect;
        element.whole = element.box;
        if (item.clip) {
            const engine::Rect cut = engine::Rect::Intersection(element.box, *item.clip);
            if (cut.width <= 0 || cut.height <= 0) continue;
            element.clipped = !(cut == element.box);
            element.box = cut;
        }
        if (element.box.width <= 0 || element.box.height <= 0 || !OnScreen(element.box)) continue;
        element.opaque = !element.text && ShownAlpha(item) >= kOpaque;
        Place(element);
        elements.push_back(element);
    }
    return elements;
}

std::string PathOf(const engine::GameObject& object) {
    std::string path = object.Name();
    for (const engine::Transform* at = object.GetTransform().Parent(); at; at = at->Parent())
        path = at->GetGameObject().Name() + "/" + path;
    return path;
}

bool IsAncestor(const engine::GameObject& ancestor, const engine::GameObject& object) {
    return object.GetTransform().IsChildOf(ancestor.GetTransform());
}

} // namespace layoutcheck
