#pragma once
// TemplateTrees: template files read as plain JSON trees, as the loader would build them, for checks that must
// run before anything is built or written.
// - Root gives a template's root node by resource path ("Prefab/Floor/Factory_1"); nothing for a file that is
//   missing, not JSON or not an object. Each file is read once.
// - A node that names a template is read with that template's layers under it, as deep as the loader goes
//   (engine::Templates::MaxDepth): its components and children count, its own first.
// - Logs nothing.
#include "engine/res/TextResources.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class TemplateTrees {
public:
    using json = nlohmann::json;

    explicit TemplateTrees(const std::filesystem::path& root);

    const json* Root(const std::string& path);
    // The node and the roots of the templates it names, the innermost last: what builds the object.
    std::vector<const json*> Layers(const json& node);
    // The node's own component of that type (its templates' counted); null when none.
    const json* ComponentHere(const json& node, std::string_view type);
    bool HoldsHere(const json& node, std::string_view type) { return ComponentHere(node, type) != nullptr; }
    // Whether the node or any node below it holds a component of that type.
    bool Holds(const json& node, std::string_view type, int depth = 0);
    // The node at `path` ("panel_btn/btn_begin") below `node`, as the built tree finds it; null when none.
    const json* At(const json& node, std::string_view path);

private:
    // A template's children come first, then the node's own.
    std::vector<const json*> Children(const json& node);
    std::string Name(const json& node);
    const json* Child(const json& node, std::string_view name);

    engine::TextResources files;
    std::map<std::string, json, std::less<>> trees;
};
