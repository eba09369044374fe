/*
 * Walks a flat node table along a path of indices from the root to the running leaf. A tick
 * resumes at the end of that path and updates the leaf; when the leaf finishes, HandUp climbs and
 * Descend enters the next sibling, until a leaf stays Running or the walk ends. A task call may
 * change or destroy the tree, so the walk checks its guard after each one before it reads a member
 * again.
 */
#include "engine/bt/BehaviorTree.h"

#include "engine/bt/BehaviorTreeSystem.h"
#include "engine/platform/CacheLines.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace engine {

BehaviorTree::BehaviorTree(std::string name, TreeOwner owner, TreeVariables variables, TreeStorage storage,
                           TreeNode* nodes, std::size_t depth)
    : nodes(nodes), path(shallowPath), owner(owner), ownerData{owner.Address(), owner.IsEmpty() ? 0U : 1U},
      name(std::move(name)), variables(std::move(variables)), storage(std::move(storage)) {
    // The built-in path holds 8 indices, so a tree of depth 9 takes an array from its storage. The
    // member is named through this because the parameter has already been moved from.
    if (depth > std::size(shallowPath)) path = this->storage.MakeArray<NodeIndex>(TreeStorage::Part::Walked, depth);
}

BehaviorTree::~BehaviorTree() {
    // The flag lies on the stack of the tick under way, so that tick can still read it once the
    // tree is gone.
    if (tickAlive != nullptr) *tickAlive = false;
    if (system != nullptr) system->Remove(*this);
}

void BehaviorTree::Enable() {
    if (state == TreeState::Enabled) return;
    if (state == TreeState::Stopped) result.reset();
    state = TreeState::Enabled;
    Report();
}

void BehaviorTree::Disable() {
    if (state != TreeState::Enabled) return;
    state = TreeState::Disabled;
    // Breaks the guard of a tick under way; the path stays, so the leaf can go on after Enable.
    ++epoch;
    Report();
}

void BehaviorTree::Stop() {
    if (state == TreeState::Stopped) return;
    state = TreeState::Stopped;
    ++epoch;
    Report();
    events.clear();
    unhanded.reset();
    // While LeaveLeaf runs a leaf's OnEnd, that leaf is already off the path, so a Stop from there
    // finds its parent or nothing and does not call OnEnd twice.
    TreeNode* running = pathSize == 0 ? nullptr : &nodes[path[pathSize - 1]];
    pathSize = 0;
    // Last, because OnEnd may restart or destroy the tree.
    if (running != nullptr && running->started) {
        running->started = false;
        if (running->callsEnd) running->task->OnEnd();
    }
}

void BehaviorTree::Tick(double gameTime) {
    if (state != TreeState::Enabled) return;
    now = gameTime;
    bool alive = true;
    // Ticks nest when a task ticks its own tree, so the outer flag is kept and put back
    // afterwards.
    bool* const outer = std::exchange(tickAlive, &alive);
    Run(TickGuard{&alive, &epoch, epoch});
    if (!alive) {
        // Destroyed by a task: nothing of the tree may be touched, but a tick around this one must learn of it.
        if (outer != nullptr) *outer = false;
        return;
    }
    tickAlive = outer;
    if (system != nullptr) system->NoteLeaf(slot, RunningLeaf());
}

BehaviorTree::Lines BehaviorTree::HotLines() const {
    // Up to the events: the part of the tree a tick reads.
    const auto headerBytes = static_cast<std::size_t>(reinterpret_cast<const std::byte*>(&events) -
                                                      reinterpret_cast<const std::byte*>(this)) +
                             sizeof(events);
    const std::span<const std::byte> block = storage.WalkedBlock();
    Lines lines{{this, headerBytes}, {block.data(), block.size()}, ownerData};
    lines.NoteLeaf(RunningLeaf());
    return lines;
}

const TreeNode* BehaviorTree::RunningLeaf() const {
    if (pathSize == 0 || unhanded) return nullptr;
    const TreeNode& last = nodes[path[pathSize - 1]];
    // Null at a waiting Repeater, since the next tick goes down again from there.
    return last.kind == NodeKind::Leaf ? &last : nullptr;
}

void BehaviorTree::FetchAheadWith(const void* at, std::size_t bytes) {
    ownerData = {at, bytes};
    if (system != nullptr) system->Refetch(slot, HotLines());
}

