/*
 * Answers questions about template files without building objects. A query first gathers a node's
 * layers, the node itself and then the templates it names one after another, and looks through
 * them for components, children or a name. Parsed files stay in one map, and the pointers handed
 * out lead into it, so they last no longer than this object.
 */
#include "app/TemplateTrees.h"

#include "engine/res/Templates.h"

namespace {

// A template a tree names is read as the tree is: as far down as the loader would go.
constexpr int kMaxDepth = engine::Templates::MaxDepth;

} // namespace

TemplateTrees::TemplateTrees(const std::filesystem::path& root) : files(root) {}

const TemplateTrees::json* TemplateTrees::Root(const std::string& path) {
    auto known = trees.find(path);
    if (known == trees.end()) {
        const auto text = files.Load(path);
        // Parsing runs with exceptions off. A file that is missing, malformed or not an object is
        // stored as null, so asking again doesn't load it again.
        json parsed = text ? json::parse(*text, nullptr, false) : json(json::value_t::discarded);
        known = trees.emplace(path, parsed.is_object() ? std::move(parsed) : json()).first;
    }
    // Map entries don't move when others are added, so earlier pointers survive later loads.
    return known->second.is_object() ? &known->second : nullptr;
}

std::vector<const TemplateTrees::json*> TemplateTrees::Layers(const json& node) {
    std::vector<const json*> layers{&node};
    // The limit allows the node plus kMaxDepth templates, which also ends the walk when a template
    // names itself.
    for (const json* at = &node; layers.size() <= kMaxDepth;) {
        const auto named = at->find("template");
        if (named == at->end() || !named->is_string()) break;
        at = Root(named->get<std::string>());
        if (!at) break;
        layers.push_back(at);
    }
    return layers;
}

// Layers run from the node inwards, so its own component is found before a template's of the same
// type.
const TemplateTrees::json* TemplateTrees::ComponentHere(const json& node, std::string_view type) {
    for (const json* layer : Layers(node)) {
        const auto components = layer->find("components");
        if (components == layer->end() || !components->is_array()) continue;
        for (const json& component : *components)
            if (component.is_object() && component.value("type", json()) == type) return &component;
    }
    return nullptr;
}

bool TemplateTrees::Holds(const json& node, std::string_view type, int depth) {
    // The depth limit also ends the descent when a template has itself among its children.
    if (depth > kMaxDepth) return false;
    if (HoldsHere(node, type)) return true;
    for (const json* child : Children(node))
        if (Holds(*child, type, depth + 1)) return true;
    return false;
}

const TemplateTrees::json* TemplateTrees::At(const json& node, std::string_view path) {
    const json* at = &node;
    // For "panel_btn/btn_begin" the first step takes characters 0 to 8 and the next starts at 10;
    // the missing second slash becomes the length, 19, so start ends at 20 and the loop stops.
    for (size_t start = 0; at && start <= path.size();) {
        const size_t slash = std::min(path.find('/', start), path.size());
        at = Child(*at, path.substr(start, slash - start));
        start = slash + 1;
    }
    return at;
}

std::vector<const TemplateTrees::json*> TemplateTrees::Children(const json& node) {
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

std::string TemplateTrees::Name(const json& node) {
    for (const json* layer : Layers(node)) {
        const auto name = layer->find("name");
        if (name != layer->end() && name->is_string()) return name->get<std::string>();
    }
    return "GameObject";
}

// Children lists template children first, so of two with the same name the template's is returned.
const TemplateTrees::json* TemplateTrees::Child(const json& node, std::string_view name) {
    for (const json* child : Children(node))
        if (Name(*child) == name) return child;
    return nullptr;
}
