#pragma once
// PathTween: a position from where it starts through waypoints, at an even speed.
// - OnWaypoint(i) fires once per loop when waypoint i is reached, in order, also when one step passes several.
// - Relative: the waypoints are offsets from the start. Incremental loops continue from the path's end.
// - A path of no length reaches every waypoint at once.
#include "engine/tween/PathGeometry.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace engine {

class PathTween final : public Tween {
public:
    PathTween(Property<Vector3> property, std::vector<Vector3> waypoints, PathType type, int resolution);

protected:
    void Capture() override;
    void Apply(float eased, int loopIndex, bool notify) override;
    void BeginLoop(int loopIndex) override;

private:
    // What a step reads first, side by side.
    Property<Vector3> property;
    float reached = -1; // distance walked so far in this loop; waypoints up to it have fired
    // Where the waypoints on either side of `reached` lie (beyond the ends: infinities), kept with it: most steps
    // pass none and need not look. Both 0 until the path is made, so that the first setting finds them.
    float markBefore = 0;
    float markAfter = 0;
    PathGeometry::Span near; // of the last point looked up
    PathGeometry path;
    std::vector<Vector3> waypoints;
    PathType type;
    int resolution;

    // Where the walk is `distance` along the loop's path.
    Vector3 PointOf(float distance, int loopIndex);
    void SetReached(float distance);
};

} // namespace engine
