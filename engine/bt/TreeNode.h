#pragma once
// TreeNode: one node of a built tree (the builder makes them, the tree runs them).
#include "engine/bt/Task.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

enum class NodeKind { Leaf, Sequence, Selector, Repeater, Inverter };

struct TreeNode {
    NodeKind kind = NodeKind::Leaf;
    std::unique_ptr<Task> task;        // leaves only
    std::vector<std::size_t> children; // composites: one or more; decorators: exactly one
    std::size_t current = 0;           // composites: the child being run
    bool started = false;              // leaves: OnStart ran and OnEnd has not yet
};

} // namespace engine
