#pragma once
// BehaviorTreeSystem: the tree phase of the frame, ticking every enabled tree once.
// - Trees tick in the order they were added.
// - The phase runs on a snapshot: a tree added, enabled or restarted during the phase waits for
//   the next one; a tree removed or destroyed during the phase is not ticked again.
// - A tree removes itself when destroyed; the system detaches its trees when it goes first.
// - The walk reads each tree's readiness from the system's own list: a stopped or disabled tree is
//   not touched by the phase (a tree keeps its entry current whenever it starts, pauses or stops).
#include "engine/bt/BehaviorTree.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class BehaviorTreeSystem {
public:
    BehaviorTreeSystem() = default;
    ~BehaviorTreeSystem();
    BehaviorTreeSystem(const BehaviorTreeSystem&) = delete;
    BehaviorTreeSystem& operator=(const BehaviorTreeSystem&) = delete;

    // A tree belongs to one system at a time; adding it again moves it here.
    void Add(BehaviorTree& tree);
    void Remove(BehaviorTree& tree);
    std::size_t Count() const;

    void Tick(double gameTime);

private:
    friend class BehaviorTree;

    // A tree and the phase in which it was last enabled or added while enabled: it ticks from the next one on.
    // Not enabled, or removed during a phase (the tree is then nullptr until the phase ends): never.
    struct Entry {
        BehaviorTree* tree;
        std::uint64_t readyAfter;
        BehaviorTree::Lines lines; // fetched ahead
    };
    static constexpr std::uint64_t kNever = UINT64_MAX;

    // The tree at `slot` started, paused or stopped.
    void Refresh(std::size_t slot, bool enabled);
    // The tree at `slot` was told other owner data, or ended a tick with this leaf running (null: none).
    void Refetch(std::size_t slot, const BehaviorTree::Lines& lines) { entries[slot].lines = lines; }
    void NoteLeaf(std::size_t slot, const TreeNode* leaf) { entries[slot].lines.NoteLeaf(leaf); }
    // Gives each tree from `first` on its place in the list again.
    void Renumber(std::size_t first);

    std::vector<Entry> entries;
    // Counts the phases; a tree enabled or added during one has its mark at that count, and waits.
    std::uint64_t phase = 0;
    bool ticking = false;
    bool removedWhileTicking = false;
};

} // namespace engine
