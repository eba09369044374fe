#pragma once
// TreeNode: one node of a built tree (the builder makes them, the tree runs them).
#include "engine/bt/Task.h"

#include <cstdint>

namespace engine {

enum class NodeKind : std::uint8_t { Leaf, Sequence, Selector, Repeater, Inverter };

// A tree holds fewer nodes than kNoNode; small indices keep a node in 16 bytes.
using NodeIndex = std::uint16_t;
inline constexpr NodeIndex kNoNode = static_cast<NodeIndex>(-1);

struct TreeNode {
    Task* task = nullptr; // leaves only; the tree's storage owns it
    // Linked when the tree is built, so that a tick walks the nodes alone.
    NodeIndex firstChild = kNoNode;  // composites and decorators
    NodeIndex nextSibling = kNoNode; // the next child of the same parent
    NodeKind kind = NodeKind::Leaf;
    bool started = false; // leaves: OnStart ran and OnEnd has not yet
    // False when the task's class keeps Task's empty OnStart / OnEnd: the call is skipped.
    bool callsStart = true;
    bool callsEnd = true;
};

} // namespace engine
