#pragma once
// TreeNode: one node of a built tree (the builder makes them, the tree runs them).
#include "engine/bt/Task.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

enum class NodeKind { Leaf, Sequence, Selector, Repeater, Inverter };

inline constexpr std::size_t kNoNode = static_cast<std::size_t>(-1);

struct TreeNode {
    NodeKind kind = NodeKind::Leaf;
    std::unique_ptr<Task> task;        // leaves only
    std::vector<std::size_t> children; // composites: one or more; decorators: exactly one
    // Linked when the tree is built, so that a tick walks the nodes alone.
    std::size_t firstChild = kNoNode;
    std::size_t nextSibling = kNoNode; // the next child of the same parent
    bool started = false;              // leaves: OnStart ran and OnEnd has not yet
};

} // namespace engine
