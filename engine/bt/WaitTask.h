#pragma once
// WaitTask: an action that succeeds once a span of game time has passed since it was entered.
// - The span is fixed, or drawn in [min, max] by the given function each time the task starts
//   (a reversed range is read the other way round).
// - Game time runs on while the tree is disabled, so a paused wait may end at its first tick back.
#include "engine/bt/Task.h"

#include <functional>

namespace engine {

using WaitRange = std::function<double(double min, double max)>;

class WaitTask : public Action {
public:
    explicit WaitTask(double seconds);
    WaitTask(double minSeconds, double maxSeconds, WaitRange random);

    void OnStart() override;
    TaskStatus OnUpdate() override;

private:
    double minSeconds;
    double maxSeconds;
    WaitRange random;
    double startTime = 0.0;
    double duration = 0.0;
};

} // namespace engine
