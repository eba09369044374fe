/*
 * Builds the world map page as a JSON tree of named elements with their components. Content lays
 * out the scrolling part from the bottom up, with the roads first, then the factory icons and the
 * role picture, and records the paths of the icons, names and road control points as it creates
 * them. BuildMapPage wraps that content in a viewport and a scroll area, adds the top bar, and
 * writes the recorded paths into the PageMap component. Those bindings are plain text, so renaming
 * or moving an element means changing its path as well.
 */
#include "tools/gen-floors/MapPage.h"

#include "economy/FactoryTable.h"
#include "tools/gen-floors/FloorParameters.h"
#include "ui/pages/PageConfig.h"

#include <array>
#include <string>
#include <vector>

namespace genfloors {

namespace {

constexpr float kFirstY = 170;
// Larger than twice kBend would not be needed: at 230 against 2 x 120, the two bends of a road
// overlap by 10 units in height.
constexpr float kStepY = 230;
constexpr float kSideX = 150;
constexpr float kBend = 120; // how far the road leaves an icon before it turns
constexpr int kDotsPerRoad = 7;
constexpr float kTopBar = 160;

// Odd factories stand on the left and even ones on the right, each a step higher: factory 1 at
// (-150, 170), factory 2 at (150, 400), factory 10 at (150, 2240).
Point Icon(int fid) {
    return {fid % 2 == 1 ? -kSideX : kSideX, kFirstY + kStepY * static_cast<float>(fid - 1)};
}

// The road into factory f: from the icon before it, leaving upward and arriving from below.
std::array<Point, 4> Road(int fid) {
    // Needs a factory before this one, so fid starts at 2. Road(2) runs from (-150, 170) by way of
    // (-150, 290) and (150, 280) to (150, 400).
    const Point from = Icon(fid - 1);
    const Point to = Icon(fid);
    return {from, Point{from.x, from.y + kBend}, Point{to.x, to.y - kBend}, to};
}

// A cubic Bezier curve: the middle two points pull the road without lying on it, and t = 0 and t =
// 1 give the two icons. Halfway along road 2 the weights are 0.125, 0.375, 0.375 and 0.125, which
// gives (0, 285).
Point OnRoad(const std::array<Point, 4>& road, float t) {
    const float u = 1 - t;
    const float a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return {a * road[0].x + b * road[1].x + c * road[2].x + d * road[3].x,
            a * road[0].y + b * road[1].y + c * road[2].y + d * road[3].y};
}

Json Xy(float x, float y) {
    return Json::array({x, y});
}

// A rect anchored at the bottom middle of its parent.
Json Placed(Point at, Point size) {
    // Both anchors are the same point, so sizeDelta is the full size and does not change with the
    // parent's.
    return {{"type", "RectTransform"},
            {"anchorMin", Xy(0.5f, 0)},
            {"anchorMax", Xy(0.5f, 0)},
            {"anchoredPosition", Xy(at.x, at.y)},
            {"sizeDelta", Xy(size.x, size.y)}};
}

// Fills the parent, with the offsets measured from its lower left and upper right corners. A
// negative y in offsetMax therefore lowers the top edge.
Json Stretched(Point offsetMin = {}, Point offsetMax = {}) {
    return {{"type", "RectTransform"},
            {"anchorMin", Xy(0, 0)},
            {"anchorMax", Xy(1, 1)},
            {"offsetMin", Xy(offsetMin.x, offsetMin.y)},
            {"offsetMax", Xy(offsetMax.x, offsetMax.y)}};
}

Json Picture(const std::string& sprite) {
    return {{"type", "Image"}, {"sprite", sprite}, {"raycastTarget", false}};
}

Json Label(const std::string& text, int size) {
    return {{"type", "Text"},       {"text", text},          {"fontSize", size}, {"alignment", "MiddleCenter"},
            {"color", "#ffffffff"}, {"raycastTarget", false}};
}

// Text over the map's pictures reads through an outline in the tone beneath it.
Json Outline(const std::string& color) {
    return {{"type", "Shadow"}, {"style", "Outline"}, {"effectColor", color}, {"effectDistance", Xy(2, -2)}};
}

// Leaves out "children" when there are none, so leaf elements carry just a name and components.
Json Element(const std::string& name, Json components, Json children = Json::array()) {
    Json node{{"name", name}, {"components", std::move(components)}};
    if (!children.empty()) node["children"] = std::move(children);
    return node;
}

// Must match the names of the nested elements in BuildMapPage and Content, since the bindings are
// built from it.
const std::string kContent = "scroll/viewport/content";

// Appends to the three lists in factory order. `controls` gets two paths a road, starting with the
// road into factory 2, so the pair for factory f begins at index 2 * (f - 2).
Json Content(const FloorTable& table, std::vector<std::string>& icons, std::vector<std::string>& names,
             std::vector<std::string>& controls) {
    Json children = Json::array();
    // Factory 1 has no road leading into it.
    for (int fid = 2; fid <= FactoryTable::FactoryCount; ++fid) {
        const auto road = Road(fid);
        for (int i = 1; i <= kDotsPerRoad; ++i) {
            // Divides by one more than the number of dots, so t runs from 1/8 to 7/8 and no dot
            // falls on an icon's own position.
            const Point dot = OnRoad(road, static_cast<float>(i) / (kDotsPerRoad + 1));
            children.push_back(Element("road_" + std::to_string(fid) + "_" + std::to_string(i),
                                       Json::array({Placed(dot, {14, 14}), Picture("map_dot")})));
        }
        // Elements without a picture that just mark the road's two inner points, road[1] and
        // road[2]. The outer two need no marker, being the positions of the icons.
        for (int k = 1; k <= 2; ++k) {
            const std::string name = "road_" + std::to_string(fid) + "_control_" + std::to_string(k);
            controls.push_back(kContent + "/" + name);
            children.push_back(Element(name, Json::array({Placed(road[static_cast<std::size_t>(k)], {1, 1})})));
        }
    }
    // Comes after the roads because later siblings are drawn over earlier ones: the icons cover
    // the dots.
    for (int fid = 1; fid <= FactoryTable::FactoryCount; ++fid) {
        const std::string path = kContent + "/icon_" + std::to_string(fid);
        icons.push_back(path);
        names.push_back(path + "/name");
        // A factory without a table row still gets its icon, with an empty name, so the lists keep
        // one entry a factory.
        const auto found = table.find(fid);
        children.push_back(Element(
            "icon_" + std::to_string(fid),
            Json::array({Placed(Icon(fid), {150, 150}),
                         {{"type", "MapFactoryIcon"},
                          {"grayEffect", path + "/picture"},
                          {"outlineEffect", path + "/outline"}}}),
            Json::array({
                Element("outline", Json::array({Placed({0, 75}, {176, 176}), Picture("map_icon_outline")})),
                Element("picture",
                        Json::array({Placed({0, 75}, {150, 150}), Picture("map_icon_" + std::to_string(fid))})),
                Element("name",
                        Json::array({Placed({0, -24}, {240, 40}),
                                     Label(found == table.end() ? "" : found->second.name, 26), Outline("#2f6b1fff")})),
            })));
    }
    // Starts on factory 1 and comes last, so it is drawn above the icons.
    children.push_back(Element("role", Json::array({Placed(Icon(1), {64, 84}), Picture("map_role")})));
    // The last icon's height plus the same margin as below the first: 170 + 230 * 9 + 170 = 2410,
    // with icon 10 at 2240.
    const float height = kFirstY + kStepY * (FactoryTable::FactoryCount - 1) + kFirstY;
    return Element("content",
                   Json::array({{{"type", "RectTransform"},
                                 {"anchorMin", Xy(0, 0)},
                                 {"anchorMax", Xy(1, 0)},
                                 {"pivot", Xy(0.5f, 0)},
                                 {"sizeDelta", Xy(0, height)},
                                 {"anchoredPosition", Xy(0, 0)}},
                                Picture("map_ground")}),
                   std::move(children));
}

Json Strings(const std::vector<std::string>& list) {
    Json json = Json::array();
    for (const auto& entry : list)
        json.push_back(entry);
    return json;
}

} // namespace

Json BuildMapPage(const FloorTable& table) {
    std::vector<std::string> icons, names, controls;
    // Must run before the page element below is put together, since it fills the lists that
    // PageMap's bindings are written from.
    Json content = Content(table, icons, names, controls);
    // The mask clips the content to the viewport. The nearly transparent image, unlike the
    // pictures made by Picture, does not turn its raycast target off.
    Json viewport = Element(
        "viewport", Json::array({Stretched(), {{"type", "RectMask2D"}}, {{"type", "Image"}, {"color", "#ffffff03"}}}),
        Json::array({std::move(content)}));
    // The top edge lies 160 - 40 = 120 units below the page's, so the area reaches 40 units under
    // the bar as it is placed here, and meets its lower edge if the bar is raised by 40.
    Json scroll = Element(
        "scroll",
        Json::array(
            {Stretched({0, 0}, {0, -(kTopBar - 40)}),
             {{"type", "ScrollRect"}, {"content", kContent}, {"viewport", "scroll/viewport"}, {"horizontal", false}}}),
        Json::array({std::move(viewport)}));
    // The title leaves out the bar's top 40 units and so is centred in the lower 120. The close
    // button, anchored to the lower right corner at a height of 60, sits on the same middle line.
    Json top = Element(
        "panel_top",
        Json::array({{{"type", "RectTransform"},
                      {"anchorMin", Xy(0, 1)},
                      {"anchorMax", Xy(1, 1)},
                      {"pivot", Xy(0.5f, 1)},
                      {"sizeDelta", Xy(0, kTopBar)}},
                     Picture("map_title_bar")}),
        Json::array({
            // The bar's top 40 units may lie above the screen (see PageMap::Start).
            Element("title", Json::array({Stretched({0, 0}, {0, -40}), Label("世界地图", 40), Outline("#4e2b6cff")})),
            Element("btn_close", Json::array({{{"type", "RectTransform"},
                                               {"anchorMin", Xy(1, 0)},
                                               {"anchorMax", Xy(1, 0)},
                                               {"anchoredPosition", Xy(-60, 60)},
                                               {"sizeDelta", Xy(64, 64)}},
                                              {{"type", "Image"}, {"sprite", "btn_close"}},
                                              {{"type", "Button"}}})),
        }));
    // The paths are relative to this page element, which is why they begin at "scroll" or
    // "panel_top". The scroll area precedes the bar among the children, so the bar is drawn over
    // the map.
    return Element(std::string(PageConfig::PageMap),
                   Json::array({Stretched(),
                                {{"type", "Image"}, {"color", "#1d2b3aff"}},
                                {{"type", "PageMap"},
                                 {"iconList", Strings(icons)},
                                 {"text_factory_names", Strings(names)},
                                 {"roleMovePath", Strings(controls)},
                                 {"img_role", kContent + "/role"},
                                 {"btn_close", "panel_top/btn_close"},
                                 {"panel_top", "panel_top"},
                                 {"scrollRect", "scroll"},
                                 {"viewPointTransform", "scroll/viewport"},
                                 {"contentTransform", kContent}}}),
                   Json::array({std::move(scroll), std::move(top)}));
}

} // namespace genfloors
