#include "engine/bt/TreeBuilder.h"

#include "engine/bt/HasReceivedEvent.h"
#include "engine/bt/Shared.h"
#include "engine/platform/Log.h"

#include <fmt/format.h>

namespace engine {

namespace {

bool IsDecorator(NodeKind kind) {
    return kind == NodeKind::Repeater || kind == NodeKind::Inverter;
}

const char* KindName(NodeKind kind) {
    switch (kind) {
    case NodeKind::Sequence:
        return "Sequence";
    case NodeKind::Selector:
        return "Selector";
    case NodeKind::Repeater:
        return "Repeater";
    case NodeKind::Inverter:
        return "Inverter";
    case NodeKind::Leaf:
        break;
    }
    return "leaf";
}

} // namespace

TreeBuilder::TreeBuilder(std::string treeName) : treeName(std::move(treeName)) {}

TreeBuilder& TreeBuilder::Sequence() {
    return Open(NodeKind::Sequence);
}

TreeBuilder& TreeBuilder::Selector() {
    return Open(NodeKind::Selector);
}

TreeBuilder& TreeBuilder::Repeater() {
    return Open(NodeKind::Repeater);
}

TreeBuilder& TreeBuilder::Inverter() {
    return Open(NodeKind::Inverter);
}

TreeBuilder& TreeBuilder::End() {
    if (open.empty()) {
        if (misuse.empty()) misuse = "End() without an open node";
        return *this;
    }
    const TreeNode& node = nodes[open.back()];
    const bool wellFormed = IsDecorator(node.kind) ? node.children.size() == 1 : !node.children.empty();
    if (!wellFormed && misuse.empty())
        misuse = fmt::format("{} with {} children", KindName(node.kind), node.children.size());
    open.pop_back();
    return *this;
}

TreeBuilder& TreeBuilder::Leaf(std::unique_ptr<Task> task) {
    if (task == nullptr) {
        if (misuse.empty()) misuse = "a leaf without a task";
        return *this;
    }
    TreeNode node;
    node.task = std::move(task);
    nodes.push_back(std::move(node));
    Attach(nodes.size() - 1);
    return *this;
}

TreeBuilder& TreeBuilder::Wait(double seconds) {
    return Leaf<engine::WaitTask>(seconds);
}

TreeBuilder& TreeBuilder::Wait(double minSeconds, double maxSeconds, WaitRange random) {
    return Leaf<engine::WaitTask>(minSeconds, maxSeconds, std::move(random));
}

TreeBuilder& TreeBuilder::HasReceivedEvent(std::string eventName) {
    return Leaf<engine::HasReceivedEvent>(std::move(eventName));
}

TreeBuilder& TreeBuilder::Open(NodeKind kind) {
    TreeNode node;
    node.kind = kind;
    nodes.push_back(std::move(node));
    Attach(nodes.size() - 1);
    open.push_back(nodes.size() - 1);
    return *this;
}

void TreeBuilder::Attach(std::size_t index) {
    if (open.empty()) {
        if (index != 0 && misuse.empty()) misuse = "more than one root";
        return;
    }
    TreeNode& parent = nodes[open.back()];
    if (IsDecorator(parent.kind) && !parent.children.empty() && misuse.empty())
        misuse = fmt::format("{} with more than one child", KindName(parent.kind));
    parent.children.push_back(index);
}

std::string TreeBuilder::CheckShape() const {
    if (!misuse.empty()) return misuse;
    if (nodes.empty()) return "the tree is empty";
    if (!open.empty()) return fmt::format("{} left open", KindName(nodes[open.back()].kind));
    return {};
}

std::string TreeBuilder::BindAll(TreeVariables& variables) const {
    for (const TreeNode& node : nodes) {
        if (node.task == nullptr) continue;
        for (SharedBinding* binding : node.task->bindings) {
            TreeVariable* variable = variables.Find(binding->Name());
            if (variable == nullptr) return fmt::format("shared variable \"{}\" is missing", binding->Name());
            if (variable->Type() != binding->Type())
                return fmt::format("shared variable \"{}\" has another type", binding->Name());
            binding->Attach(*variable);
        }
    }
    return {};
}

TreeBuildResult TreeBuilder::Build(TreeOwner owner, TreeVariables variables) {
    if (std::string error = CheckShape(); !error.empty()) return Fail(std::move(error));
    // Variables live on the heap, so bindings made here stay valid inside the tree.
    if (std::string error = BindAll(variables); !error.empty()) return Fail(std::move(error));
    LinkChildren();
    std::unique_ptr<BehaviorTree> tree(new BehaviorTree(treeName, owner, std::move(variables), std::move(nodes)));
    nodes.clear();
    for (TreeNode& node : tree->nodes)
        if (node.task != nullptr) node.task->tree = tree.get();
    return {std::move(tree), {}};
}

void TreeBuilder::LinkChildren() {
    for (TreeNode& node : nodes) {
        if (node.children.empty()) continue;
        node.firstChild = node.children.front();
        for (std::size_t i = 0; i + 1 < node.children.size(); ++i)
            nodes[node.children[i]].nextSibling = node.children[i + 1];
    }
}

TreeBuildResult TreeBuilder::Fail(std::string message) const {
    Log::Error("behaviour tree \"{}\" not built: {}", treeName, message);
    return {nullptr, std::move(message)};
}

} // namespace engine
