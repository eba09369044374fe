/*
 * Builds the JSON pieces that templates are assembled from: components such as sprites, rects and
 * images, and the nodes that hold them. Node joins components and children into a tree, and
 * WorldCanvas uses it for a canvas with its own scale. Points go through At, so coordinates are
 * rounded alike.
 */
#include "tools/gen-floors/TemplateJson.h"

#include <cmath>
#include <utility>

namespace genfloors {

double Rounded(float value) {
    // Drops the tail a float gains when widened: 1.1f becomes 1100.00002 after scaling, rounds to
    // 1100 and is written as 1.1.
    return std::round(static_cast<double>(value) * 1000.0) / 1000.0;
}

Json At(Point p) {
    return Json::array({Rounded(p.x), Rounded(p.y)});
}

Json Node(const std::string& name, Point at, Json components, Json children) {
    Json node{{"name", name}};
    // Compared before rounding, so an offset of 0.0001 is still written, as zeros.
    if (at.x != 0 || at.y != 0) node["position"] = At(at);
    if (!components.empty()) node["components"] = std::move(components);
    if (!children.empty()) node["children"] = std::move(children);
    return node;
}

Json Sprite(const std::string& sprite, Point size, const char* layer, int order) {
    return {{"type", "SpriteRenderer"},
            {"sprite", sprite},
            {"sortingLayer", layer},
            {"sortingOrder", order},
            {"size", At(size)}};
}

Json Paths(const std::vector<std::string>& paths) {
    Json list = Json::array();
    for (const auto& path : paths)
        list.push_back(path);
    return list;
}

Json Rect(Point at, Point size) {
    return {{"type", "RectTransform"}, {"anchoredPosition", At(at)}, {"sizeDelta", At(size)}};
}

Json WorldCanvas(const std::string& name, Point at, Point size, int order, Json components, Json children) {
    // The canvas's own rect keeps the node's position: only its size is set.
    Json all = Json::array(
        {{{"type", "RectTransform"}, {"sizeDelta", At(size)}},
         {{"type", "Canvas"}, {"renderMode", "WorldSpace"}, {"sortingLayer", kFigureLayer}, {"sortingOrder", order}}});
    for (auto& component : components)
        all.push_back(std::move(component));
    Json node = Node(name, at, std::move(all), std::move(children));
    // A canvas 100 by 230 units covers 1 by 2.3 world units.
    node["scale"] = Json::array({0.01, 0.01});
    return node;
}

Json UiImage(const std::string& sprite, Json extra) {
    Json image{{"type", "Image"}, {"sprite", sprite}, {"raycastTarget", false}};
    // Applied last, so a key in `extra` replaces the default of the same name.
    for (auto& [key, value] : extra.items())
        image[key] = value;
    return image;
}

} // namespace genfloors
