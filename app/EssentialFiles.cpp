/*
 * Reads the game's data files ahead of the game and words a refusal for the first one that does
 * not hold what it must. The constants pair each file with what to look for and how to name it;
 * the two Problem methods walk them through TemplateTrees and TextResources. Each call reads with
 * readers of its own and changes nothing in the object, so the calls are independent, and the
 * order of the checks decides which fault is reported.
 */
#include "app/EssentialFiles.h"

#include "app/FloorCheck.h"
#include "app/GameSetup.h"
#include "app/TemplateTrees.h"
#include "core/LoadingScene.h"
#include "economy/FactoryTable.h"
#include "economy/FactoryUnitTable.h"
#include "economy/StaffLevelTable.h"
#include "engine/res/TextResources.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string_view>
#include <vector>

namespace {

using nlohmann::json;

// path is relative to the resources root and has no ".json", which Refusal adds. driver is a
// component type name as templates write it, and what ends the sentence "does not build ...".
struct TemplateCheck {
    const char* path;
    const char* driver;
    const char* what;
};

constexpr TemplateCheck kLoadingScene{GameSetup::FirstSceneTemplate, "LoadingScene", "the loading scene"};
constexpr TemplateCheck kMainScreen{"Prefab/UI/MainUI", "GameUI", "the main screen"};
constexpr TemplateCheck kTutorial{"Prefab/UI/Guide", "GuideManager", "the tutorial"};
// The index is the game scene ID of Played, 0 or 1, so the order of the rows must not change.
constexpr TemplateCheck kGameScenes[] = {{"Scenes/MainScene", "MainScene", "the main scene"},
                                         {"Scenes/SubScene", "SubScene", "the second scene"}};
constexpr const char* kLoadingPageWhat = "the loading page and its start button";

// usableRows is a plain function pointer, so that tables of different classes fit in one constexpr
// array.
struct TableCheck {
    const char* path;
    const char* what;
    std::size_t (*usableRows)(const std::string& text);
};

// The rows the game's own table keeps, read into a table of the check's own.
template <class Table> std::size_t UsableRows(const std::string& text) {
    Table table;
    return table.InitializeQuietly(text);
}

constexpr TableCheck kTables[] = {{"json/sceneUnit", "the production units", UsableRows<FactoryUnitTable>},
                                  {"json/waiter", "the waiters' levels", UsableRows<WaiterTable>}};

// For "Prefab/UI/MainUI" the line reads "The game cannot start: <root>/Prefab/UI/MainUI.json does
// not build the main screen (missing or damaged)", so verb has to be a phrase that follows a file
// name.
std::string Refusal(const std::filesystem::path& root, const char* path, const std::string& verb) {
    return fmt::format("The game cannot start: {} {} (missing or damaged)", (root / path).string() + ".json", verb);
}

// A file that gives no tree and a tree without the driver end in the same line.
std::optional<std::string> CheckTemplate(TemplateTrees& trees, const std::filesystem::path& root,
                                         const TemplateCheck& check) {
    const json* tree = trees.Root(check.path);
    if (tree && trees.Holds(*tree, check.driver)) return std::nullopt;
    return Refusal(root, check.path, std::string("does not build ") + check.what);
}

// The page's own driver, on its root, binds the start button by a path from there.
bool HasStartButton(TemplateTrees& trees, const json& page) {
    const auto components = page.find("components");
    if (components == page.end() || !components->is_array()) return false;
    // The first PageLoading decides: if its btn_begin is absent, not text or leads to no Button,
    // the page fails without looking for another.
    for (const json& component : *components) {
        // The null json default lets a type that is absent or not text compare unequal instead of
        // throwing.
        if (!component.is_object() || component.value("type", json()) != "PageLoading") continue;
        const auto path = component.find("btn_begin");
        if (path == component.end() || !path->is_string()) return false;
        const json* button = trees.At(page, path->get<std::string>());
        return button && trees.HoldsHere(*button, "Button");
    }
    return false;
}

// A file that cannot be loaded and one whose rows are all turned down are refused alike.
std::optional<std::string> CheckTable(const engine::TextResources& files, const std::filesystem::path& root,
                                      const TableCheck& check) {
    const auto text = files.Load(check.path);
    if (text && check.usableRows(*text) > 0) return std::nullopt;
    return Refusal(root, check.path, std::string("holds no rows of ") + check.what);
}

} // namespace

EssentialFiles::EssentialFiles(std::filesystem::path resourcesRoot) : root(std::move(resourcesRoot)) {}

std::optional<std::string> EssentialFiles::Problem() const {
    TemplateTrees trees(root);
    if (auto problem = CheckTemplate(trees, root, kLoadingScene)) return problem;
    // The page is checked apart from the other templates because finding its driver is not enough:
    // the button it binds must exist too.
    const json* page = trees.Root(LoadingScene::PageTemplate);
    if (!page || !HasStartButton(trees, *page))
        return Refusal(root, LoadingScene::PageTemplate, std::string("does not build ") + kLoadingPageWhat);
    for (const TemplateCheck& check : {kMainScreen, kTutorial})
        if (auto problem = CheckTemplate(trees, root, check)) return problem;
    const engine::TextResources files(root);
    for (const TableCheck& check : kTables)
        if (auto problem = CheckTable(files, root, check)) return problem;
    return std::nullopt;
}

std::optional<std::string> EssentialFiles::Problem(const Played& played) const {
    TemplateTrees trees(root);
    // The second scene shows no floor, so its template is the whole check. Any other ID, not just
    // 0, is taken as the main scene.
    if (played.gameSceneID == 1) return CheckTemplate(trees, root, kGameScenes[1]);
    // A floor outside 1 to FactoryCount is checked as floor 1, so a save holding 0 asks for
    // Factory_1.
    const int floor =
        played.floorOnShow >= 1 && played.floorOnShow <= FactoryTable::FactoryCount ? played.floorOnShow : 1;
    const std::string floorPath = "Prefab/Floor/Factory_" + std::to_string(floor);
    if (auto problem = CheckTemplate(trees, root, {floorPath.c_str(), "FactoryItem", "the floor on show"}))
        return problem;
    // Root can be dereferenced because the check above has already returned if this path gave no
    // tree.
    if (auto problem = FloorProblem(trees, *trees.Root(floorPath))) return Refusal(root, floorPath.c_str(), *problem);
    return CheckTemplate(trees, root, kGameScenes[0]);
}