void BehaviorTree::Lines::Prefetch() const {
    FetchAhead(header.at, header.bytes);
    if (leaf != nullptr) {
        FetchAhead(leaf, sizeof(TreeNode));
        FetchAhead(leafTask);
    } else {
        FetchAhead(walked.at, walked.bytes);
    }
    FetchAhead(owner.at, owner.bytes);
}

void BehaviorTree::Lines::NoteLeaf(const TreeNode* running) {
    leaf = running;
    leafTask = running != nullptr ? running->task : nullptr;
}

void BehaviorTree::Run(const TickGuard& guard) {
    if (!Resume(guard)) return;
    for (;;) {
        const TaskStatus status = nodes[path[pathSize - 1]].task->OnUpdate();
        // The guard comes first: after a break the path may be gone with the tree.
        if (guard.Broken() || status == TaskStatus::Running) return;
        if (!LeaveLeaf(status, guard)) return;
    }
}

bool BehaviorTree::Resume(const TickGuard& guard) {
    if (pathSize == 0) return Descend(0, guard);
    if (unhanded) {
        const Unhanded left = *unhanded;
        unhanded.reset();
        return HandUp(left.status, left.from, guard);
    }
    const TreeNode& last = nodes[path[pathSize - 1]];
    // A path ending at a Repeater means its child finished in an earlier tick; going down again
    // runs it afresh.
    if (last.kind == NodeKind::Repeater) return Descend(last.firstChild, guard);
    return true;
}

bool BehaviorTree::Descend(NodeIndex index, const TickGuard& guard) {
    for (;;) {
        path[pathSize++] = index;
        TreeNode& node = nodes[index];
        if (node.kind == NodeKind::Leaf) {
            // Set before OnStart, so a Stop from inside it still leads to OnEnd, and a Disable
            // there resumes without a second OnStart.
            node.started = true;
            if (!node.callsStart) return true;
            node.task->OnStart();
            return !guard.Broken();
        }
        index = node.firstChild;
    }
}

bool BehaviorTree::LeaveLeaf(TaskStatus status, const TickGuard& guard) {
    const NodeIndex leafIndex = path[--pathSize];
    TreeNode& leaf = nodes[leafIndex];
    leaf.started = false;
    if (!leaf.callsEnd) return HandUp(status, leafIndex, guard);
    unhanded = Unhanded{status, leafIndex};
    leaf.task->OnEnd();
    if (guard.Broken()) return false;
    unhanded.reset();
    return HandUp(status, leafIndex, guard);
}

// Take a Sequence of A and B under an Inverter: when A fails, the Sequence ends with Failure,
// which the Inverter turns into Success for its own parent; when A succeeds, B is entered in the
// same tick.
bool BehaviorTree::HandUp(TaskStatus status, NodeIndex from, const TickGuard& guard) {
    while (pathSize > 0) {
        const NodeIndex at = path[pathSize - 1];
        const TreeNode& parent = nodes[at];
        if (parent.kind == NodeKind::Repeater) return false; // its child restarts on the next tick
        if (parent.kind == NodeKind::Inverter) {
            // Running never gets here, as Run returns on it before leaving the leaf, so swapping
            // two outcomes is enough.
            status = status == TaskStatus::Success ? TaskStatus::Failure : TaskStatus::Success;
        } else {
            const TaskStatus goOn = parent.kind == NodeKind::Sequence ? TaskStatus::Success : TaskStatus::Failure;
            const NodeIndex next = nodes[from].nextSibling;
            if (status == goOn && next != kNoNode) return Descend(next, guard);
        }
        from = at;
        --pathSize;
    }
    Finish(status);
    return false;
}

void BehaviorTree::Finish(TaskStatus status) {
    state = TreeState::Stopped;
    Report();
    result = status;
    events.clear();
}

void BehaviorTree::Report() {
    if (system != nullptr) system->Refresh(slot, IsEnabled());
}

void BehaviorTree::SendEvent(std::string_view eventName) {
    if (state == TreeState::Stopped) return;
    const TreeEventId id = TreeEventIdOf(eventName);
    // A second send before the first is consumed adds nothing, so two sends give one success.
    if (std::find(events.begin(), events.end(), id) == events.end()) events.push_back(id);
}

bool BehaviorTree::ConsumeEvent(TreeEventId id) {
    const auto found = std::find(events.begin(), events.end(), id);
    if (found == events.end()) return false;
    *found = events.back();
    // The order of latched events carries no meaning, so the last one fills the gap and nothing is
    // shifted.
    events.pop_back();
    return true;
}

} // namespace engine
