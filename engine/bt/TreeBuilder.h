#pragma once
// TreeBuilder: builds a behaviour tree in C++, one node call at a time.
// - Sequence(), Selector(), Repeater() and Inverter() open a node that End() closes; leaves need
//   no End(). Repeater and Inverter take exactly one child, Sequence and Selector at least one.
// - Build() binds every Shared field of every task to the tree variable of its name and type.
//   A missing name, another type or a malformed shape fails the build: the result carries the
//   message (also logged) and no tree.
// - Leaf<T>(args) makes the task in the tree's own storage; a task whose class keeps Task's empty
//   OnStart or OnEnd is not called for it.
// - A builder builds one tree; it is spent afterwards.
#include "engine/bt/BehaviorTree.h"
#include "engine/bt/Shared.h"
#include "engine/bt/Task.h"
#include "engine/bt/TreeNode.h"
#include "engine/bt/TreeOwner.h"
#include "engine/bt/TreeStorage.h"
#include "engine/bt/TreeVariables.h"
#include "engine/bt/WaitTask.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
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

    template <typename T, typename... Args> TreeBuilder& Leaf(Args&&... args) {
        static_assert(std::is_base_of_v<Task, T>);
        TreeNode node;
        {
            const SharedBindingScope noting(bindings);
            node.task = storage.Make<T>(PartOfNext(), std::forward<Args>(args)...);
        }
        node.callsStart = !std::is_same_v<decltype(&T::OnStart), void (Task::*)()>;
        node.callsEnd = !std::is_same_v<decltype(&T::OnEnd), void (Task::*)()>;
        return Add(node);
    }
    // Built-in leaves.
    TreeBuilder& Wait(double seconds);
    TreeBuilder& Wait(double minSeconds, double maxSeconds, WaitRange random);
    TreeBuilder& HasReceivedEvent(std::string_view eventName);

    TreeBuildResult Build(TreeOwner owner, TreeVariables variables);

private:
    TreeBuilder& Open(NodeKind kind);
    // Appends the node under the innermost open node, linking it as that node's last child.
    TreeBuilder& Add(const TreeNode& node);
    // Whether a tick from the root reaches the next node when every leaf fails: the first child of a sequence
    // or a decorator, any child of a selector, on a path that is reached itself.
    bool NextIsWalked() const;
    TreeStorage::Part PartOfNext() const {
        return NextIsWalked() ? TreeStorage::Part::Walked : TreeStorage::Part::Rest;
    }
    // The node table, the walked nodes first (the root stays first), links renumbered.
    TreeNode* MakeTable();
    std::string CheckShape() const;
    std::string BindAll(TreeVariables& variables) const;
    TreeBuildResult Fail(std::string message) const;

    struct OpenNode {
        NodeIndex index;
        bool walked;
        NodeIndex lastChild = kNoNode;
        std::size_t children = 0;
    };

    std::string treeName;
    TreeStorage storage;
    std::vector<TreeNode> nodes;
    std::vector<bool> walked; // per node
    std::vector<OpenNode> open;
    std::vector<SharedBinding> bindings; // every task's Shared fields, in the order they were made
    std::size_t depth = 0;               // the most nodes on one path from the root
    std::string misuse;                  // the first shape error seen while adding nodes
};

} // namespace engine
