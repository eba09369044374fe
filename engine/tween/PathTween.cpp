/*
 * Moves a property along a PathGeometry and reports the waypoints it passes. Capture builds the
 * path from the current value, BeginLoop rewinds the reached distance for a forward loop, and
 * Apply sets the position before it fires any waypoint.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>
#include <limits>

namespace engine {

PathTween::PathTween(Property<Vector3> property, std::vector<Vector3> waypoints, PathType type, int resolution)
    : property(std::move(property)), waypoints(std::move(waypoints)), type(type), resolution(resolution) {}

void PathTween::SetReached(float distance) {
    reached = distance;
    if (markBefore <= distance && distance < markAfter) return;
    const std::vector<float>& marks = path.WaypointDistances();
    // A waypoint exactly at the distance counts as reached: with marks 2 and 5, distance 2 gives
    // markBefore 2 and markAfter 5.
    const auto after = std::ranges::upper_bound(marks, distance);
    constexpr float kNone = std::numeric_limits<float>::infinity();
    markBefore = after == marks.begin() ? -kNone : *(after - 1);
    markAfter = after == marks.end() ? kNone : *after;
}

void PathTween::Capture() {
    const Vector3 start = property.get();
    std::vector<Vector3> points = waypoints;
    if (settings.relative) {
        for (Vector3& p : points)
            p = p + start;
    }
    path = PathGeometry(start, points, type, resolution);
    // The old span holds points of the previous path and could still match a distance on the new
    // one.
    near = {};
    markBefore = markAfter = 0;
    SetReached(reached);
}

void PathTween::BeginLoop(int loopIndex) {
    // -1 lies below a waypoint at distance 0, so that one can fire too.
    if (PlaysForward(loopIndex)) SetReached(-1);
}

Vector3 PathTween::PointOf(float distance, int loopIndex) {
    const Vector3 point = path.PointAt(distance, near);
    if (settings.loopType != LoopType::Incremental) return point;
    return point + (path.PointAt(path.Length()) - path.PointAt(0)) * static_cast<float>(loopIndex);
}

void PathTween::Apply(float eased, int loopIndex, bool notify) {
    const float distance = std::clamp(eased, 0.0f, 1.0f) * path.Length();
    property.set(PointOf(distance, loopIndex));
    const float before = reached;
    // Must be worked out before SetReached moves markAfter.
    const bool passesWaypoint = notify && distance > before && markAfter <= distance;
    SetReached(distance);
    if (!passesWaypoint) return;
    const std::uint32_t v = Version();
    const std::vector<float>& marks = path.WaypointDistances();
    for (size_t i = 0; i < marks.size(); ++i) {
        // Going from 1 to 6 with marks 2, 5 and 9 fires waypoints 0 and 1. A false result ends the
        // walk at once.
        if (marks[i] > before && marks[i] <= distance && !FireWaypoint(static_cast<int>(i), v)) return;
    }
}

} // namespace engine
