#pragma once
// SkeletonData: one loaded skeleton data set, as read from its JSON file.
// - A data set holds armatures; an armature holds slots (its parts) and animations.
// - A slot hangs from the armature's root or from an earlier slot, at its setup pose; it shows one of its
//   displays (a sprite placed in the slot's space) or nothing. Slots draw by their z, lowest at the back (by
//   default their place in the list, so the first is at the back); equal z keep list order.
// - Coordinates are skeleton pixels, y up; rotation is in degrees, counter-clockwise.
// - An animation's frame events are sorted by time, each within [0, duration]; so are the keys of each of
//   its timelines. A timeline moves one slot: transform keys are offsets from the setup pose (x, y and
//   rotation added, scales and alpha multiplied), display keys switch the slot's display.
// - An animation's playTimes is its default count: 0 loops for ever.
#include <string>
#include <vector>

namespace engine {

enum class FrameEventKind { Frame, Sound };

struct FrameEventData {
    std::string name;
    double time = 0.0;
    FrameEventKind kind = FrameEventKind::Frame;
};

struct SlotTransform {
    double x = 0.0;
    double y = 0.0;
    double rotation = 0.0;
    double scaleX = 1.0;
    double scaleY = 1.0;
    double alpha = 1.0;
};

// How a key eases toward the next one.
enum class KeyEase { Smooth, Linear, Step };

struct TransformKey {
    double time = 0.0;
    SlotTransform offset;
    KeyEase ease = KeyEase::Smooth;
};

struct DisplayKey {
    double time = 0.0;
    std::string display; // empty: the slot shows nothing
};

struct TimelineData {
    std::string slot;
    std::vector<TransformKey> keys;
    std::vector<DisplayKey> displays;
};

struct AnimationData {
    std::string name;
    double duration = 0.0; // seconds; 0 is a single pose
    int playTimes = 1;
    std::vector<FrameEventData> events;
    std::vector<TimelineData> timelines;
    // Every event and display key time, sorted: an advance that passes none has nothing to show or tell.
    // The reader fills it; an animation put together by hand calls IndexMarks once it is complete.
    std::vector<double> marks;

    const TimelineData* FindTimeline(const std::string& slot) const;
    void IndexMarks();
};

struct DisplayData {
    std::string name;   // the display path that swaps and keys name
    std::string sprite; // the atlas sprite drawn; empty: the name is the sprite
    double x = 0.0;     // the sprite's centre in the slot's space
    double y = 0.0;

    const std::string& Sprite() const { return sprite.empty() ? name : sprite; }
};

struct SlotData {
    std::string name;
    std::string parent; // empty: the armature's root
    SlotTransform pose;
    double z = 0.0;
    std::vector<DisplayData> displays; // the first is shown when the armature is built
};

struct ArmatureData {
    std::string name;
    std::string defaultAnimation; // empty: the first animation
    std::vector<AnimationData> animations;
    std::vector<SlotData> slots;

    const AnimationData* FindAnimation(const std::string& animation) const;
    const SlotData* FindSlot(const std::string& slot) const;
    // The display of that path in any slot; nullptr when none has it.
    const DisplayData* FindDisplay(const std::string& displayPath) const;
    bool HasDisplay(const std::string& displayPath) const { return FindDisplay(displayPath) != nullptr; }
};

struct SkeletonData {
    std::string name;
    std::vector<ArmatureData> armatures;

    // An empty name finds the first armature.
    const ArmatureData* FindArmature(const std::string& armature) const;
};

} // namespace engine
