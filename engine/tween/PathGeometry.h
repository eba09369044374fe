#pragma once
// PathGeometry: a path through points, walked by distance so a tween moves along it at an even speed.
// - Curves are sampled `resolution` times per segment; straight lines between the samples.
// - WaypointDistances()[i] is where the walk reaches waypoint i (the end of segment i).
// - A cubic Bézier whose point count is not a multiple of three is walked as straight lines (and logged).
// - A Span kept for one path only is kept for that path's walk; a new path wants a new one.
#include "engine/math/Vector.h"
#include "engine/tween/TweenOptions.h"

#include <vector>

namespace engine {

class PathGeometry {
public:
    PathGeometry() = default;
    PathGeometry(Vector3 start, const std::vector<Vector3>& waypoints, PathType type, int resolution);

    // Two neighbouring samples, kept by a walker: the next point between them needs no look at the samples.
    struct Span {
        Vector3 from, to;
        float fromAlong = 0, toAlong = 0; // both 0: none yet
    };

    float Length() const { return length; }
    Vector3 PointAt(float distance) const;
    // The same point; `near` is used if it holds it, and set to the samples around it if they are looked up.
    Vector3 PointAt(float distance, Span& near) const;
    const std::vector<float>& WaypointDistances() const { return waypointDistances; }

private:
    // A point with the distance walked to reach it, side by side: a walk reads both at once.
    struct Sample {
        Vector3 point;
        float along;
    };
    std::vector<Sample> samples;
    std::vector<float> waypointDistances;
    float length = 0; // the last sample's, kept here: a step reads it before it looks at any sample

    void AddSample(Vector3 point);
    void MarkWaypoint() { waypointDistances.push_back(Length()); }
    void BuildLinear(const std::vector<Vector3>& points);
    void BuildCatmullRom(const std::vector<Vector3>& points, int resolution);
    void BuildBezier(const std::vector<Vector3>& points, int resolution);
};

} // namespace engine
