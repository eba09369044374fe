/*
 * Turns a start and its waypoints into a chain of samples, each with the distance walked to it,
 * and then finds points by distance. The constructor picks one builder; the builders append
 * through AddSample and call MarkWaypoint right after a waypoint's sample, since the mark is the
 * length so far. PointAt interpolates between two neighbouring samples, taken from the caller's
 * Span or found by binary search.
 */
#include "engine/tween/PathGeometry.h"

#include "engine/platform/Log.h"

#include <algorithm>
#include <functional>

namespace engine {
namespace {

// Runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only shape the bend.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

Vector3 Bezier(Vector3 p0, Vector3 c1, Vector3 c2, Vector3 p1, float t) {
    const float u = 1.0f - t;
    return p0 * (u * u * u) + c1 * (3.0f * u * u * t) + c2 * (3.0f * u * t * t) + p1 * (t * t * t);
}

} // namespace

PathGeometry::PathGeometry(Vector3 start, const std::vector<Vector3>& waypoints, PathType type, int resolution) {
    resolution = std::max(resolution, 1);
    std::vector<Vector3> points{start};
    points.insert(points.end(), waypoints.begin(), waypoints.end());
    const size_t perSegment = type == PathType::Linear ? 1 : static_cast<size_t>(resolution);
    samples.reserve(1 + waypoints.size() * perSegment);
    waypointDistances.reserve(waypoints.size());
    AddSample(start);
    // Changing the type before the switch sends the path to BuildLinear, where every given point,
    // control points included, becomes a waypoint.
    if (type == PathType::CubicBezier && waypoints.size() % 3 != 0) {
        Log::Warn("tween: a cubic Bezier path needs its points in threes, got {}; walking straight lines",
                  waypoints.size());
        type = PathType::Linear;
    }
    switch (type) {
    case PathType::Linear:
        BuildLinear(points);
        break;
    case PathType::CatmullRom:
        BuildCatmullRom(points, resolution);
        break;
    case PathType::CubicBezier:
        BuildBezier(points, resolution);
        break;
    }
}

void PathGeometry::AddSample(Vector3 point) {
    // A running sum, so distances never decrease, which the binary search in PointAt relies on.
    // Repeated points share one distance.
    length = samples.empty() ? 0.0f : length + Distance(samples.back().point, point);
    samples.push_back({point, length});
}

void PathGeometry::BuildLinear(const std::vector<Vector3>& points) {
    for (size_t i = 1; i < points.size(); ++i) {
        AddSample(points[i]);
        MarkWaypoint();
    }
}

void PathGeometry::BuildCatmullRom(const std::vector<Vector3>& points, int resolution) {
    // With no waypoints this is 0 and the loop does not run, so points[1] is not read.
    const size_t last = points.size() - 1;
    for (size_t i = 0; i < last; ++i) {
        // The ends borrow a mirrored neighbour so the curve still passes through them.
        const Vector3 before = i == 0 ? points[0] * 2.0f - points[1] : points[i - 1];
        const Vector3 after = i + 2 > last ? points[last] * 2.0f - points[last - 1] : points[i + 2];
        // Starts at 1 because the segment's first point is already a sample. Resolution 4 samples
        // t = 0.25, 0.5 and 0.75; the end is then added as given, free of rounding.
        for (int s = 1; s < resolution; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(resolution);
            AddSample(CatmullRom(before, points[i], points[i + 1], after, t));
        }
        AddSample(points[i + 1]);
        MarkWaypoint();
    }
}

void PathGeometry::BuildBezier(const std::vector<Vector3>& points, int resolution) {
    // Neighbouring curves share an end point: 7 points make two curves, at i = 0 and 3. Only curve
    // ends are marked, so six waypoints yield two distances.
    for (size_t i = 0; i + 3 < points.size(); i += 3) {
        for (int s = 1; s < resolution; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(resolution);
            AddSample(Bezier(points[i], points[i + 1], points[i + 2], points[i + 3], t));
        }
        AddSample(points[i + 3]);
        MarkWaypoint();
    }
}

Vector3 PathGeometry::PointAt(float distance) const {
    Span none;
    return PointAt(distance, none);
}

Vector3 PathGeometry::PointAt(float distance, Span& near) const {
    // Between two samples, the first one past the distance and the one before it; the span is never empty.
    const auto between = [distance](const Span& span) {
        return Lerp(span.from, span.to, (distance - span.fromAlong) / (span.toAlong - span.fromAlong));
    };
    // A fresh Span has both distances 0 and can never match, so the first call searches.
    if (distance > 0 && near.fromAlong <= distance && distance < near.toAlong) return between(near);
    if (samples.size() < 2 || distance <= 0) return samples.empty() ? Vector3{} : samples.front().point;
    if (distance >= Length()) return samples.back().point;
    // Distance now lies strictly between 0 and the length, so a sample exists on both sides.
    // Searching for the first one strictly beyond skips repeated points and keeps the divisor
    // above 0.
    const auto next = std::ranges::upper_bound(samples, distance, std::less{}, &Sample::along);
    near = {(next - 1)->point, next->point, (next - 1)->along, next->along};
    return between(near);
}

} // namespace engine
