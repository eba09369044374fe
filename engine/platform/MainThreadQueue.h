#pragma once
// MainThreadQueue: how work finished on another thread reaches the main thread.
// - Post() may be called from any thread.
// - Drain() runs on the main thread, once a frame, in post order; work posted while draining waits a frame.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    static MainThreadQueue& Instance();

    void Post(std::function<void()> work);
    void Drain();
    bool Empty() const;

private:
    mutable std::mutex mutex;
    std::vector<std::function<void()>> pending;
};

} // namespace engine
