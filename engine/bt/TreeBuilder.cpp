/*
 * Records a tree as a flat list of nodes, while a stack of open nodes tells where the next one
 * hangs. A mistake does not stop the chain of calls: the first one is kept in misuse and Build
 * reports it. Build checks the shape, binds the shared variables, lays the nodes out with the
 * likely walked ones first, and hands storage and variables to the new tree.
 */
#include "engine/bt/TreeBuilder.h"

#include "engine/bt/HasReceivedEvent.h"
#include "engine/bt/Shared.h"
#include "engine/platform/Log.h"

#include <fmt/format.h>

#include <algorithm>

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
    const OpenNode& node = open.back();
    const NodeKind kind = nodes[node.index].kind;
    // Descend follows firstChild of an inner node without a test, so one without children must not
    // reach a built tree.
    const bool wellFormed = IsDecorator(kind) ? node.children == 1 : node.children > 0;
    if (!wellFormed && misuse.empty()) misuse = fmt::format("{} with {} children", KindName(kind), node.children);
    open.pop_back();
    return *this;
}

TreeBuilder& TreeBuilder::Wait(double seconds) {
    return Leaf<engine::WaitTask>(seconds);
}

TreeBuilder& TreeBuilder::Wait(double minSeconds, double maxSeconds, WaitRange random) {
    return Leaf<engine::WaitTask>(minSeconds, maxSeconds, std::move(random));
}

TreeBuilder& TreeBuilder::HasReceivedEvent(std::string_view eventName) {
    return Leaf<engine::HasReceivedEvent>(eventName);
}

TreeBuilder& TreeBuilder::Open(NodeKind kind) {
    TreeNode node;
    node.kind = kind;
    // Asked before Add, which counts the new node as a child and so can change the answer.
    const bool reached = NextIsWalked();
    Add(node);
    open.push_back({static_cast<NodeIndex>(nodes.size() - 1), reached});
    return *this;
}

bool TreeBuilder::NextIsWalked() const {
    if (open.empty()) return true;
    const OpenNode& parent = open.back();
    // A Selector goes on after Failure, so all its children count as walked; a Sequence needs a
    // Success to get past its first child, so only that one counts.
    return parent.walked && (nodes[parent.index].kind == NodeKind::Selector || parent.children == 0);
}

TreeBuilder& TreeBuilder::Add(const TreeNode& node) {
    // The value kNoNode marks a missing link, so it can't also serve as an index.
    if (nodes.size() >= kNoNode) {
        if (misuse.empty()) misuse = fmt::format("more than {} nodes", kNoNode);
        return *this;
    }
    const auto index = static_cast<NodeIndex>(nodes.size());
    walked.push_back(NextIsWalked());
    nodes.push_back(node);
    // The open nodes plus this one: the longest path a tick can need, which sizes the tree's path.
    depth = std::max(depth, open.size() + 1);
    if (open.empty()) {
        if (index != 0 && misuse.empty()) misuse = "more than one root";
        return *this;
    }
    OpenNode& parent = open.back();
    const NodeKind kind = nodes[parent.index].kind;
    if (IsDecorator(kind) && parent.children > 0 && misuse.empty())
        misuse = fmt::format("{} with more than one child", KindName(kind));
    // The parent links to its first child only; each later child hangs from the sibling before it.
    if (parent.lastChild == kNoNode)
        nodes[parent.index].firstChild = index;
    else
        nodes[parent.lastChild].nextSibling = index;
    parent.lastChild = index;
    ++parent.children;
    return *this;
}

std::string TreeBuilder::CheckShape() const {
    if (!misuse.empty()) return misuse;
    if (nodes.empty()) return "the tree is empty";
    if (!open.empty()) return fmt::format("{} left open", KindName(nodes[open.back().index].kind));
    return {};
}

std::string TreeBuilder::BindAll(TreeVariables& variables) const {
    for (const SharedBinding& binding : bindings) {
        TreeVariable* variable = variables.Find(binding.name);
        if (variable == nullptr) return fmt::format("shared variable \"{}\" is missing", binding.name);
        // attach casts the variable without a test, so the types must match before it runs.
        if (variable->Type() != binding.type)
            return fmt::format("shared variable \"{}\" has another type", binding.name);
        binding.attach(binding.field, *variable);
    }
    return {};
}

TreeBuildResult TreeBuilder::Build(TreeOwner owner, TreeVariables variables) {
    if (std::string error = CheckShape(); !error.empty()) return Fail(std::move(error));
    // Variables live on the heap, so bindings made here stay valid inside the tree.
    if (std::string error = BindAll(variables); !error.empty()) return Fail(std::move(error));
    TreeNode* table = MakeTable();
    std::unique_ptr<BehaviorTree> tree(
        new BehaviorTree(treeName, owner, std::move(variables), std::move(storage), table, depth));
    // A tree can be neither copied nor moved, so its tasks may keep its address.
    for (const TreeNode& node : nodes)
        if (node.task != nullptr) node.task->tree = tree.get();
    // The tasks now belong to the tree; another Build straight after this one fails because the
    // tree is empty.
    nodes.clear();
    return {std::move(tree), {}};
}

// The root is always marked walked, so it stays at index 0, where a tick starts. Take a Selector 0
// holding a Sequence 1 with leaves 2 and 3, then a leaf 4. Only 3 is not walked, so the order is
// 0, 1, 2, 4, 3: old 3 becomes 4, old 4 becomes 3, and leaf 2 now names 4 as its next sibling.
TreeNode* TreeBuilder::MakeTable() {
    std::vector<NodeIndex> order;
    order.reserve(nodes.size());
    for (const bool first : {true, false})
        for (std::size_t i = 0; i < nodes.size(); ++i)
            if (walked[i] == first) order.push_back(static_cast<NodeIndex>(i));
    std::vector<NodeIndex> renumbered(nodes.size());
    for (std::size_t at = 0; at < order.size(); ++at)
        renumbered[order[at]] = static_cast<NodeIndex>(at);
    // A missing link passes through unchanged, as it has no place in renumbered.
    const auto link = [&renumbered](NodeIndex index) { return index == kNoNode ? kNoNode : renumbered[index]; };
    TreeNode* table = storage.MakeArray<TreeNode>(TreeStorage::Part::Walked, nodes.size());
    for (std::size_t at = 0; at < order.size(); ++at) {
        TreeNode node = nodes[order[at]];
        node.firstChild = link(node.firstChild);
        node.nextSibling = link(node.nextSibling);
        table[at] = node;
    }
    return table;
}

TreeBuildResult TreeBuilder::Fail(std::string message) const {
    Log::Error("behaviour tree \"{}\" not built: {}", treeName, message);
    return {nullptr, std::move(message)};
}

} // namespace engine
