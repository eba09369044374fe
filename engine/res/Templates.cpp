/*
 * Turns template files into cached node trees and builds game objects from them. Find loads and
 * parses a path once; ParseNode walks the JSON and comes back to Find, through Include, for each
 * nested template. Building takes two passes: BuildNode creates the objects, applies settings and
 * collects bindings, then Resolve points the bindings at nodes, since a path may name a node
 * created later. Mistakes in a file are logged and cost as little of the tree as possible.
 */
#include "engine/res/Templates.h"

#include "engine/platform/Log.h"
#include "engine/platform/LogText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine {

namespace {

// Each read accepts only its exact count of numbers, so the order of the two does not matter. A
// missing z is the caller's choice: [2, 3] becomes (2, 3, 0) as a position but (2, 3, 1) as a
// scale.
std::optional<Vector3> ReadPoint(const nlohmann::json& json, float missingZ) {
    Vector2 flat;
    if (ReadValue(json, flat)) return Vector3{flat.x, flat.y, missingZ};
    Vector3 point;
    if (ReadValue(json, point)) return point;
    return std::nullopt;
}

std::string PathOf(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

} // namespace

Templates::Templates(Loader load, const ComponentRegistry& registry) : load(std::move(load)), registry(registry) {}

// A failed load or parse is cached as null too, so a broken file is read and logged once and later
// calls just get null. While the file is being parsed its path stands in parsing, which Include
// checks.
std::shared_ptr<const TemplateNode> Templates::Find(const std::string& path) {
    if (const auto found = cache.find(path); found != cache.end()) return found->second;
    std::shared_ptr<const TemplateNode> parsed;
    parsing.push_back(path);
    if (const auto text = load(path))
        parsed = Parse(*text, path);
    else
        Log::Error("template {}: file missing", path);
    parsing.pop_back();
    cache.emplace(path, parsed);
    return parsed;
}

std::shared_ptr<const TemplateNode> Templates::Include(const std::string& path, const std::string& source,
                                                       const std::string& where) {
    // The cache cannot stop a cycle, as a file enters it only after its parse ends. If A includes
    // B and B includes A, parsing holds A and B when B asks for A, so B's node goes without it
    // instead of recursing forever.
    if (std::ranges::find(parsing, path) != parsing.end()) {
        Log::Error("template {}: node '{}' includes {}, which includes it; built without it", source, where, path);
        return nullptr;
    }
    return Find(path);
}

std::optional<Template> Templates::Builder(const std::string& path) {
    const auto tree = Find(path);
    if (!tree) return std::nullopt;
    // The captured tree pointer keeps the nodes alive for as long as the returned Template exists.
    // The captured this does not do so for the Templates object, which must outlive every use of
    // the Template.
    return Template([this, tree, path](GameObject& root) { Build(*tree, root, path); });
}

GameObject* Templates::Instantiate(World& world, const std::string& path, Transform* parent,
                                   std::optional<Placement> at) {
    const auto build = Builder(path);
    if (!build) return nullptr;
    return &world.Instantiate(*build, parent, at);
}

std::shared_ptr<const TemplateNode> Templates::Parse(std::string_view text, const std::string& source) {
    // With exceptions turned off, bad JSON comes back as a discarded value, tested next.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        Log::Error("template {}: not valid JSON; nothing built", source);
        return nullptr;
    }
    try {
        auto root = ParseNode(json, source, "", 0);
        return root ? std::make_shared<const TemplateNode>(std::move(*root)) : nullptr;
    } catch (const nlohmann::json::exception& error) {
        // Every field is read with its kind checked; this is the net under that, so a slip costs the file, not
        // the run.
        Log::Error("template {}: damaged ({}); nothing built", source, error.what());
        return nullptr;
    }
}

// An absent key is silent and a value of the wrong kind is reported, but both return nothing, so
// one value_or at the caller covers both.
template <class T>
std::optional<T> Templates::Field(const nlohmann::json& json, const char* key, const char* kind,
                                  const std::string& source, const std::string& path) {
    const auto found = json.find(key);
    if (found == json.end()) return std::nullopt;
    T value{};
    if (ReadValue(*found, value)) return value;
    Report(fmt::format("template {}: node '{}': \"{}\" is not {}; ignored", source, path, key, kind));
    return std::nullopt;
}

