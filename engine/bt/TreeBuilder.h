#pragma once
// TreeBuilder: builds a behaviour tree in C++, one node call at a time.
// - Sequence(), Selector(), Repeater() and Inverter() open a node that End() closes; leaves need
//   no End(). Repeater and Inverter take exactly one child, Sequence and Selector at least one.
// - Build() binds every Shared field of every task to the tree variable of its name and type.
//   A missing name, another type or a malformed shape fails the build: the result carries the
//   message (also logged) and no tree.
// - A builder builds one tree; it is spent afterwards.
#include "engine/bt/BehaviorTree.h"
#include "engine/bt/Task.h"
#include "engine/bt/TreeNode.h"
#include "engine/bt/TreeOwner.h"
#include "engine/bt/TreeVariables.h"
#include "engine/bt/WaitTask.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct TreeBuildResult {
    std::unique_ptr<BehaviorTree> tree;
    std::string error; // empty on success

    explicit operator bool() const { return tree != nullptr; }
};

class TreeBuilder {
public:
    explicit TreeBuilder(std::string treeName);

    TreeBuilder& Sequence();
    TreeBuilder& Selector();
    TreeBuilder& Repeater();
    TreeBuilder& Inverter();
    TreeBuilder& End();

    TreeBuilder& Leaf(std::unique_ptr<Task> task);
    template <typename T, typename... Args> TreeBuilder& Leaf(Args&&... args) {
        return Leaf(std::make_unique<T>(std::forward<Args>(args)...));
    }
    // Built-in leaves.
    TreeBuilder& Wait(double seconds);
    TreeBuilder& Wait(double minSeconds, double maxSeconds, WaitRange random);
    TreeBuilder& HasReceivedEvent(std::string eventName);

    TreeBuildResult Build(TreeOwner owner, TreeVariables variables);

private:
    TreeBuilder& Open(NodeKind kind);
    void Attach(std::size_t index);
    std::string CheckShape() const;
    std::string BindAll(TreeVariables& variables) const;
    // The first-child and next-sibling links a tick follows.
    void LinkChildren();
    TreeBuildResult Fail(std::string message) const;

    std::string treeName;
    std::vector<TreeNode> nodes;
    std::vector<std::size_t> open;
    std::string misuse; // the first shape error seen while adding nodes
};

} // namespace engine
