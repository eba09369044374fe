#include "app/EssentialFiles.h"

#include "app/GameSetup.h"
#include "core/LoadingScene.h"
#include "economy/FactoryTable.h"
#include "engine/res/Templates.h"
#include "engine/res/TextResources.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string_view>
#include <vector>

namespace {

using nlohmann::json;

// A template a tree names is read as the tree is: as far down as the loader would go.
constexpr int kMaxDepth = engine::Templates::MaxDepth;

struct TemplateCheck {
    const char* path;
    const char* driver;
    const char* what;
};

constexpr TemplateCheck kLoadingScene{GameSetup::FirstSceneTemplate, "LoadingScene", "the loading scene"};
constexpr TemplateCheck kMainScreen{"Prefab/UI/MainUI", "GameUI", "the main screen"};
constexpr TemplateCheck kTutorial{"Prefab/UI/Guide", "GuideManager", "the tutorial"};
constexpr TemplateCheck kGameScenes[] = {{"Scenes/MainScene", "MainScene", "the main scene"},
                                         {"Scenes/SubScene", "SubScene", "the second scene"}};
constexpr const char* kLoadingPageWhat = "the loading page and its start button";

struct TableCheck {
    const char* path;
    const char* what;
};

constexpr TableCheck kTables[] = {{"json/sceneUnit", "the production units"}, {"json/waiter", "the waiters' levels"}};

// Template trees as the loader reads them, by resource path; nothing for a missing or broken file.
class Trees {
public:
    explicit Trees(const std::filesystem::path& root) : files(root) {}

    const json* Root(const std::string& path) {
        auto known = trees.find(path);
        if (known == trees.end()) {
            const auto text = files.Load(path);
            json parsed = text ? json::parse(*text, nullptr, false) : json(json::value_t::discarded);
            known = trees.emplace(path, parsed.is_object() ? std::move(parsed) : json()).first;
        }
        return known->second.is_object() ? &known->second : nullptr;
    }

    // The node and the roots of the templates it names, the innermost last: what builds the object.
    std::vector<const json*> Layers(const json& node) {
        std::vector<const json*> layers{&node};
        for (const json* at = &node; layers.size() <= kMaxDepth;) {
            const auto named = at->find("template");
            if (named == at->end() || !named->is_string()) break;
            at = Root(named->get<std::string>());
            if (!at) break;
            layers.push_back(at);
        }
        return layers;
    }

    bool HoldsHere(const json& node, std::string_view type) {
        for (const json* layer : Layers(node)) {
            const auto components = layer->find("components");
            if (components == layer->end() || !components->is_array()) continue;
            for (const json& component : *components)
                if (component.is_object() && component.value("type", json()) == type) return true;
        }
        return false;
    }

    bool Holds(const json& node, std::string_view type, int depth = 0) {
        if (depth > kMaxDepth) return false;
        if (HoldsHere(node, type)) return true;
        for (const json* child : Children(node))
            if (Holds(*child, type, depth + 1)) return true;
        return false;
    }

    // The node at `path` ("panel_btn/btn_begin") below `node`, as the built tree finds it; null when none.
    const json* At(const json& node, std::string_view path) {
        const json* at = &node;
        for (size_t start = 0; at && start <= path.size();) {
            const size_t slash = std::min(path.find('/', start), path.size());
            at = Child(*at, path.substr(start, slash - start));
            start = slash + 1;
        }
        return at;
    }

private:
    // A template's children come first, then the node's own.
    std::vector<const json*> Children(const json& node) {
        std::vector<const json*> children;
        const auto layers = Layers(node);
        for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
            const auto list = (*layer)->find("children");
            if (list == (*layer)->end() || !list->is_array()) continue;
            for (const json& child : *list)
                if (child.is_object()) children.push_back(&child);
        }
        return children;
    }

    std::string Name(const json& node) {
        for (const json* layer : Layers(node)) {
            const auto name = layer->find("name");
            if (name != layer->end() && name->is_string()) return name->get<std::string>();
        }
        return "GameObject";
    }

    const json* Child(const json& node, std::string_view name) {
        for (const json* child : Children(node))
            if (Name(*child) == name) return child;
        return nullptr;
    }

    engine::TextResources files;
    std::map<std::string, json, std::less<>> trees;
};

std::string Refusal(const std::filesystem::path& root, const char* path, const std::string& verb) {
    return fmt::format("The game cannot start: {} {} (missing or damaged)", (root / path).string() + ".json", verb);
}

std::optional<std::string> CheckTemplate(Trees& trees, const std::filesystem::path& root, const TemplateCheck& check) {
    const json* tree = trees.Root(check.path);
    if (tree && trees.Holds(*tree, check.driver)) return std::nullopt;
    return Refusal(root, check.path, std::string("does not build ") + check.what);
}

// The page's own driver, on its root, binds the start button by a path from there.
bool HasStartButton(Trees& trees, const json& page) {
    const auto components = page.find("components");
    if (components == page.end() || !components->is_array()) return false;
    for (const json& component : *components) {
        if (!component.is_object() || component.value("type", json()) != "PageLoading") continue;
        const auto path = component.find("btn_begin");
        if (path == component.end() || !path->is_string()) return false;
        const json* button = trees.At(page, path->get<std::string>());
        return button && trees.HoldsHere(*button, "Button");
    }
    return false;
}

std::optional<std::string> CheckTable(const engine::TextResources& files, const std::filesystem::path& root,
                                      const TableCheck& check) {
    const auto text = files.Load(check.path);
    const json file = text ? json::parse(*text, nullptr, false) : json();
    const auto rows = file.is_object() ? file.find("itemList") : file.end();
    if (rows != file.end() && rows->is_array() && !rows->empty()) return std::nullopt;
    return Refusal(root, check.path, std::string("holds no rows of ") + check.what);
}

} // namespace

EssentialFiles::EssentialFiles(std::filesystem::path resourcesRoot) : root(std::move(resourcesRoot)) {}

std::optional<std::string> EssentialFiles::Problem() const {
    Trees trees(root);
    if (auto problem = CheckTemplate(trees, root, kLoadingScene)) return problem;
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
    Trees trees(root);
    if (played.gameSceneID == 1) return CheckTemplate(trees, root, kGameScenes[1]);
    const int floor =
        played.floorOnShow >= 1 && played.floorOnShow <= FactoryTable::FactoryCount ? played.floorOnShow : 1;
    const std::string floorPath = "Prefab/Floor/Factory_" + std::to_string(floor);
    if (auto problem = CheckTemplate(trees, root, {floorPath.c_str(), "FactoryItem", "the floor on show"}))
        return problem;
    return CheckTemplate(trees, root, kGameScenes[0]);
}
