#pragma once
// Coroutine: the return type of a resumable sequence run by a Behaviour.
// - A Coroutine starts suspended; Behaviour::StartCoroutine runs it at once up to its first wait.
// - Inside, co_await a wait from Wait.h, an AsyncOperation, or another Coroutine. An awaited Coroutine runs
//   at once; the caller continues in the same frame the callee finishes.
// - Destroying a Coroutine destroys its frame and the frames it awaits; nothing leaks when one is stopped.
// - An exception escaping a coroutine is logged and ends that coroutine.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class AsyncOperation;

using CoroutineId = std::uint64_t; // 0 names no coroutine

// What a suspended coroutine waits for; the scheduler stamps the frame and the deadline.
struct WaitState {
    enum class Kind { NextFrame, EndOfFrame, GameSeconds, RealSeconds, Until, Operation };
    Kind kind = Kind::NextFrame;
    double seconds = 0.0;
    std::function<bool()> condition;
    bool conditionWanted = true;
    std::shared_ptr<AsyncOperation> operation;

    bool stamped = false;
    std::int64_t frame = 0;
    std::int64_t deadline = 0;
};

class Coroutine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() const;

        WaitState wait;
        Handle awaiting; // the coroutine this one waits for
        Handle caller;   // the coroutine waiting for this one
    };

    Coroutine(Coroutine&& other) noexcept;
    Coroutine& operator=(Coroutine&& other) noexcept;
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine();

    Handle Release();

    // Awaiting another coroutine.
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle caller) noexcept;
    void await_resume() const noexcept;

private:
    explicit Coroutine(Handle handle) : handle(handle) {}
    Handle handle;
};

} // namespace engine
