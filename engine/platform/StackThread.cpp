#include "engine/platform/StackThread.h"

#include <cstdlib>

namespace engine {

StackThread::~StackThread() {
    if (started) std::abort(); // as std::thread: a thread left running would use a freed object
}

bool StackThread::Start(std::size_t stackBytes, std::function<void()> task) {
    work = std::move(task);
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return false;
    const bool made = pthread_attr_setstacksize(&attributes, stackBytes) == 0 &&
                      pthread_create(&thread, &attributes, &StackThread::Enter, this) == 0;
    pthread_attr_destroy(&attributes);
    started = made;
    return made;
}

void StackThread::Join() {
    if (!started) return;
    pthread_join(thread, nullptr);
    started = false;
}

void* StackThread::Enter(void* self) {
    static_cast<StackThread*>(self)->work();
    return nullptr;
}

} // namespace engine
