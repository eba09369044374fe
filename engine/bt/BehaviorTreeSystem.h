#pragma once
// BehaviorTreeSystem: the tree phase of the frame, ticking every enabled tree once.
// - Trees tick in the order they were added.
// - The phase runs on a snapshot: a tree added, enabled or restarted during the phase waits for
//   the next one; a tree removed or destroyed during the phase is not ticked again.
// - A tree removes itself when destroyed; the system detaches its trees when it goes first.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class BehaviorTree;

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

    std::vector<BehaviorTree*> trees; // removals during a phase leave nullptr until it ends
    // Counts the phases; a tree enabled or added during one has its mark at that count, and waits.
    std::uint64_t phase = 0;
    bool ticking = false;
};

} // namespace engine
