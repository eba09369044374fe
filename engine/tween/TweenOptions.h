#pragma once
// The small choices a tween is built with: how it loops, how a path bends, how a shake moves.
#include "engine/math/Vector.h"

namespace engine {

enum class LoopType {
    Restart,     // every loop plays from the start again
    Yoyo,        // odd loops play backwards
    Incremental, // every loop continues from where the last one ended
};

enum class PathType {
    Linear,      // straight lines through the waypoints
    CatmullRom,  // a smooth curve through the waypoints
    CubicBezier, // waypoints in threes per segment: control 1, control 2, end point
};

struct ShakeSettings {
    Vector3 strength{1, 1, 1}; // largest offset on each axis
    int vibrato = 10;          // kicks per second
    float randomness = 90;     // degrees each kick may turn away from straight back
    bool fadeOut = true;       // kicks shrink towards the end
    bool snapping = false;     // values are rounded to whole numbers
};

} // namespace engine
