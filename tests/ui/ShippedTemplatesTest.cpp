// Every interface template the game ships builds without a complaint, and the pages keep the page rules.
#include "core/BigNumber.h"
#include "core/GameContext.h"
#include "engine/platform/Log.h"
#include "engine/render2d/SpriteAtlas.h"
#include "engine/res/Templates.h"
#include "engine/res/TextResources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/GameFixture.h"
#include "ui/pages/PageBase.h"
#include "ui/pages/PageConfig.h"
#include "ui/widgets/FuncButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The root is built from a source-directory macro, so the tests do not look for the templates in
// the working directory.
const std::filesystem::path kRoot = std::filesystem::path(KELMAR2_SOURCE_DIR) / "resources";

// "Prefab/UI/..." paths of every shipped interface template.
std::vector<std::string> ShippedTemplates() {
    std::vector<std::string> paths;
    // The throwing form of the iterator is used: if the folder is missing, the test fails with an
    // exception instead of going on with an empty list.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kRoot / "Prefab/UI")) {
        if (entry.path().extension() != ".json") continue;
        // The file "resources/Prefab/UI/Page/PageTask.json" becomes "Prefab/UI/Page/PageTask".
        // generic_string gives forward slashes on any platform, which the prefix test in the page
        // rules below relies on.
        paths.push_back(std::filesystem::relative(entry.path(), kRoot).replace_extension().generic_string());
    }
    // Directory iteration has no specified order. Since a complaint is heard once, sorting keeps
    // it reported against the same template on each run.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// What a template or its sprites made the builder say: a missing file, node, binding, type or setting, a bad value,
// a sprite the atlas lacks.
std::vector<std::string> Complaints(const engine::LogCapture& log) {
    std::vector<std::string> complaints;
    for (const std::string& line : log.Problems()) {
        // Complaints are recognised by their wording alone, so these two phrases must stay in step
        // with the messages that the builder and the atlas log. Other problems in the log are
        // ignored here.
        if (line.starts_with("template ") || line.find("not in the atlas") != std::string::npos)
            complaints.push_back(line);
    }
    return complaints;
}

