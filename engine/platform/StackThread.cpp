#include "engine/platform/StackThread.h"

#include <cstdlib>
#include <memory>

namespace engine {

namespace {

using Work = std::function<void()>;

} // namespace

StackThread::~StackThread() {
    if (started) std::abort(); // as std::thread: a thread left running would use a freed object
}

bool StackThread::Start(std::size_t stackBytes, std::function<void()> task) {
    // The thread owns its work and lets it go as it ends: work that holds what owns this thread would
    // otherwise keep both for ever.
    auto work = std::make_unique<Work>(std::move(task));
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return false;
    const bool made = pthread_attr_setstacksize(&attributes, stackBytes) == 0 &&
                      pthread_create(&thread, &attributes, &StackThread::Enter, work.get()) == 0;
    pthread_attr_destroy(&attributes);
    if (made) work.release();
    started = made;
    return made;
}

void StackThread::Join() {
    if (!started) return;
    pthread_join(thread, nullptr);
    started = false;
}

void* StackThread::Enter(void* work) {
    const std::unique_ptr<Work> owned(static_cast<Work*>(work));
    (*owned)();
    return nullptr;
}

} // namespace engine