const nlohmann::json& Templates::List(const nlohmann::json& json, const char* key, const std::string& source,
                                      const std::string& path) {
    // Static because the function returns a reference, which must stay valid after the call.
    static const nlohmann::json none = nlohmann::json::array();
    const auto found = json.find(key);
    if (found == json.end()) return none;
    if (found->is_array()) return *found;
    Report(fmt::format("template {}: node '{}': \"{}\" is not a list; ignored", source, path, key));
    return none;
}

std::optional<TemplateNode> Templates::ParseNode(const nlohmann::json& json, const std::string& source,
                                                 const std::string& where, int depth) {
    if (!json.is_object()) {
        Log::Error("template {}: node under '{}' is not an object; skipped", source, where);
        return std::nullopt;
    }
    // The root has depth 0, so a node at MaxDepth is still kept. One below it is dropped with its
    // whole subtree, while its siblings higher up stay. An included template counts from 0 again.
    if (depth > MaxDepth) {
        Report(
            fmt::format("template {}: nodes under '{}' nest deeper than {} levels; left out", source, where, MaxDepth));
        return std::nullopt;
    }
    TemplateNode node;
    // Until the name is known, the node is told by its place.
    const std::string unnamed = where.empty() ? std::string("(root)") : PathOf(where, "?");
    const auto name = Field<std::string>(json, "name", "a text", source, unnamed);
    if (const auto prefab =
            Field<std::string>(json, "template", "a text", source, name ? PathOf(where, *name) : unnamed)) {
        node.prefabPath = *prefab;
        node.prefab = Include(node.prefabPath, source, PathOf(where, name.value_or(node.prefabPath)));
    }
    // The node's own name wins, then the included template's root name, then the fixed default.
    // Active falls back in the same way. Tag, position, rotation and scale stay unset instead, so
    // that BuildNode leaves the included template's values alone.
    node.name = name.value_or(node.prefab ? node.prefab->name : std::string("GameObject"));
    const std::string path = PathOf(where, node.name);
    node.active =
        Field<bool>(json, "active", "true or false", source, path).value_or(node.prefab ? node.prefab->active : true);
    node.tag = Field<std::string>(json, "tag", "a text", source, path);
    // The contains test is needed because indexing a const JSON object with a missing key is
    // undefined behaviour.
    if (json.contains("position")) node.position = Point(json["position"], 0.0f, "position", source, path);
    if (json.contains("scale")) node.scale = Point(json["scale"], 1.0f, "scale", source, path);
    node.rotation = Field<float>(json, "rotation", "a number", source, path);
    for (const auto& entry : List(json, "components", source, path)) {
        std::string typeName;
        // An entry that is not an object, or whose type is not text, leaves typeName empty and
        // goes through the same lookup as any other name.
        if (entry.is_object()) ReadValue(entry.value("type", nlohmann::json()), typeName);
        const ComponentType* type = registry.Find(typeName);
        if (!type) {
            Log::Error("template {}: node '{}': unknown component type '{}'; left out", source, path, typeName);
            continue;
        }
        for (const auto& [key, value] : entry.items()) {
            if (key != "type" && !type->Field(key))
                Log::Warn("template {}: node '{}': {} has no setting '{}'; ignored", source, path, typeName, key);
        }
        // The type is a pointer into the registry and the settings are kept as raw JSON. Only the
        // keys were checked here; the values are read each time the node is built.
        node.components.push_back({type, entry});
    }
    for (const auto& child : List(json, "children", source, path)) {
        if (auto parsed = ParseNode(child, source, path, depth + 1)) node.children.push_back(std::move(*parsed));
    }
    return node;
}

std::optional<Vector3> Templates::Point(const nlohmann::json& json, float missingZ, const char* key,
                                        const std::string& source, const std::string& path) {
    if (auto point = ReadPoint(json, missingZ)) return point;
    Report(fmt::format("template {}: node '{}': \"{}\" is not [x, y] or [x, y, z]; ignored", source, path, key));
    return std::nullopt;
}

