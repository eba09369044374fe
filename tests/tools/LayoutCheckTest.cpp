/*
 * Runs the layout checker in-process over the shipped game and over damaged copies of it. The
 * shipped screens must give no finding. Each damage row then edits one JSON file in a copy, visits
 * the screen that shows it, and looks for one finding with that screen's prefix and all the
 * expected parts. The JSON helpers report a missing node or component as a test failure and still
 * return a reference, so a stale row shows up as failed instead of crashing.
 */
#include "tools/layout-check/LayoutVisit.h"

#include "tests/tools/ToolProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// Joins the findings one to a line, so that comparing with an empty string prints all of them when
// the test fails.
std::string Listed(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// Takes the first child of that name. When there is none the failure is recorded and the node
// itself is returned, only because a reference is needed; the edit then lands on the parent, but
// the test has already failed.
Json& Child(Json& node, const std::string& name) {
    for (Json& child : node["children"])
        if (child.value("name", "") == name) return child;
    ADD_FAILURE() << "no node " << name;
    return node;
}

// Goes down one name at a time from the root; an empty path gives the root back.
Json& At(Json& root, const std::vector<std::string>& path) {
    Json* node = &root;
    for (const std::string& name : path)
        node = &Child(*node, name);
    return *node;
}

// Takes the first component of the type. As in Child, a miss is recorded as a failure and the node
// stands in for the component.
Json& Component(Json& node, const std::string& type) {
    for (Json& component : node["components"])
        if (component.value("type", "") == type) return component;
    ADD_FAILURE() << "no component " << type << " on " << node.value("name", "");
    return node;
}

// The change is applied before the children are visited, so matches nested inside a match are
// found too. The check for "children" keeps the walk from adding an empty entry to the leaves.
void EachNamed(Json& node, const std::string& name, const std::function<void(Json&)>& change) {
    if (node.value("name", "") == name) change(node);
    if (node.contains("children")) {
        for (Json& child : node["children"])
            EachNamed(child, name, change);
    }
}

// The document is read, changed and written back in full; both streams close with their
// statements, so the checker started afterwards sees the finished file.
void Edit(const std::filesystem::path& file, const std::function<void(Json&)>& change) {
    Json document = Json::parse(std::ifstream(file));
    change(document);
    std::ofstream(file) << document.dump(2);
}

} // namespace

// Every screen of the shipped game keeps the layout rules: the tutorial, the ten floors open and locked, the menu,
// a toast, the celebrations and every page.
TEST(LayoutCheck, TheShippedScreensKeepEveryRule) {
    const layoutcheck::VisitResult result = layoutcheck::CheckLayouts(tooltest::ShippedResources(), {});
    // Guards the line below: a visit that opened few or no screens would also have no findings.
    EXPECT_GE(result.screens, 80);
    EXPECT_EQ(Listed(result.findings), "");
}

