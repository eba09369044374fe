/*
 * Flattens a template's JSON into nodes that can be looked up by path, with positions already
 * composed. The constructor walks the document once through Add, which fills the map for Find and
 * the list of paths that gives WithComponent its order. Nodes keep pointers into the document
 * instead of copies, so it must outlive the tree and stay unchanged.
 */
#include "tools/gen-floors/TemplateTree.h"

#include <algorithm>

namespace genfloors {

namespace {

// [x, y] or [x, y, z]; what is missing stays as in `fallback`.
TreePoint Read(const nlohmann::ordered_json& json, const char* key, TreePoint fallback) {
    // A missing or non-array key gives the whole fallback; a short array or a non-number entry
    // falls back for that axis alone, so a scale of [2, 2] keeps z at 1.
    if (!json.contains(key) || !json[key].is_array()) return fallback;
    const auto& values = json[key];
    const auto at = [&](std::size_t i, float missing) {
        return i < values.size() && values[i].is_number() ? values[i].get<float>() : missing;
    };
    return {at(0, fallback.x), at(1, fallback.y), at(2, fallback.z)};
}

} // namespace

TemplateTree::TemplateTree(const nlohmann::ordered_json& root) {
    Add(root, "", {}, {1, 1, 1});
}

void TemplateTree::Add(const nlohmann::ordered_json& json, const std::string& path, TreePoint origin, TreePoint scale) {
    if (!json.is_object()) return;
    const TreePoint local = Read(json, "position", {0, 0, 0});
    // `scale` is the product of the ancestors' scales: under a parent at x 2 with scale 0.01, a
    // child at 50 lands at 2.5. The node's own scale affects only its children.
    const TreePoint at{origin.x + scale.x * local.x, origin.y + scale.y * local.y, origin.z + scale.z * local.z};
    const TreePoint own = Read(json, "scale", {1, 1, 1});
    nodes[path] = TreeNode{path, &json, at};
    order.push_back(path);
    if (!json.contains("children") || !json["children"].is_array()) return;
    const TreePoint childScale{scale.x * own.x, scale.y * own.y, scale.z * own.z};
    for (const auto& child : json["children"]) {
        const std::string name = child.is_object() ? child.value("name", std::string("GameObject")) : "";
        Add(child, path.empty() ? name : path + "/" + name, at, childScale);
    }
}

const TreeNode* TemplateTree::Find(const std::string& path) const {
    const auto found = nodes.find(path);
    return found == nodes.end() ? nullptr : &found->second;
}

bool TemplateTree::IsOfType(const std::string& actual, const std::string& type) {
    if (!actual.starts_with(type)) return false;
    // Only digits may follow the type: "UnitItem2" matches "UnitItem", "UnitItems" does not. An
    // exact match leaves nothing to test and passes.
    return std::all_of(actual.begin() + static_cast<std::ptrdiff_t>(type.size()), actual.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

const nlohmann::ordered_json* TemplateTree::Component(const TreeNode& node, const std::string& type) const {
    const auto& json = *node.json;
    if (!json.contains("components") || !json["components"].is_array()) return nullptr;
    for (const auto& component : json["components"]) {
        if (component.is_object() && IsOfType(component.value("type", std::string()), type)) return &component;
    }
    return nullptr;
}

std::vector<const TreeNode*> TemplateTree::WithComponent(const std::string& type) const {
    std::vector<const TreeNode*> found;
    // Goes by `order`, parents before their children, because the map would give the paths sorted
    // by text.
    for (const auto& path : order) {
        const TreeNode& node = nodes.at(path);
        if (Component(node, type)) found.push_back(&node);
    }
    return found;
}

bool TemplateTree::IsUnder(const std::string& path, const std::string& ancestor) {
    if (ancestor.empty() || path == ancestor) return true;
    // The slash check keeps "bar2" from counting as a child of "bar", while "bar/fill" does.
    return path.size() > ancestor.size() && path.compare(0, ancestor.size(), ancestor) == 0 &&
           path[ancestor.size()] == '/';
}

} // namespace genfloors
