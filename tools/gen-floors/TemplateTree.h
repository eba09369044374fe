#pragma once
// TemplateTree: a template file read as the game reads it, for checking: every node by its path from the root
// ("" is the root), with its components and its position in the template's space.
// - Positions compose down the tree with each parent's scale; templates of floors do not rotate.
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace genfloors {

struct TreePoint {
    float x = 0, y = 0, z = 0;
};

struct TreeNode {
    std::string path;
    const nlohmann::ordered_json* json = nullptr;
    TreePoint position; // in the root's space
};

class TemplateTree {
public:
    explicit TemplateTree(const nlohmann::ordered_json& root);

    const TreeNode* Find(const std::string& path) const;
    // Whether a component type is `type` or a numbered variant of it ("UnitItem2" is a "UnitItem").
    static bool IsOfType(const std::string& actual, const std::string& type);
    // The node's first component of that type (or of a numbered variant), or null.
    const nlohmann::ordered_json* Component(const TreeNode& node, const std::string& type) const;
    // Every node with a component of that type, in tree order.
    std::vector<const TreeNode*> WithComponent(const std::string& type) const;
    // Whether `path` is `ancestor` or lies under it.
    static bool IsUnder(const std::string& path, const std::string& ancestor);

private:
    void Add(const nlohmann::ordered_json& json, const std::string& path, TreePoint origin, TreePoint scale);

    std::map<std::string, TreeNode> nodes;
    std::vector<std::string> order;
};

} // namespace genfloors
