/*
 * Succeeds once Now() is at least duration past the start; without a random function the span is
 * minSeconds.
 */
#include "engine/bt/Wait.h"

#include <algorithm>

namespace engine {

Wait::Wait(double seconds) : minSeconds(seconds), maxSeconds(seconds) {}

// The parameters hide the fields here, so a reversed (5, 2) is stored as 2 and 5.
Wait::Wait(double minSeconds, double maxSeconds, WaitRange random)
    : minSeconds(std::min(minSeconds, maxSeconds)), maxSeconds(std::max(minSeconds, maxSeconds)),
      random(std::move(random)) {}

void Wait::OnStart() {
    startTime = Now();
    duration = random ? random(minSeconds, maxSeconds) : minSeconds;
}

TaskStatus Wait::OnUpdate() {
    return Now() - startTime >= duration ? TaskStatus::Success : TaskStatus::Running;
}

} // namespace engine
