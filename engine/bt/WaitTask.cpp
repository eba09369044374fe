/*
 * Notes the time and settles the span on each start, then compares the two on each update, so a
 * span of 0 succeeds at the first update.
 */
#include "engine/bt/WaitTask.h"

#include <algorithm>

namespace engine {

WaitTask::WaitTask(double seconds) : minSeconds(seconds), maxSeconds(seconds) {}

WaitTask::WaitTask(double minSeconds, double maxSeconds, WaitRange random)
    : minSeconds(std::min(minSeconds, maxSeconds)), maxSeconds(std::max(minSeconds, maxSeconds)),
      random(std::move(random)) {}

void WaitTask::OnStart() {
    startTime = Now();
    // Without a random function maxSeconds plays no part.
    duration = random ? random(minSeconds, maxSeconds) : minSeconds;
}

TaskStatus WaitTask::OnUpdate() {
    return Now() - startTime >= duration ? TaskStatus::Success : TaskStatus::Running;
}

} // namespace engine
