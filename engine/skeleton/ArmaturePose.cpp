/*
 * Works out a pose in one pass over the slots: each slot's timeline is sampled, combined with the
 * setup pose and multiplied by the parent's matrix. Finished matrices are kept by slot name as the
 * pass goes on, so a parent has to come before its children; a slot whose parent is not placed yet
 * is posed from the root. The parts are sorted by z only at the end, because list order serves the
 * parents first.
 */
#include "engine/skeleton/ArmaturePose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

double Eased(KeyEase ease, double u) {
    switch (ease) {
    case KeyEase::Step:
        // Zero keeps the earlier key's values for the whole span; the jump comes when the time
        // reaches the next key and OffsetAt takes that one as its start.
        return 0.0;
    case KeyEase::Linear:
        return u;
    case KeyEase::Smooth:
        break;
    }
    // Half a cosine wave: u 0.25 gives about 0.146, 0.5 gives 0.5 and 0.75 about 0.854, so the
    // motion starts and ends slowly.
    return (1.0 - std::cos(std::numbers::pi * u)) / 2.0;
}

double Mix(double from, double to, double u) {
    return from + (to - from) * u;
}

SlotTransform Mix(const SlotTransform& from, const SlotTransform& to, double u) {
    // Rotation is mixed as a plain number, without wrapping: halfway from 350 to 10 degrees is
    // 180, not 0.
    return {Mix(from.x, to.x, u),           Mix(from.y, to.y, u),           Mix(from.rotation, to.rotation, u),
            Mix(from.scaleX, to.scaleX, u), Mix(from.scaleY, to.scaleY, u), Mix(from.alpha, to.alpha, u)};
}

SlotTransform Apply(const SlotTransform& pose, const SlotTransform& offset) {
    return {pose.x + offset.x,           pose.y + offset.y,           pose.rotation + offset.rotation,
            pose.scaleX * offset.scaleX, pose.scaleY * offset.scaleY, pose.alpha * offset.alpha};
}

} // namespace

Affine2D Affine2D::Of(const SlotTransform& transform) {
    const double radians = transform.rotation * std::numbers::pi / 180.0;
    const double cosine = std::cos(radians), sine = std::sin(radians);
    // Scale acts before rotation. With rotation 90 and scaleX 2, the point (1, 0) goes to (0, 2).
    return {cosine * transform.scaleX,
            sine * transform.scaleX,
            -sine * transform.scaleY,
            cosine * transform.scaleY,
            transform.x,
            transform.y};
}

Affine2D Affine2D::operator*(const Affine2D& inner) const {
    // The product applies inner first and this matrix second, so a parent stands on the left of
    // its child.
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
}

void Affine2D::Apply(double x, double y, double& outX, double& outY) const {
    outX = a * x + c * y + tx;
    outY = b * x + d * y + ty;
}

SlotTransform OffsetAt(const AnimationData* animation, const std::string& slot, double time) {
    const TimelineData* timeline = animation ? animation->FindTimeline(slot) : nullptr;
    if (timeline == nullptr || timeline->keys.empty()) return {};
    const auto& keys = timeline->keys;
    if (time <= keys.front().time) return keys.front().offset;
    if (time >= keys.back().time) return keys.back().offset;
    // The two end checks leave a time strictly inside the keys, so both next and the key before it
    // exist. Among keys of equal time the last becomes the start, which makes an instant jump
    // possible.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](double at, const TransformKey& key) { return at < key.time; });
    const TransformKey& from = *(next - 1);
    const double span = next->time - from.time;
    // Keys at 1.0 and 3.0 with time 1.5 give u = 0.5 / 2.0 = 0.25.
    const double u = span > 0.0 ? (time - from.time) / span : 1.0;
    return Mix(from.offset, next->offset, Eased(from.ease, u));
}

std::vector<PartPose> PoseArmature(const ArmatureData& armature, const AnimationData* animation, double time,
                                   const std::map<std::string, DisplayData>& shown) {
    std::map<std::string, Affine2D, std::less<>> placed;
    std::vector<PartPose> parts;
    for (const SlotData& slot : armature.slots) {
        const SlotTransform pose = Apply(slot.pose, OffsetAt(animation, slot.name, time));
        const auto parent = slot.parent.empty() ? placed.end() : placed.find(slot.parent);
        const Affine2D matrix = parent == placed.end() ? Affine2D::Of(pose) : parent->second * Affine2D::Of(pose);
        // Stored before the display check, so a slot that shows nothing still carries its
        // children.
        placed[slot.name] = matrix;
        const auto display = shown.find(slot.name);
        if (display == shown.end() || display->second.Sprite().empty()) continue;
        // Multiplied on the right, the display's offset lies in the slot's space and turns and
        // scales with the slot.
        const Affine2D offset{1.0, 0.0, 0.0, 1.0, display->second.x, display->second.y};
        parts.push_back({slot.name, display->second.Sprite(), matrix * offset, pose.alpha, slot.z});
    }
    std::stable_sort(parts.begin(), parts.end(), [](const PartPose& a, const PartPose& b) { return a.z < b.z; });
    return parts;
}

} // namespace engine
