#pragma once
// BehaviorTree: one running instance of a tree built by TreeBuilder.
// - A tick resumes the running leaf; a finished child hands its status to its parent, which goes
//   on in the same tick (Sequence on Success, Selector on Failure) until a leaf is Running or the
//   root finishes. A Repeater restarts its child on the next tick, never within the same one.
// - Enable() starts a stopped tree at the root or resumes a disabled one; it never ticks: the first
//   tick comes with the next tree phase. Enable() on an enabled tree does nothing.
// - Disable() keeps the state: the running leaf resumes without a new OnStart.
// - Stop() calls OnEnd of the running leaf, clears the events and resets to the root.
// - A root that finishes stops the tree (no OnEnd is pending then); Result() tells how it ended.
// - Events are latched per name until a HasReceivedEvent consumes them or the tree stops; a
//   stopped tree drops the events sent to it.
// - A task call that stops, disables or destroys the tree ends the tick at once; no task is
//   touched again in that tick. A status returned by such an OnUpdate is dropped (a resumed tree
//   updates that task again); a finished task whose OnEnd disabled the tree hands its status on
//   when the tree resumes.
#include "engine/bt/TreeEvent.h"
#include "engine/bt/TreeNode.h"
#include "engine/bt/TreeOwner.h"
#include "engine/bt/TreeStorage.h"
#include "engine/bt/TreeVariables.h"
#include "engine/platform/HugePageMemory.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class BehaviorTreeSystem;

enum class TreeState { Stopped, Enabled, Disabled };

class BehaviorTree {
public:
    ~BehaviorTree();
    BehaviorTree(const BehaviorTree&) = delete;
    // Trees live in tree memory, near one another and their storage.
    static void* operator new(std::size_t bytes) { return hugepages::Take(bytes); }
    static void operator delete(void* at, std::size_t bytes) { hugepages::Give(at, bytes); }
    BehaviorTree& operator=(const BehaviorTree&) = delete;

    // --- running
    void Enable();
    void Disable();
    void Stop();
    TreeState State() const { return state; }
    bool IsEnabled() const { return state == TreeState::Enabled; }
    // How the root last finished; empty while it has not finished since it was last started.
    std::optional<TaskStatus> Result() const { return result; }

    // Runs one tick at this game time (the tree phase calls it; tests may too).
    void Tick(double gameTime);
    double Now() const { return now; }
    // Where what a tick reads lies: the tree's own first lines, the walked part of its storage (all the tasks and
    // nodes a tick from the root reads, for a small tree) and the owner's data its tasks read (the owner's first
    // bytes unless told otherwise). Fixed once the tree is built and told, so that the tree phase can ask the
    // memory for it ahead without reading the tree. A tick that leaves a leaf running notes that leaf instead of
    // the walked part, since the next tick most often updates it alone.
    struct Lines {
        struct Range {
            const void* at; // may be null
            std::size_t bytes;
        };
        Range header;
        Range walked;
        Range owner;
        const TreeNode* leaf = nullptr;
        const Task* leafTask = nullptr; // kept here, so that fetching it needs no read of the leaf
        void Prefetch() const;
        void NoteLeaf(const TreeNode* running);
    };
    Lines HotLines() const;
    // The owner's data that the tasks read on every tick, fetched ahead with the tree instead of the owner's first
    // bytes.
    void FetchAheadWith(const void* at, std::size_t bytes);
    // The same for the fields from `first` to `last` of one object, declared in that order.
    template <typename First, typename Last> void FetchAheadFields(const First& first, const Last& last) {
        const auto* from = reinterpret_cast<const std::byte*>(&first);
        FetchAheadWith(from, static_cast<std::size_t>(reinterpret_cast<const std::byte*>(&last + 1) - from));
    }

    // --- events
    void SendEvent(std::string_view name);
    // True once per latched event: the event is cleared by this call.
    bool ConsumeEvent(TreeEventId id);

    // --- identity
    const std::string& Name() const { return name; }
    const TreeOwner& Owner() const { return owner; }
    TreeVariables& Variables() { return variables; }

private:
    friend class TreeBuilder;
    friend class BehaviorTreeSystem;

    // Tells a tick whether a task call stopped, disabled or destroyed the tree.
    struct TickGuard {
        const bool* alive;
        const std::uint64_t* liveEpoch;
        std::uint64_t epoch;
        bool Broken() const { return !*alive || *liveEpoch != epoch; }
    };

    BehaviorTree(std::string name, TreeOwner owner, TreeVariables variables, TreeStorage storage, TreeNode* nodes,
                 std::size_t depth);

    void Run(const TickGuard& guard);
    // Each returns true when a leaf is ready for OnUpdate, false when the tick ends.
    bool Resume(const TickGuard& guard);
    bool Descend(NodeIndex node, const TickGuard& guard);
    bool LeaveLeaf(TaskStatus status, const TickGuard& guard);
    // `from` is the node that finished with `status`, a child of the last node on the path.
    bool HandUp(TaskStatus status, NodeIndex from, const TickGuard& guard);
    void Finish(TaskStatus status);
    // The leaf the next tick resumes alone, if any.
    const TreeNode* RunningLeaf() const;
    // Tells the system whether the tree is now enabled.
    void Report();

    // What a tick reads comes first, to share as few cache lines as possible.
    TreeState state = TreeState::Stopped;
    // The tree's place in its system's list.
    std::size_t slot = 0;
    // Bumped by every stop or disable, so a tick can tell that a task call interrupted it.
    std::uint64_t epoch = 0;
    // While a tick runs, the flag its guard reads; the tree's end clears it.
    bool* tickAlive = nullptr;
    double now = 0.0;
    TreeNode* nodes; // nodes[0] is the root; in the storage
    // Root .. running leaf; ends at a Repeater waiting to restart. Points into shallowPath unless the tree is
    // deeper, so that the common tick finds its running leaf in the tree's own cache line.
    NodeIndex* path;
    std::size_t pathSize = 0;
    NodeIndex shallowPath[8];
    TreeOwner owner;
    // The status of a leaf whose OnEnd disabled the tree, handed to its parent on resume.
    struct Unhanded {
        TaskStatus status;
        NodeIndex from;
    };
    std::optional<Unhanded> unhanded;
    std::vector<TreeEventId> events; // latched, each once; a tree holds few at a time
    BehaviorTreeSystem* system = nullptr;
    std::optional<TaskStatus> result;
    Lines::Range ownerData;
    std::string name;
    TreeVariables variables;
    TreeStorage storage; // after the variables, so that the tasks go first
};

} // namespace engine
