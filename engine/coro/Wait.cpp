/*
 * Makes the Wait objects that coroutines co_await, each filled with a WaitState naming the kind of
 * wait and its data. Frame and deadline are left blank for the scheduler, so a duration counts
 * from the suspension, not from the call here.
 */
#include "engine/coro/Wait.h"

namespace engine {

namespace {
Wait Of(WaitState::Kind kind) {
    WaitState state;
    state.kind = kind;
    return Wait(std::move(state));
}

Wait Seconds(WaitState::Kind kind, double seconds) {
    WaitState state;
    state.kind = kind;
    state.seconds = seconds;
    return Wait(std::move(state));
}

Wait Condition(std::function<bool()> condition, bool wanted) {
    WaitState state;
    state.kind = WaitState::Kind::Until;
    state.condition = std::move(condition);
    state.conditionWanted = wanted;
    return Wait(std::move(state));
}
} // namespace

Wait NextFrame() {
    return Of(WaitState::Kind::NextFrame);
}

Wait EndOfFrame() {
    return Of(WaitState::Kind::EndOfFrame);
}

Wait WaitForSeconds(double seconds) {
    return Seconds(WaitState::Kind::GameSeconds, seconds);
}

Wait WaitForSecondsRealtime(double seconds) {
    return Seconds(WaitState::Kind::RealSeconds, seconds);
}

Wait WaitUntil(std::function<bool()> condition) {
    return Condition(std::move(condition), true);
}

// Same test as WaitUntil with the wanted answer turned round: while the condition returns true the
// wait goes on, and the first false the scheduler sees ends it.
Wait WaitWhile(std::function<bool()> condition) {
    return Condition(std::move(condition), false);
}

// A null operation counts as done, so the wait ends in the next frame's pass.
Wait WaitFor(std::shared_ptr<AsyncOperation> operation) {
    WaitState state;
    state.kind = WaitState::Kind::Operation;
    state.operation = std::move(operation);
    return Wait(std::move(state));
}

} // namespace engine
