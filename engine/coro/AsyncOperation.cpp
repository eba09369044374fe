/*
 * Holds the state of one job under way: the producer reports through SetProgress and Complete, and
 * the consumer polls or leaves callbacks.
 */
#include "engine/coro/AsyncOperation.h"

#include <algorithm>
#include <utility>

namespace engine {

float AsyncOperation::Progress() const {
    return progress;
}

bool AsyncOperation::IsDone() const {
    return done;
}

bool AsyncOperation::AllowSceneActivation() const {
    return allowSceneActivation;
}

void AsyncOperation::SetAllowSceneActivation(bool allow) {
    allowSceneActivation = allow;
}

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (done) {
        callback(*this);
        return;
    }
    completed.push_back(std::move(callback));
}

void AsyncOperation::SetProgress(float value) {
    progress = std::clamp(value, 0.0f, 1.0f);
}

void AsyncOperation::Complete() {
    if (done) return;
    done = true;
    progress = 1.0f;
    // The list is emptied before the first callback runs and done is already set, so a callback
    // that calls OnCompleted has its new one run at once instead of changing the list being
    // walked.
    for (auto& callback : std::exchange(completed, {}))
        callback(*this);
}

} // namespace engine