// Each kind of damage to a copy of the shipped files is found on the screen that shows it.
TEST(LayoutCheck, ADamagedCopyIsCaughtOnTheScreenThatShowsIt) {
    // One row: the file to edit, the edit, and the finding it must cause.
    struct Damage {
        const char* name;
        const char* file;
        std::function<void(Json&)> change;
        // Serves twice, as the screen the visit is limited to and as the prefix the finding must
        // carry.
        const char* screen;
        // All parts must occur in the same finding, in any order. Splitting the text leaves out
        // what a row does not fix, such as an amount or which of several buttons is hit.
        std::vector<std::string> found; // parts of one finding
    };
    const std::vector<std::string> hud{"Canvas", "PageMain"};
    // Puts Canvas and PageMain in front of a path, so main({"starPanel"}) leads to Canvas,
    // PageMain, starPanel. The path is taken by value because it is extended here.
    const auto main = [&hud](std::vector<std::string> path) {
        path.insert(path.begin(), hud.begin(), hud.end());
        return path;
    };
    const Damage damages[] = {
        {"a text moved off the screen",
         "Prefab/UI/MainUI.json",
         [&](Json& ui) {
             // The offsets are measured from the anchors, so giving both corners large positive x
             // values shifts the text to the right as a whole.
             Json& rect = Component(At(ui, main({"panel_top", "coin", "text_coin"})), "RectTransform");
             rect["offsetMin"] = {462, 0};
             rect["offsetMax"] = {390, 0};
         },
         "floor 1",
         {"text 'MainScene/MainUI/Canvas/PageMain/panel_top/coin/text_coin'", "runs off the screen"}},
        {"a panel moved over another",
         "Prefab/UI/MainUI.json",
         [&](Json& ui) {
             // The star panel is the one moved, but the finding names panel_speed as lying over
             // it, since that one is drawn on top.
             Component(At(ui, main({"starPanel"})), "RectTransform")["anchoredPosition"] = {10, -240};
         },
         "floor 1",
         {"PageMain/panel_speed", "lies over 'MainScene/MainUI/Canvas/PageMain/starPanel"}},
        {"the upgrade buttons back over the floor",
         "Prefab/UI/UpgradePanel.json",
         [](Json& panel) {
             Component(panel, "RectTransform")["anchoredPosition"] = {0, 300};
         },
         "floor 1",
         {"the floor's walkway node", "lies under 'MainScene/MainUI/Canvas/PageMain/panel_bottom/panel_upgrade'"}},
        {"a waiter drawn larger than the others",
         "Prefab/Role/Waiter_2.json",
         [](Json& waiter) {
             // The checker compares waiters with each other: 1.5 is reported as 1.50 times because
             // the others stand at scale 1.
             waiter["scale"] = {1.5, 1.5, 1};
         },
         "floor 1",
         {"waiter '", "is drawn at 1.50 times the scale of the other waiters"}},
        {"a list narrower than its rows",
         "Prefab/UI/Page/PageHandbook.json",
         [](Json& page) {
             // The list is narrowed and the rows keep their width, so it is the row that is
             // reported as cut.
             Component(At(page, {"panel", "scroll"}), "RectTransform")["sizeDelta"] = {540, 840};
         },
         "page PageHandbook",
         {"PageHandbook/panel/scroll/viewport/content/HandbookItem' is cut at its side by the list"}},
        {"a sixth menu button on the bar's old, hand-summed width",
         "Prefab/UI/MainUI.json",
         [&](Json& ui) {
             // Rebuilds a fixed-width bar in steps: the bar gets a set width, the row is tied to
             // it, the fitter that would size the row by its content goes, and one more button is
             // added. Leaving the fitter in would let the row grow with its buttons and nothing
             // would be pushed out.
             Json& bar = At(ui, main({"panel_bottom", "bottomMenu", "panel_menu"}));
             Component(bar, "RectTransform")["sizeDelta"] = {420, 80};
             Json& row = Child(bar, "buttons");
             Json& rect = Component(row, "RectTransform");
             // Anchors at 0,0 and 1,1 stretch the row with the bar, so the bar's 420 limits it.
             rect["anchorMin"] = {0, 0};
             rect["anchorMax"] = {1, 1};
             auto& components = row["components"];
             for (auto at = components.begin(); at != components.end(); ++at) {
                 if (at->value("type", "") == "ContentSizeFitter") {
                     // Erasing invalidates the iterators, so the loop must end here.
                     components.erase(at);
                     break;
                 }
             }
             // Adds a copy of btn_battle before the last button. The expected text stops at
             // "btn_", leaving open which button is pushed out.
             Json& buttons = row["children"];
             buttons.insert(buttons.end() - 1, Child(row, "btn_battle"));
         },
         "floor 1",
         {"PageMain/panel_bottom/bottomMenu/panel_menu/buttons/btn_",
          "is pushed out of its row 'MainScene/MainUI/Canvas/PageMain/panel_bottom/bottomMenu/panel_menu/buttons'"}},
        {"an amount wider than its pill",
         "Prefab/UI/MainUI.json",
         [&](Json& ui) {
             // The two text parts enclose the amount, so the row holds whatever figure the screen
             // shows.
             Component(At(ui, main({"panel_speed"})), "RectTransform")["sizeDelta"] = {150, 52};
         },
         "floor 1",
         {"text 'MainScene/MainUI/Canvas/PageMain/panel_speed/text_speed' (\"", "/分钟\") is "}},
        {"an icon over the amount beside it",
         "Prefab/UI/MainUI.json",
         [&](Json& ui) {
             Component(At(ui, main({"panel_speed", "icon_coin"})), "RectTransform")["anchoredPosition"] = {70, 0};
         },
         "floor 1",
         {"PageMain/panel_speed/text_speed' (\"",
          "lies over 'MainScene/MainUI/Canvas/PageMain/panel_speed/icon_coin'"}},
        {"a staff button's coin back over its four-character name",
         "Prefab/UI/UpgradePanel.json",
         [](Json& panel) {
             // Floor 7 is visited because its waiter button carries the four-character name quoted
             // in the finding; a shorter name might leave room for the coin.
             Component(At(panel, {"staff", "waiter", "button", "coin"}), "RectTransform")["anchoredPosition"] = {6, 12};
         },
         "floor 7",
         {"staff/waiter/button/coin' lies over", "(\"数码顾问\")"}},
        {"the new badge back on the achievement row's corner",
         "Prefab/UI/AchiItem.json",
         [](Json& row) {
             Component(At(row, {"new"}), "RectTransform")["anchoredPosition"] = {-8, -8};
         },
         "page PageTask, achievements",
         {"AchiItem/new' is cut at its side by the list"}},
        {"a handbook caption as wide as its card",
         "Prefab/UI/HandbookItem.json",
         [](Json& card) {
             Component(At(card, {"info"}), "RectTransform")["sizeDelta"] = {182, 76};
         },
         "page PageHandbook, early",
         {"HandbookItem/info' (\"升级", "runs out of the picture it is drawn on"}},
        {"the rival's quote in its old, low bubble",
         "Prefab/UI/Page/PageRank.json",
         [](Json& page) {
             // Changes every bubble of this name at any depth, so the one on the visited screen is
             // sure to be among them. The text is resized along with its bubble: with stretched
             // anchors, a negative size means that much less than the parent.
             EachNamed(page, "rt_npc_talk", [](Json& bubble) {
                 Component(bubble, "RectTransform")["sizeDelta"] = {290, 84};
                 Component(Child(bubble, "Text_npc_talk"), "RectTransform")["sizeDelta"] = {-24, -12};
             });
         },
         "page PageRank, the first rival open",
         {"Text_npc_talk' (\"嘿，新来的", "runs out of the picture it is drawn on"}},
        {"the ladder's title above the screen's top",
         "Prefab/UI/Page/PageRank.json",
         [](Json& page) {
             Component(At(page, {"panel", "title_bar"}), "RectTransform")["anchoredPosition"] = {0, 40};
         },
         "page PageRank",
         {"PageRank/panel/title_bar' runs off the screen"}},
        {"a dispatched manager's factory back on its card's foot",
         "Prefab/UI/Manager/ManagerItem.json",
         [](Json& card) {
             // The position and the font size are changed together, since the caption's place and
             // its height both decide whether it stays inside the card's picture.
             Json& factory = At(card, {"factory"});
             Component(factory, "RectTransform")["anchoredPosition"] = {0, -96};
             Component(factory, "Text")["fontSize"] = 20;
         },
         "page PageManagerPaiqian, a manager dispatched",
         {"ManagerItem/factory' (\"追梦汽车工厂\")", "runs out of the picture it is drawn on"}},
        {"the reputation panel back at two rows' height",
         "Prefab/UI/MainUI.json",
         [&](Json& ui) {
             Component(At(ui, main({"panel_happy"})), "RectTransform")["sizeDelta"] = {384, 96};
         },
         "floor 1",
         {"the floor's worker of unit 3 has its face under 'MainScene/MainUI/Canvas/PageMain/panel_happy'"}},
        {"the mystery customer's call back over the first counter",
         "Prefab/UI/MainUI.json",
         [&](Json& ui) {
             // The anchored position is that of the pivot, so the two must be set together to put
             // the call where the row wants it.
             Json& rect = Component(At(ui, main({"panel_braxil", "paopao"})), "RectTransform");
             rect["pivot"] = {0.2, 0};
             rect["anchoredPosition"] = {40, 292};
         },
         "floor 1",
         {"the floor's worker of unit 1 has its face under 'MainScene/MainUI/Canvas/PageMain/panel_braxil/paopao'"}},
        {"the tipster's stand back under the boosts' buttons",
         "Prefab/Floor/Factory_3.json",
         [](Json& floor) {
             // Stands are placed in the floor's own coordinates, while the menu that hides them
             // belongs to the canvas, so this row needs the checker to compare world and screen
             // positions. The finding lists every part of the visitor that is covered.
             At(floor, {"factoryLayer", "pos_npc_stock"})["position"] = {2.75, 0.2};
         },
         "visitors on floor 3",
         {"'MainScene/World/floors/factory_3/factoryLayer/npc' has its bubble, figure, bar under "
          "'MainScene/MainUI/Canvas/PageMain/righMenu'"}},
        {"the rival's stand back under the mystery customer's call",
         "Prefab/Floor/Factory_5.json",
         [](Json& floor) {
             At(floor, {"factoryLayer", "pos_npc_rank"})["position"] = {-2.75, 0.2};
         },
         "visitors on floor 5",
         {"the floor's rival", "under 'MainScene/MainUI/Canvas/PageMain/panel_braxil'"}},
        {"an investor's stand in the entry line",
         "Prefab/Floor/Factory_5.json",
         [](Json& floor) {
             // The finding names the place in the line, so the point has to stay near the second
             // place and not the first or third.
             At(floor, {"factoryLayer", "pos_npc_touzi_2"})["position"] = {1.9, -1.35};
         },
         "visitors on floor 5",
         {"the floor's investor 'MainScene/World/floors/factory_5/factoryLayer/pos_npc_touzi_2' stands in the entry "
          "line place 2"}},
        {"the complainer's stand behind a counter",
         "Prefab/Floor/Factory_4.json",
         [](Json& floor) {
             At(floor, {"factoryLayer", "pos_npc_tousu"})["position"] = {0, 1.4};
         },
         "visitors on floor 4",
         {"the floor's complainer", "stands on the counter of unit 11"}},
        {"the complainer at the rival's stand",
         "Prefab/Floor/Factory_6.json",
         [](Json& floor) {
             // The expected part ends before the other visitor's name, so it matches whichever
             // figure is reported as sharing the stand.
             At(floor, {"factoryLayer", "pos_npc_tousu"})["position"] = {1.0, -0.62};
         },
         "visitors on floor 6",
         {"the floor's complainer", "stands where the floor's"}},
        {"the entry line's tap area sorted once, before the floors are stacked",
         "Prefab/Floor/Factory_7.json",
         [](Json& floor) {
             // Nothing is moved here. Only the tap area's sorting changes, and the fault shows in
             // which object a tap on the investor reaches.
             Component(At(floor, {"factoryLayer", "enter_line", "tap"}), "AutoUpdateSortingOrder")["IsStatic"] = true;
         },
         "visitors on floor 7",
         {"the floor's investor", "a tap at the middle of its figure reaches "
                                  "'MainScene/World/floors/factory_7/factoryLayer/enter_line/tap'"}},
        {"the VIP's stand where his line runs under the mystery customer's button and falls silent",
         "Prefab/Floor/Factory_4.json",
         [](Json& floor) {
             At(floor, {"factoryLayer", "pos_npc_braxil"})["position"] = {-1.3, 0.2};
         },
         "the VIP on floor 4",
         {"the floor's VIP", "has its bubble open with nothing drawn in it"}},
        {"a celebration under the main screen",
         "Prefab/UI/Effect/AssetsBeyondEffect.json",
         [](Json& effect) {
             // Takes away the effect's own Canvas, after which it still covers the screen but
             // draws beneath the main one. The return follows the erase at once because the
             // iterators are no longer valid.
             auto& components = effect["components"];
             for (auto at = components.begin(); at != components.end(); ++at) {
                 if (at->value("type", "") == "Canvas") {
                     components.erase(at);
                     return;
                 }
             }
         },
         "wealth overtaking",
         {"AssetsBeyondEffect'", "covers the screen but draws beneath"}},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // Copies more folders than the floor tests do, because the checker builds whole screens
        // and needs their scenes, pictures, texts and settings as well.
        const tooltest::TableCopy copy(
            "layout", {"Prefab", "Scenes", "atlas", "json", "language", "skeleton", "sound", "settings.json"});
        Edit(copy.Root() / damage.file, damage.change);
        const layoutcheck::VisitResult result = layoutcheck::CheckLayouts(copy.Root(), {damage.screen, {}});
        // A screen name that matches nothing would give no findings and a misleading failure
        // below, so the test stops here instead, and the rows after it are not run.
        ASSERT_GE(result.screens, 1);
        bool found = false;
        for (const std::string& finding : result.findings) {
            // The colon after the screen's name makes the match exact: "floor 1: " does not accept
            // a finding on "floor 10: ", nor "page PageRank: " one on "page PageRank, the first
            // rival open: ".
            bool all = finding.starts_with(std::string(damage.screen) + ": ");
            for (const std::string& part : damage.found)
                all = all && finding.find(part) != std::string::npos;
            // One matching finding is enough; the same damage may cause others, and they are
            // printed only when none matches.
            found = found || all;
        }
        EXPECT_TRUE(found) << Listed(result.findings);
    }
}
