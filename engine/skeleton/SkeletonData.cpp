/*
 * Finds parts of a data set by name with plain scans in list order, so the first of two equal
 * names wins and a miss gives null. The pointers returned lead into the vectors and hold only
 * while those are not changed.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
template <typename T> const T* FindNamed(const std::vector<T>& items, const std::string& name) {
    auto found = std::find_if(items.begin(), items.end(), [&name](const T& item) { return item.name == name; });
    return found == items.end() ? nullptr : &*found;
}
} // namespace

const TimelineData* AnimationData::FindTimeline(const std::string& slot) const {
    auto found = std::find_if(timelines.begin(), timelines.end(),
                              [&slot](const TimelineData& timeline) { return timeline.slot == slot; });
    return found == timelines.end() ? nullptr : &*found;
}

// Clearing first lets this run again after a change. Equal times are kept: an event at 0.5 and
// display keys at 0 and 0.5 give 0, 0.5, 0.5. Transform keys add no mark.
void AnimationData::IndexMarks() {
    marks.clear();
    for (const FrameEventData& event : events)
        marks.push_back(event.time);
    for (const TimelineData& timeline : timelines) {
        for (const DisplayKey& key : timeline.displays)
            marks.push_back(key.time);
    }
    // A moment that is not a number is never passed.
    std::erase_if(marks, [](double time) { return std::isnan(time); });
    std::ranges::sort(marks);
}

const AnimationData* ArmatureData::FindAnimation(const std::string& animation) const {
    return FindNamed(animations, animation);
}

const SlotData* ArmatureData::FindSlot(const std::string& slot) const {
    return FindNamed(slots, slot);
}

const DisplayData* ArmatureData::FindDisplay(const std::string& displayPath) const {
    // When two slots list the same path, the earlier slot's display is returned, with that slot's
    // sprite and offset.
    for (const SlotData& slot : slots) {
        if (const DisplayData* display = FindNamed(slot.displays, displayPath)) return display;
    }
    return nullptr;
}

const ArmatureData* SkeletonData::FindArmature(const std::string& armature) const {
    if (armature.empty()) return armatures.empty() ? nullptr : &armatures.front();
    return FindNamed(armatures, armature);
}

} // namespace engine