TEST(ShippedTemplates, EveryInterfaceTemplateBuildsWithoutAComplaint) {
    engine::SpriteAtlas atlas;
    const engine::TextResources resources(kRoot);
    atlas.Load([&resources](const std::string& path) { return resources.Load(path); }, {"atlas/default"});
    // Nothing built yet, so that every complaint is heard (the builder says each one once).
    GameFixture game;
    engine::GameObject& canvas = game.world.GetWorld().CreateGameObject("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    const auto paths = ShippedTemplates();
    // An empty or nearly empty list would let the loop below pass without testing much.
    ASSERT_GT(paths.size(), 10u);
    for (const std::string& path : paths) {
        // A fresh capture for each template ties a complaint to the path being built.
        engine::LogCapture log;
        engine::GameObject* built =
            GameContext::GetTemplates()->Instantiate(game.world.GetWorld(), path, &canvas.GetTransform());
        // The frame runs before the log is read, so what the new objects log on their first frame
        // counts too.
        game.world.RunFrames(1);
        EXPECT_NE(built, nullptr) << path;
        EXPECT_EQ(Complaints(log), std::vector<std::string>{}) << path;
        if (built) game.world.GetWorld().Destroy(*built);
        // This frame gives the destruction time to take effect before the next template is built
        // under the same canvas.
        game.world.RunFrames(1);
    }
}

TEST(ShippedTemplates, PagesAreNamedAfterTheirFileAndKeepThePageRules) {
    GameFixture game;
    game.StartGame();
    for (const std::string& path : ShippedTemplates()) {
        if (!path.starts_with("Prefab/UI/Page/")) continue;
        // "Prefab/UI/Page/PageTask" gives "PageTask". A template in a subfolder would keep the
        // folder in its name.
        const std::string name = path.substr(std::string("Prefab/UI/Page/").size());
        SCOPED_TRACE(name);
        const auto tree = GameContext::GetTemplates()->Find(path);
        // Fatal, because the next line reads through the pointer.
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(tree->name, name);
        engine::GameObject* page = GameContext::GetTemplates()->Instantiate(game.world.GetWorld(), path);
        // A template that fails to build ends up as a null base and is skipped here; the test
        // above is the one that reports it.
        const PageBase* base = page ? page->GetComponent<PageBase>() : nullptr;
        if (!base) continue; // the loading screen is not a page
        // A new page template therefore also needs its name in PageConfig::All.
        EXPECT_NE(std::find(PageConfig::All.begin(), PageConfig::All.end(), name), PageConfig::All.end());
        EXPECT_FALSE(base->IsMainUI && base->IsPopup) << "a main page must not be a popup";
        if (name == PageConfig::PageHotSaleRemind || name == PageConfig::PageTask) {
            EXPECT_TRUE(base->IsPopup) << "its close callback runs at the end of a popup's fade";
        }
    }
}

// Starts the game before building the panel, with no parent given. The result may be null, so
// callers assert on it, and it belongs to the fixture's world, so it must not be used after the
// fixture is gone.
engine::GameObject* StartWithTheUpgradePanel(GameFixture& game) {
    game.StartGame();
    return GameContext::GetTemplates()->Instantiate(game.world.GetWorld(), "Prefab/UI/UpgradePanel");
}

// The unit and staff buttons stand over the middle of the floor: between them the guests below take the taps.
TEST(ShippedTemplates, OnlyTheUpgradePanelsButtonsCatchTaps) {
    GameFixture game;
    engine::GameObject* panel = StartWithTheUpgradePanel(game);
    ASSERT_NE(panel, nullptr);
    // Collects the graphic each button uses as its tap target, then requires that any graphic in
    // the panel that catches taps is one of them. A label or background left as a raycast target
    // fails by name.
    std::vector<const engine::Graphic*> faces;
    for (const engine::Button* button : panel->GetComponentsInChildren<engine::Button>(true))
        faces.push_back(button->TargetGraphic());
    EXPECT_EQ(faces.size(), 6u) << "three units, three staff lines";
    for (const engine::Graphic* graphic : panel->GetComponentsInChildren<engine::Graphic>(true)) {
        if (!graphic->RaycastTarget()) continue;
        EXPECT_NE(std::ranges::find(faces, graphic), faces.end()) << graphic->GetGameObject().Name() << " catches taps";
    }
}

// However long a staff line's price grows, it fits its buy button, and the button stands clear of the attribute.
TEST(ShippedTemplates, AStaffLinesLongestPriceFitsBesideItsAttribute) {
    GameFixture game;
    engine::GameObject* panel = StartWithTheUpgradePanel(game);
    ASSERT_NE(panel, nullptr);
    // Left and right edges of a rectangle, taken from two opposite corners. Both results are in
    // world coordinates, so rectangles with different parents can be compared.
    const auto span = [](const engine::RectTransform& rect) {
        const auto corners = rect.WorldCorners();
        return std::pair{corners[0].x, corners[2].x};
    };
    const std::vector<FuncButton*> lines = panel->GetComponentsInChildren<FuncButton>(true);
    EXPECT_EQ(lines.size(), 3u);
    for (const FuncButton* line : lines) {
        SCOPED_TRACE(line->GetGameObject().Name());
        // The three links are dereferenced below, so a missing one must stop the test here.
        ASSERT_TRUE(line->text_needCoin && line->text_attrib && line->btn);
        engine::Text& price = *line->text_needCoin;
        // The amount is 999,999,900,000. It goes through ToString, so the width measured is that
        // of the game's own number format.
        price.SetText(BigNumber(9999.999e8).ToString());
        const engine::RectTransform& priceRect = *engine::RectTransform::Of(price.GetGameObject());
        // The text must fit its own rectangle, and the checks below keep that rectangle inside the
        // button. Both are needed to show that the price stays on the button.
        EXPECT_LE(price.PreferredWidth(), priceRect.Size().x);
        const auto [priceLeft, priceRight] = span(priceRect);
        const auto [buttonLeft, buttonRight] = span(*engine::RectTransform::Of(line->btn->GetGameObject()));
        EXPECT_GE(priceLeft, buttonLeft);
        EXPECT_LE(priceRight, buttonRight);
        // The parent's rectangle is measured, not the text's own, so the whole block around the
        // attribute has to stay clear.
        const engine::RectTransform* attribute =
            engine::RectTransform::Of(line->text_attrib->GetGameObject())->ParentRect();
        ASSERT_NE(attribute, nullptr);
        // Strictly less: a block that just touches the button fails.
        EXPECT_LT(span(*attribute).second, buttonLeft);
    }
}

} // namespace
