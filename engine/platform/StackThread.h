#pragma once
// StackThread: a thread with a stack of the size asked (Linux), for work inside a library whose recursion grows
// with what a peer sends. The stack is reserved, not touched: pages are only taken as the work goes deep.
// - Start runs `work` on the new thread; false (and nothing runs) when the system has no room for it. The work is
//   destroyed on that thread as it ends (or at once when no thread starts), so whatever it holds is let go then,
//   before Join returns.
// - Join waits for it; joinable until then. A StackThread must be joined before it goes.
#include <cstddef>
#include <functional>
#include <pthread.h>

namespace engine {

class StackThread {
public:
    StackThread() = default;
    ~StackThread();
    StackThread(const StackThread&) = delete;
    StackThread& operator=(const StackThread&) = delete;

    bool Start(std::size_t stackBytes, std::function<void()> work);
    bool Joinable() const { return started; }
    void Join();

private:
    static void* Enter(void* work);

    pthread_t thread{};
    bool started = false;
};

} // namespace engine
