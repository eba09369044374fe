#pragma once
// ScreenElements: the draw list read as the layout rules see it: each shown image and text with the layer it
// belongs to and the box it covers on the screen.
// - Layers: Cover (pages, effects, toasts, message boxes, the tutorial, the swipe hint, the frenzy, the pointing
//   hand, the scene's fade), Hud (the main screen and any other screen canvas), Card (a locked floor's card), World
//   (the rest of the world: sprites, bubbles, rings).
// - root is the object that starts the layer (the page's frame, the effect layer, the main screen, the card);
//   panel is root's child on the way to the element (the element's object when it is that child). A page, a
//   toast line, the main screen and the card are laid out: their parts keep clear of one another; the effects,
//   the tutorial and the other covering layers move their parts over one another by design.
// - An image's box is its rect; a text's box is its lines as drawn, aligned in its rect, cut by its mask.
// - Left out: graphics drawn (nearly) clear, empty texts, boxes of no size or off the screen (a tip parked past an
//   edge touches it), graphics their mask hides wholly. Things in flight (coins, stars, floating numbers) are kept
//   but marked: each is a moment over whatever it passes, yet it must not leave the screen.
#include "engine/math/Rect.h"
#include "engine/ui/DrawList.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
class World;
} // namespace engine

namespace layoutcheck {

enum class Layer { Cover, Hud, Card, World };

struct Element {
    const engine::DrawItem* item = nullptr;
    engine::GameObject* object = nullptr;
    engine::GameObject* root = nullptr;
    engine::GameObject* panel = nullptr;
    Layer layer = Layer::World;
    engine::Rect box;
    engine::Rect whole;    // its box before its mask cut it
    bool laidOut = true;   // its layer's parts keep clear of one another (not so the effects, which move)
    bool clipped = false;  // its mask cuts part of it
    bool opaque = false;   // an image drawn at half alpha or more
    bool inFlight = false; // a coin, star or floating number on its way somewhere
    const engine::Text* text = nullptr;
};

// Whether the item is drawn at all, not (nearly) clear.
bool Shows(const engine::DrawItem& item);
// Every element of the draw list, in drawing order.
std::vector<Element> ScreenElementsOf(const std::vector<engine::DrawItem>& items);
// The lines as drawn, in screen units, before any mask.
engine::Rect TextBox(const engine::DrawItem& item, const engine::Text& text);
// The object's path from its scene root ("Canvas/PageMain/panel_top").
std::string PathOf(const engine::GameObject& object);
bool IsAncestor(const engine::GameObject& ancestor, const engine::GameObject& object);

} // namespace layoutcheck
