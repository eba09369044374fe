#include "engine/bt/BehaviorTreeSystem.h"

#include "engine/bt/BehaviorTree.h"

#include <algorithm>

namespace engine {

BehaviorTreeSystem::~BehaviorTreeSystem() {
    for (BehaviorTree* tree : trees)
        if (tree != nullptr) tree->system = nullptr;
}

void BehaviorTreeSystem::Add(BehaviorTree& tree) {
    if (tree.system == this) return;
    if (tree.system != nullptr) tree.system->Remove(tree);
    tree.system = this;
    tree.enabledInPhase = phase;
    trees.push_back(&tree);
}

void BehaviorTreeSystem::Remove(BehaviorTree& tree) {
    auto found = std::find(trees.begin(), trees.end(), &tree);
    if (found == trees.end()) return;
    tree.system = nullptr;
    if (ticking)
        *found = nullptr;
    else
        trees.erase(found);
}

std::size_t BehaviorTreeSystem::Count() const {
    return static_cast<std::size_t>(std::count_if(trees.begin(), trees.end(), [](auto* t) { return t != nullptr; }));
}

void BehaviorTreeSystem::Tick(double gameTime) {
    ticking = true;
    ++phase;
    const std::size_t count = trees.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A tree a few places ahead is fetched first, so that a nearer one can fetch its tasks meanwhile.
        if (i + 4 < count && trees[i + 4] != nullptr) trees[i + 4]->PrefetchHeader();
        if (i + 2 < count && trees[i + 2] != nullptr) trees[i + 2]->Prefetch();
        BehaviorTree* tree = trees[i];
        if (tree != nullptr && tree->IsEnabled() && tree->enabledInPhase < phase) tree->Tick(gameTime);
    }
    ticking = false;
    trees.erase(std::remove(trees.begin(), trees.end(), nullptr), trees.end());
}

} // namespace engine
