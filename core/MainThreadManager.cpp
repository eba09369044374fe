/*
 * Borrows one queue pointer and forwards work to it; Init must finish before other threads post,
 * because the pointer is read unguarded.
 */
#include "core/MainThreadManager.h"

#include "engine/platform/Log.h"

void MainThreadManager::Init(engine::MainThreadQueue& queue) {
    m_mainThreadContext = &queue;
}

void MainThreadManager::RunOnMainThread(std::function<void()> ac) {
    if (!m_mainThreadContext) {
        engine::Log::Error("MainThreadManager: work posted before Init is dropped");
        return;
    }
    m_mainThreadContext->Post([ac = std::move(ac)] {
        if (ac) ac();
    });
}
