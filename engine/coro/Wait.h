#pragma once
// Waits a coroutine can co_await.
// - Every wait but EndOfFrame ends at the earliest in the next frame's coroutine phase, after Update.
// - EndOfFrame ends at the end of the current frame (of the next one when awaited there).
// - WaitForSeconds counts game time (scaled); WaitForSecondsRealtime counts unscaled time, which does
//   not run while the game is paused.
// - WaitUntil / WaitWhile test their condition once a frame, in the coroutine phase.
#include "engine/coro/AsyncOperation.h"
#include "engine/coro/Coroutine.h"

#include <functional>
#include <memory>

namespace engine {

class Wait {
public:
    explicit Wait(WaitState state) : state(std::move(state)) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle waiting) { waiting.promise().wait = std::move(state); }
    void await_resume() const noexcept {}

private:
    WaitState state;
};

Wait NextFrame();
Wait EndOfFrame();
Wait WaitForSeconds(double seconds);
Wait WaitForSecondsRealtime(double seconds);
Wait WaitUntil(std::function<bool()> condition);
Wait WaitWhile(std::function<bool()> condition);
Wait WaitFor(std::shared_ptr<AsyncOperation> operation);

inline Wait operator co_await(std::shared_ptr<AsyncOperation> operation) {
    return WaitFor(std::move(operation));
}

} // namespace engine
