#pragma once
// ArmaturePose: where each part of an armature is at one moment of an animation.
// - A part is a slot showing a display; slots showing nothing have no part. Parts come in drawing order (by z).
// - A part's matrix takes points of its sprite, centred on the origin, in skeleton pixels (y up), to the
//   armature's space: the display's offset, then the slot's pose composed with its parents' poses.
// - A slot's pose is its setup pose with the animation's offset at that time: keys interpolate by their ease
//   (smooth: a sine in and out; step: holds until the next key); before the first key the first holds, after
//   the last the last. Without an animation, or without a timeline for the slot, the setup pose.
// - Alpha is the slot's setup alpha times the animation's; it is not passed down to child slots.
#include "engine/skeleton/SkeletonData.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

// x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine2D {
    double a = 1.0, b = 0.0, c = 0.0, d = 1.0, tx = 0.0, ty = 0.0;

    static Affine2D Of(const SlotTransform& transform);
    Affine2D operator*(const Affine2D& inner) const;
    void Apply(double x, double y, double& outX, double& outY) const;
};

struct PartPose {
    std::string slot;
    std::string sprite;
    Affine2D matrix;
    double alpha = 1.0;
    double z = 0.0;
};

// The slot's offset in `animation` at `time` (the identity when the animation does not move it).
SlotTransform OffsetAt(const AnimationData* animation, const std::string& slot, double time);

// `shown` maps each slot to the display it shows; a slot missing from it shows nothing.
std::vector<PartPose> PoseArmature(const ArmatureData& armature, const AnimationData* animation, double time,
                                   const std::map<std::string, DisplayData>& shown);

} // namespace engine
