/*
 * Collects callables under a mutex and runs them later in one batch.
 */
#include "engine/platform/MainThreadQueue.h"

namespace engine {

MainThreadQueue& MainThreadQueue::Instance() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex);
    pending.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        // The lock covers the swap only. Work runs without it, so it may call Post itself without
        // a deadlock.
        std::lock_guard lock(mutex);
        batch.swap(pending);
    }
    for (auto& work : batch)
        work();
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(mutex);
    return pending.empty();
}

} // namespace engine
