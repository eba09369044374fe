#pragma once
// Templates: object trees described in JSON, read by resource path and instantiated into a world.
// - A node: { "name": "...", "active": true, "tag": "...", "position": [x, y(, z)], "rotation": z,
//   "scale": [x, y(, z)], "components": [ { "type": "Image", <settings and bindings> }, ... ],
//   "children": [ nodes ] }. Everything but the name is optional.
// - Settings are applied in the order of the type's field table, whatever the order in the file.
// - Bindings name nodes by path from the template's root ("Top/BtnClose"; "" is the root itself) and are
//   resolved once the whole tree exists, before any Awake.
// - "template": "<path>" on a node builds that template there first (its bindings resolved against that node),
//   then applies the node's own name, transform, components and children over it. A template that includes
//   itself, directly or not, is refused (logged) and the node is built without it.
// - A missing file, broken JSON, an unknown type or setting, a bad value, a missing node or a node without
//   the bound component is logged (once per template and problem); the rest of the tree is built and the
//   field stays empty. A node's own fields of the wrong kind ("name": 5) are logged and left at their defaults;
//   nodes nested deeper than MaxDepth are left out. A file whose reading fails anyway is logged as damaged and
//   builds nothing, as a missing one.
// - Parsed templates are cached by path, failures too.
#include "engine/res/ComponentRegistry.h"
#include "engine/scene/World.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TemplateNode {
    struct Part {
        const ComponentType* type;
        nlohmann::json settings;
    };

    std::string name;
    bool active = true;
    std::optional<std::string> tag;
    std::optional<Vector3> position;
    std::optional<float> rotation;
    std::optional<Vector3> scale;
    std::vector<Part> components;
    std::vector<TemplateNode> children;
    // Built first, when the node names a template.
    std::shared_ptr<const TemplateNode> prefab;
    std::string prefabPath;
};

class Templates {
public:
    static constexpr int MaxDepth = 64;

    using Loader = std::function<std::optional<std::string>(const std::string& path)>;

    explicit Templates(Loader load, const ComponentRegistry& registry = ComponentRegistry::Global());

    // The parsed template at `path`, or null when it is missing or unreadable.
    std::shared_ptr<const TemplateNode> Find(const std::string& path);
    // A builder for World::Instantiate, or none when the template is missing.
    std::optional<Template> Builder(const std::string& path);
    // Instantiates the template; null (logged) when it is missing.
    GameObject* Instantiate(World& world, const std::string& path, Transform* parent = nullptr,
                            std::optional<Placement> at = std::nullopt);

    // Reads a template's text; `source` names it in log lines.
    std::shared_ptr<const TemplateNode> Parse(std::string_view text, const std::string& source);
    // Builds a parsed tree into `root` (an empty object made by World::Instantiate).
    void Build(const TemplateNode& tree, GameObject& root, const std::string& source);

private:
    struct PendingBinding {
        Ref<Component> component;
        const FieldEntry* field;
        std::vector<std::string> paths;
    };

    std::optional<TemplateNode> ParseNode(const nlohmann::json& json, const std::string& source,
                                          const std::string& where, int depth);
    // The node's field `key` when it is there and reads as T; another kind is reported as not `kind`.
    template <class T>
    std::optional<T> Field(const nlohmann::json& json, const char* key, const char* kind, const std::string& source,
                           const std::string& path);
    // The node's list `key`; empty when absent, and when not a list (reported).
    const nlohmann::json& List(const nlohmann::json& json, const char* key, const std::string& source,
                               const std::string& path);
    std::optional<Vector3> Point(const nlohmann::json& json, float missingZ, const char* key, const std::string& source,
                                 const std::string& path);
    void BuildNode(const TemplateNode& node, GameObject& object, const std::string& source,
                   std::vector<PendingBinding>& bindings);
    void ApplyPart(const TemplateNode::Part& part, GameObject& object, const std::string& source,
                   std::vector<PendingBinding>& bindings);
    void Resolve(const PendingBinding& binding, GameObject& root, const std::string& source);
    void Report(const std::string& line);
    std::shared_ptr<const TemplateNode> Include(const std::string& path, const std::string& source,
                                                const std::string& where);

    Loader load;
    const ComponentRegistry& registry;
    std::map<std::string, std::shared_ptr<const TemplateNode>, std::less<>> cache;
    std::set<std::string, std::less<>> reported;
    std::vector<std::string> parsing; // the templates being read, outermost first
};

} // namespace engine
