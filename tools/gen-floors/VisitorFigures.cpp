#include "tools/gen-floors/VisitorFigures.h"

#include "tools/gen-floors/FloorFigures.h"
#include "tools/gen-floors/TemplateJson.h"

#include <utility>

namespace genfloors {

namespace {

struct Visitor {
    const char* name;   // the template "Npc_<name>"
    const char* figure; // its skeleton
    const char* type;   // the NPC kind
    const char* icon;   // shown in its bubble
    bool timed;         // shows the bar of its stay
};

// The investor's figure is the first of its bodies; the scene's manager dresses each in one of them.
const Visitor kVisitors[] = {
    {"braxil", "npc_braxil", "braxil", "icon_money", false},
    {"touzi", "npc_touzi_1", "touzi", "icon_money", false},
    {"tousu_1", "npc_tousu_1", "tousu", "feeling_angry_1", true},
    {"tousu_2", "npc_tousu_2", "tousu", "feeling_angry_1", true},
    {"rank", "npc_rank", "rank", "icon_menu_rank", false},
    {"stock", "npc_stock", "stock", "icon_npc_stock", true},
    {"zhibo", "npc_zhibo", "zhibo", "icon_npc_zhibo", true},
};

constexpr Point kBubbleAt{0, 1.75f};
constexpr float kBarWidth = 100, kBarHeight = 8;

// The bubble starts hidden, its feeling panel showing the kind's icon.
Json VisitorBubble(const std::string& icon) {
    Json bubble = Bubble();
    bubble["active"] = false;
    bubble["position"] = At(kBubbleAt);
    for (Json& panel : bubble["children"]) {
        if (panel["name"] == "panel_talk") panel["active"] = false;
        if (panel["name"] != "panel_feel") continue;
        for (Json& child : panel["children"]) {
            if (child["name"] == "want")
                child["components"][1]["sprite"] = icon;
            else
                child["active"] = false;
        }
    }
    return bubble;
}

// The bar grows from its left end.
Json StayBar() {
    Json fill = Node("fill", {},
                     Json::array({{{"type", "RectTransform"},
                                   {"pivot", Json::array({0, 0.5})},
                                   {"anchoredPosition", Json::array({-kBarWidth / 2, 0})},
                                   {"sizeDelta", Json::array({kBarWidth, kBarHeight})}},
                                  UiImage("bar_fill")}));
    Json bg = Node("bg", {}, Json::array({Rect({}, {kBarWidth + 4, kBarHeight + 4}), UiImage("bar_bg")}));
    return WorldCanvas("bar", {0, 1.2f}, {kBarWidth + 4, kBarHeight + 4}, 9,
                       Json::array({{{"type", "NPCProgressBar"}, {"img_progress", "bar/fill"}}}),
                       Json::array({std::move(bg), std::move(fill)}));
}

Json VisitorTemplate(const Visitor& visitor) {
    const std::string skeleton = visitor.figure;
    // The visitor comes after its figure's description, so that its Start follows the figure's.
    Json npc{{"type", "NPC"}, {"npcType", visitor.type}, {"feelTalkPanel", "bubble"}, {"centos_pos", "centre"}};
    if (visitor.timed) npc["progressBar"] = "bar";
    // A clear rect over the body and the bubble that takes the taps.
    Json tap =
        WorldCanvas("tap", {0, 1.1f}, {100, 230}, 0,
                    Json::array({{{"type", "Image"}, {"color", "#ffffff00"}, {"raycastTarget", true}}}), Json::array());
    Json children = Json::array({Body(skeleton), Node("centre", {0, 0.6f}), VisitorBubble(visitor.icon)});
    if (visitor.timed) children.push_back(StayBar());
    children.push_back(std::move(tap));
    return Node("npc", {}, Json::array({RoleInfo(skeleton), OnScreen(), Blinking(), Sorting(), std::move(npc)}),
                std::move(children));
}

} // namespace

void AddVisitorDocuments(DocumentSet& documents) {
    for (const Visitor& visitor : kVisitors)
        documents[RolePath(std::string("Npc_") + visitor.name) + ".json"] = VisitorTemplate(visitor);
}

} // namespace genfloors
