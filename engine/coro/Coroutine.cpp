/*
 * Links coroutines into a chain of caller and callee and owns their frames. Awaiting records each
 * promise in the other and passes control straight to the callee; finishing undoes the caller's
 * link and passes control back.
 */
#include "engine/coro/Coroutine.h"

#include "engine/platform/Log.h"

#include <exception>
#include <utility>

namespace engine {

std::coroutine_handle<> Coroutine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    const Handle caller = finished.promise().caller;
    if (!caller) return std::noop_coroutine();
    // Clearing this makes the caller the innermost coroutine again, the one the scheduler looks up
    // for its next wait.
    caller.promise().awaiting = {};
    return caller;
}

void Coroutine::promise_type::unhandled_exception() const {
    // Rethrowing the exception in flight gives access to its type. After the log the coroutine
    // ends as if it had returned, so an awaiting caller carries on.
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error("a coroutine stopped on an exception: {}", error.what());
    } catch (...) {
        Log::Error("a coroutine stopped on an unknown exception");
    }
}

Coroutine::Coroutine(Coroutine&& other) noexcept : handle(std::exchange(other.handle, {})) {}

Coroutine& Coroutine::operator=(Coroutine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Coroutine::~Coroutine() {
    if (handle) handle.destroy();
}

Coroutine::Handle Coroutine::Release() {
    return std::exchange(handle, {});
}

std::coroutine_handle<> Coroutine::await_suspend(Handle caller) noexcept {
    caller.promise().awaiting = handle;
    handle.promise().caller = caller;
    return handle;
}

void Coroutine::await_resume() const noexcept {}

} // namespace engine
