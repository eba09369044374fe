#pragma once
// FloorMoves: how figures move on a floor, shared by the guests' and the waiters' tasks.
// - Arrived: squared distance below 0.02 (about 0.141); AtPoint counts 0.02 itself as there (the line tests).
// - StepToward moves straight from `at` (the mover's position) toward a point by at most speed × this frame's
//   game time.
// - RoutePoints: the positions (depth 0) of the route from one walkway node to another.
// - WalkPath tweens a transform through points[1..] along straight segments on game time, at `speed` units
//   a second, calling `onWaypoint` with each point reached and `onComplete` at the end. Fewer than two points
//   or no length: it completes at once.
#include "engine/scene/Vector.h"

#include <functional>
#include <vector>

namespace engine {
class Transform;
}
class MainNode;
class MainPathController;

namespace floormoves {

constexpr float ArriveSquared = 0.02f;

// Inline: the tasks ask these of every moving or waiting figure on every tick.
inline float SquaredDistance(engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

inline bool Arrived(engine::Vector3 a, engine::Vector3 b) {
    return SquaredDistance(a, b) < ArriveSquared;
}

inline bool AtPoint(engine::Vector3 a, engine::Vector3 b) {
    return SquaredDistance(a, b) <= ArriveSquared;
}

void StepToward(engine::Transform& mover, engine::Vector3 at, engine::Vector3 target, float speed);
std::vector<engine::Vector3> RoutePoints(const MainPathController& paths, MainNode& from, const MainNode& to);
void WalkPath(engine::Transform& mover, const std::vector<engine::Vector3>& points, float speed,
              std::function<void(engine::Vector3)> onWaypoint, std::function<void()> onComplete);
inline engine::Vector3 Flat(engine::Vector3 point, float depth) {
    return {point.x, point.y, depth};
}

} // namespace floormoves
