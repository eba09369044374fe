#pragma once
// Small builders for interface tests: a screen canvas and rect children placed in it.
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace uitest {

inline engine::Canvas& MakeCanvas(engine::World& world, const std::string& name, std::string layer = "UI",
                                  int order = 0, engine::RenderMode mode = engine::RenderMode::ScreenSpaceOverlay) {
    engine::GameObject& object = world.CreateGameObject(name);
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.SetSortingLayerName(std::move(layer));
    canvas.SetSortingOrder(order);
    canvas.SetRenderMode(mode);
    return canvas;
}

// A child rect with point anchors at the parent's centre: `centre` is its offset, `size` its size.
inline engine::RectTransform& MakeRect(engine::World& world, engine::GameObject& parent, const std::string& name,
                                       engine::Vector2 centre = {}, engine::Vector2 size = {100, 100}) {
    engine::GameObject& object = world.CreateGameObject(name, &parent.GetTransform());
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(centre);
    return rect;
}

inline engine::Image& MakeImage(engine::World& world, engine::GameObject& parent, const std::string& name,
                                engine::Vector2 centre = {}, engine::Vector2 size = {100, 100}) {
    engine::RectTransform& rect = MakeRect(world, parent, name, centre, size);
    return rect.GetGameObject().AddComponent<engine::Image>();
}

} // namespace uitest
