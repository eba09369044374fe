#pragma once
// AsyncOperation: work that finishes in a later frame (a scene load, a web request).
// - Progress() runs from 0 to 1; IsDone() turns true once, with Complete().
// - Completion callbacks run in the order they were added, once; one added after completion runs at once.
// - A scene load holds at 0.9 until AllowSceneActivation() is true (the default).
// - Coroutines wait for one with `co_await operation` (a shared_ptr).
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class AsyncOperation {
public:
    float Progress() const;
    bool IsDone() const;
    bool AllowSceneActivation() const;
    void SetAllowSceneActivation(bool allow);
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

    // The producer's side.
    void SetProgress(float progress);
    void Complete();

private:
    float progress = 0.0f;
    bool done = false;
    bool allowSceneActivation = true;
    std::vector<std::function<void(AsyncOperation&)>> completed;
};

} // namespace engine
