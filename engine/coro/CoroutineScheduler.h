#pragma once
// CoroutineScheduler: resumes the running coroutines of one world.
// - Coroutines resume in the order they were started, once per frame at most (EndOfFrame waits apart).
// - Stop takes effect at once; a coroutine that stops itself runs on to its next wait, then ends.
// - A coroutine started during a pass first waits for the next pass.
// - Every frame still held is destroyed by Stop, StopAll and the scheduler's own end.
#include "engine/coro/Coroutine.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Behaviour;
class Time;

class CoroutineScheduler {
public:
    explicit CoroutineScheduler(const Time& time);
    ~CoroutineScheduler();
    CoroutineScheduler(const CoroutineScheduler&) = delete;
    CoroutineScheduler& operator=(const CoroutineScheduler&) = delete;

    CoroutineId Start(const Behaviour& owner, Coroutine coroutine);
    void Stop(const Behaviour& owner, CoroutineId id);
    void StopAll(const Behaviour& owner);
    std::size_t RunningCount() const;

    // Driven by the frame loop.
    void ResumeFrame();
    void ResumeEndOfFrame();
    void Compact();

private:
    struct Record {
        CoroutineId id;
        const Behaviour* owner;
        Coroutine::Handle root;
        bool running = false;
        bool stopped = false;
    };

    void Resume(Record& record, Coroutine::Handle leaf);
    void Stamp(WaitState& wait) const;
    bool Ready(WaitState& wait) const;
    void StopRecord(Record& record);
    void Finish(Record& record);
    template <class Pass> void ForEachWaiting(Pass pass);

    const Time& time;
    CoroutineId lastId = 0;
    bool inEndOfFrame = false;
    std::vector<std::unique_ptr<Record>> records;
};

} // namespace engine
