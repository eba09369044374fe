/*
 * Ticks trees by a phase count: an entry is due when its mark is below the current phase. Entries
 * keep their index while a phase runs, because the loop and the trees find them by it; a removal
 * then only blanks the entry, and the sweep after the loop closes the gaps and renumbers.
 */
#include "engine/bt/BehaviorTreeSystem.h"

#include "engine/bt/BehaviorTree.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

constexpr std::size_t kAhead = 3;

} // namespace

BehaviorTreeSystem::~BehaviorTreeSystem() {
    for (const Entry& entry : entries)
        if (entry.tree != nullptr) entry.tree->system = nullptr;
}

void BehaviorTreeSystem::Add(BehaviorTree& tree) {
    if (tree.system == this) return;
    if (tree.system != nullptr) tree.system->Remove(tree);
    tree.system = this;
    tree.slot = entries.size();
    entries.push_back({&tree, tree.IsEnabled() ? phase : kNever, tree.HotLines()});
}

void BehaviorTreeSystem::Remove(BehaviorTree& tree) {
    if (tree.system != this) return;
    tree.system = nullptr;
    if (ticking) {
        entries[tree.slot] = {nullptr, kNever, {}};
        removedWhileTicking = true;
        return;
    }
    // Only the trees behind the freed place have moved, so renumbering starts there.
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(tree.slot));
    Renumber(tree.slot);
}

std::size_t BehaviorTreeSystem::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return e.tree != nullptr; }));
}

void BehaviorTreeSystem::Refresh(std::size_t slot, bool enabled) {
    // A tree enabled during phase 7 is marked 7; 7 < 7 fails, so it first ticks in phase 8.
    entries[slot].readyAfter = enabled ? phase : kNever;
}

void BehaviorTreeSystem::Renumber(std::size_t first) {
    for (std::size_t i = first; i < entries.size(); ++i)
        entries[i].tree->slot = i;
}

void BehaviorTreeSystem::Tick(double gameTime) {
    ticking = true;
    ++phase;
    const std::size_t count = entries.size();
    // The list may grow while a tree ticks, so entries are looked up by index each time and no
    // reference is held.
    const auto ready = [this](std::size_t i) { return entries[i].readyAfter < phase; };
    for (std::size_t i = 0; i < count; ++i) {
        // A tree a few places ahead is fetched, so that it is in by its turn.
        if (i + kAhead < count && ready(i + kAhead)) entries[i + kAhead].lines.Prefetch();
        if (ready(i)) entries[i].tree->Tick(gameTime);
    }
    ticking = false;
    if (!std::exchange(removedWhileTicking, false)) return;
    std::erase_if(entries, [](const Entry& e) { return e.tree == nullptr; });
    Renumber(0);
}

} // namespace engine
