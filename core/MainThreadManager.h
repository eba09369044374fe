#pragma once
// MainThreadManager: hands work to the main thread from any thread.
// - Init captures the main thread's queue; RunOnMainThread posts to it, and the work runs at the next drain
//   (once a frame). Empty work is skipped when its turn comes. Before Init nothing is posted (logged).
#include "core/Singleton.h"
#include "engine/platform/MainThreadQueue.h"

#include <functional>

class MainThreadManager : public Singleton<MainThreadManager> {
public:
    void Init(engine::MainThreadQueue& queue = engine::MainThreadQueue::Instance());
    void RunOnMainThread(std::function<void()> ac);

private:
    engine::MainThreadQueue* m_mainThreadContext = nullptr;
};
