/*
 * Runs each coroutine from one wait to the next. Start and the two resume passes lead to Resume,
 * which runs the innermost coroutine of a chain and then stamps the wait the chain has reached;
 * later passes compare that stamp with the clock. A finished or stopped record only loses its root
 * and stays listed until Compact, so a pass can go on by index while coroutines start and stop
 * others. Compact must therefore not run during a pass.
 */
#include "engine/coro/CoroutineScheduler.h"

#include "engine/coro/AsyncOperation.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// The end of the awaiting chain holds the current wait: if a root awaits a second coroutine and
// that one awaits a third, the third is resumed, and the second goes on when it finishes.
Coroutine::Handle Innermost(Coroutine::Handle root) {
    Coroutine::Handle leaf = root;
    while (leaf.promise().awaiting)
        leaf = leaf.promise().awaiting;
    return leaf;
}
} // namespace

CoroutineScheduler::CoroutineScheduler(const Time& time) : time(time) {}

CoroutineScheduler::~CoroutineScheduler() {
    for (auto& record : records)
        Finish(*record);
}

CoroutineId CoroutineScheduler::Start(const Behaviour& owner, Coroutine coroutine) {
    auto record = std::make_unique<Record>(Record{++lastId, &owner, coroutine.Release()});
    Record& started = *record;
    // The record is listed before its first run, so a coroutine that calls StopAll in its opening
    // stretch is found.
    records.push_back(std::move(record));
    Resume(started, started.root);
    return started.id;
}

void CoroutineScheduler::Stop(const Behaviour& owner, CoroutineId id) {
    for (auto& record : records) {
        if (record->id == id && record->owner == &owner) StopRecord(*record);
    }
}

void CoroutineScheduler::StopAll(const Behaviour& owner) {
    for (auto& record : records) {
        if (record->owner == &owner) StopRecord(*record);
    }
}

std::size_t CoroutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(records.begin(), records.end(), [](const auto& record) { return record->root != nullptr; }));
}

template <class Pass> void CoroutineScheduler::ForEachWaiting(Pass pass) {
    // Records started during the pass wait for the next one.
    const std::size_t count = records.size();
    // Starting a coroutine may reallocate the vector, but each Record stays put on the heap, so
    // the reference taken below holds.
    for (std::size_t i = 0; i < count; ++i) {
        Record& record = *records[i];
        if (record.root && !record.running) pass(record, Innermost(record.root));
    }
}

void CoroutineScheduler::ResumeFrame() {
    ForEachWaiting([this](Record& record, Coroutine::Handle leaf) {
        WaitState& wait = leaf.promise().wait;
        if (wait.kind != WaitState::Kind::EndOfFrame && Ready(wait)) Resume(record, leaf);
    });
}

void CoroutineScheduler::ResumeEndOfFrame() {
    inEndOfFrame = true;
    ForEachWaiting([this](Record& record, Coroutine::Handle leaf) {
        const WaitState& wait = leaf.promise().wait;
        if (wait.kind == WaitState::Kind::EndOfFrame && wait.frame <= time.FrameCount()) Resume(record, leaf);
    });
    inEndOfFrame = false;
}

void CoroutineScheduler::Compact() {
    std::erase_if(records, [](const auto& record) { return record->root == nullptr; });
}

void CoroutineScheduler::Resume(Record& record, Coroutine::Handle leaf) {
    // Starts from a blank, unstamped wait, so Stamp does not take the old stamp for one on the
    // wait reached next.
    leaf.promise().wait = WaitState{};
    record.running = true;
    leaf.resume();
    record.running = false;
    if (record.stopped || record.root.done()) {
        Finish(record);
        return;
    }
    Stamp(Innermost(record.root).promise().wait);
}

// The deadline counts from the moment the coroutine suspends: a wait of 0.5 game seconds adds
// 500000000 ns to the game time of that moment.
void CoroutineScheduler::Stamp(WaitState& wait) const {
    if (wait.stamped) return;
    wait.stamped = true;
    // An end-of-frame wait set during the end of a frame belongs to the next frame's end.
    wait.frame = time.FrameCount() + (wait.kind == WaitState::Kind::EndOfFrame && inEndOfFrame ? 1 : 0);
    const std::int64_t span = std::llround(wait.seconds * 1e9);
    if (wait.kind == WaitState::Kind::GameSeconds) wait.deadline = time.GameNanos() + span;
    if (wait.kind == WaitState::Kind::RealSeconds) wait.deadline = time.UnscaledNanos() + span;
}

bool CoroutineScheduler::Ready(WaitState& wait) const {
    // Even a wait of zero seconds does not end in the frame it was stamped: stamped in frame 10,
    // it is ready in frame 11 at the earliest.
    if (time.FrameCount() <= wait.frame) return false;
    switch (wait.kind) {
    case WaitState::Kind::GameSeconds:
        return time.GameNanos() >= wait.deadline;
    case WaitState::Kind::RealSeconds:
        return time.UnscaledNanos() >= wait.deadline;
    case WaitState::Kind::Until:
        return wait.condition() == wait.conditionWanted;
    case WaitState::Kind::Operation:
        return !wait.operation || wait.operation->IsDone();
    case WaitState::Kind::NextFrame:
    case WaitState::Kind::EndOfFrame:
        return true;
    }
    return true;
}

void CoroutineScheduler::StopRecord(Record& record) {
    if (!record.root) return;
    if (record.running) {
        // A coroutine cannot have its frame destroyed while it is running, so it is only marked
        // here; Resume finishes it once control returns.
        record.stopped = true;
        return;
    }
    Finish(record);
}

void CoroutineScheduler::Finish(Record& record) {
    if (record.root) record.root.destroy();
    record.root = {};
    record.running = false;
    record.stopped = false;
}

} // namespace engine
