/*
 * Moves figures in two ways: StepToward advances one frame at a time and is called again each
 * tick, while WalkPath hands a whole list of points to a tween. RoutePoints turns a route of
 * walkway nodes into such a list.
 */
#include "floor/FloorMoves.h"

#include "engine/components/TransformTweens.h"
#include "engine/components/TweenSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "floor/MainNode.h"
#include "floor/MainPathController.h"

namespace floormoves {

void StepToward(engine::Transform& mover, engine::Vector3 at, engine::Vector3 target, float speed) {
    const float step = speed * static_cast<float>(mover.GetGameObject().GetWorld().GetTime().DeltaTime());
    const float distance = engine::Distance(at, target);
    // Landing exactly on the target avoids overshooting and dividing by zero. At speed 2 and a
    // 0.05 s frame the step is 0.1: from 0.08 away the mover lands, from 0.4 away it covers a
    // quarter of the gap.
    if (distance <= step || distance == 0) {
        mover.SetPosition(target);
        return;
    }
    mover.SetPosition(at + (target - at) * (step / distance));
}

std::vector<engine::Vector3> RoutePoints(const MainPathController& paths, MainNode& from, const MainNode& to) {
    std::vector<engine::Vector3> points;
    for (const MainNode* node : paths.GetRoute(from, to))
        points.push_back(Flat(node->GetTransform().Position(), 0));
    return points;
}

void WalkPath(engine::Transform& mover, const std::vector<engine::Vector3>& points, float speed,
              std::function<void(engine::Vector3)> onWaypoint, std::function<void()> onComplete) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += engine::Distance(points[i - 1], points[i]);
    // Done before the early exit too, or an older walk would pull the mover away from the end
    // point set there.
    engine::Tweens().KillTarget(engine::TweenKey(mover));
    if (points.size() < 2 || length <= 0 || speed <= 0) {
        if (!points.empty()) mover.SetPosition(points.back());
        if (onComplete) onComplete();
        return;
    }
    // The first point is where the walk starts, so it is dropped, and waypoint 0 is points[1]. Its
    // leg still counts in the length, which keeps the pace at `speed`.
    std::vector<engine::Vector3> waypoints(points.begin() + 1, points.end());
    engine::DOPath(mover, waypoints, length / speed)
        .SetEase(engine::Ease::Linear)
        .OnWaypoint([waypoints, onWaypoint](int i) {
            if (onWaypoint && i >= 0 && i < static_cast<int>(waypoints.size()))
                onWaypoint(waypoints[static_cast<std::size_t>(i)]);
        })
        .OnComplete(std::move(onComplete));
}

} // namespace floormoves
