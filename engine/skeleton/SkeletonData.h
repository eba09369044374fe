#pragma once
// SkeletonData: one loaded skeleton data set, as read from its JSON file.
// - A data set holds armatures; an armature holds animations and slots.
// - An animation's frame events are sorted by time, each within [0, duration].
// - An animation's playTimes is its default count: 0 loops for ever.
#include <string>
#include <vector>

namespace engine {

struct FrameEventData {
    std::string name;
    double time = 0.0;
};

struct AnimationData {
    std::string name;
    double duration = 0.0; // seconds; 0 is a single pose
    int playTimes = 1;
    std::vector<FrameEventData> events;
};

struct SlotData {
    std::string name;
    std::vector<std::string> displays; // the first is shown when the armature is built
};

struct ArmatureData {
    std::string name;
    std::string defaultAnimation; // empty: the first animation
    std::vector<AnimationData> animations;
    std::vector<SlotData> slots;

    const AnimationData* FindAnimation(const std::string& animation) const;
    const SlotData* FindSlot(const std::string& slot) const;
    bool HasDisplay(const std::string& displayPath) const;
};

struct SkeletonData {
    std::string name;
    std::vector<ArmatureData> armatures;

    // An empty name finds the first armature.
    const ArmatureData* FindArmature(const std::string& armature) const;
};

} // namespace engine