// Bindings wait until the whole tree stands, so siblings can refer to each other in either order.
// An included template runs its own Build, so its paths start at its own root and are resolved
// before the including node's children exist.
void Templates::Build(const TemplateNode& tree, GameObject& root, const std::string& source) {
    std::vector<PendingBinding> bindings;
    BuildNode(tree, root, source, bindings);
    for (const auto& binding : bindings)
        Resolve(binding, root, source);
}

void Templates::BuildNode(const TemplateNode& node, GameObject& object, const std::string& source,
                          std::vector<PendingBinding>& bindings) {
    // The included template is built onto this same object first, so that the node's own values
    // and component settings, applied after it, override it.
    if (node.prefab) Build(*node.prefab, object, node.prefabPath);
    object.SetName(node.name);
    if (node.tag) object.SetTag(*node.tag);
    Transform& transform = object.GetTransform();
    if (node.position) transform.SetLocalPosition(*node.position);
    if (node.rotation) transform.SetLocalRotationZ(*node.rotation);
    if (node.scale) transform.SetLocalScale(*node.scale);
    for (const auto& part : node.components)
        ApplyPart(part, object, source, bindings);
    for (const auto& child : node.children)
        BuildNode(child, object.GetWorld().CreateGameObject(child.name, &transform), source, bindings);
    // Set last, when the object's components and children are in place, and only if the state
    // differs.
    if (object.ActiveSelf() != node.active) object.SetActive(node.active);
}

void Templates::ApplyPart(const TemplateNode::Part& part, GameObject& object, const std::string& source,
                          std::vector<PendingBinding>& bindings) {
    Component& component = part.type->addTo(object);
    // The loop follows the type's table, not the JSON, so settings are applied in the order
    // Describe lists them, however the file orders its keys.
    for (const auto& field : part.type->fields) {
        const auto value = part.settings.find(field.name);
        if (field.IsBinding()) {
            std::vector<std::string> paths;
            // With no path given, the default one is queued; with no default either, nothing is
            // queued and the field keeps what it has.
            if (value == part.settings.end()) {
                if (!field.defaultPath.empty()) paths.push_back(field.defaultPath);
            } else if (!ReadValue(*value, paths)) {
                // A single text is taken as a list of one, so "Body" and ["Body"] mean the same.
                std::string single;
                if (ReadValue(*value, single))
                    paths.push_back(single);
                else
                    Report(fmt::format("template {}: {}.{} is not a node path", source, part.type->name, field.name));
            }
            if (!paths.empty()) bindings.push_back({Ref<Component>(&component), &field, std::move(paths)});
        } else if (value != part.settings.end() && !field.read(component, *value)) {
            Report(fmt::format("template {}: node '{}': {}.{} has a bad value {}; default kept", source, object.Name(),
                               part.type->name, field.name, LogText(value->dump())));
        }
    }
}

void Templates::Resolve(const PendingBinding& binding, GameObject& root, const std::string& source) {
    // The component is held through a Ref between the passes; if that no longer gives one, the
    // binding is dropped silently.
    Component* component = binding.component.Get();
    if (!component) return;
    for (const auto& path : binding.paths) {
        // An empty path means the root itself. Each path is handled alone: with "A" present and
        // "B" missing, a list binding still gets A and only B is reported.
        Transform* node = path.empty() ? &root.GetTransform() : root.GetTransform().Find(path);
        if (!node) {
            Report(fmt::format("template {}: binding '{}' names no node '{}'; left empty", source, binding.field->name,
                               path));
        } else if (!binding.field->bind(*component, node->GetGameObject())) {
            Report(fmt::format("template {}: binding '{}': node '{}' lacks the bound component; left empty", source,
                               binding.field->name, path));
        }
    }
}

void Templates::Report(const std::string& line) {
    // insert tells whether the line is new, so a template built many times logs each distinct
    // mistake once per Templates object.
    if (reported.insert(line).second) Log::Error("{}", line);
}

} // namespace engine
