#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

namespace engine {

namespace {
template <typename T> const T* FindNamed(const std::vector<T>& items, const std::string& name) {
    auto found = std::find_if(items.begin(), items.end(), [&name](const T& item) { return item.name == name; });
    return found == items.end() ? nullptr : &*found;
}
} // namespace

const AnimationData* ArmatureData::FindAnimation(const std::string& animation) const {
    return FindNamed(animations, animation);
}

const SlotData* ArmatureData::FindSlot(const std::string& slot) const {
    return FindNamed(slots, slot);
}

bool ArmatureData::HasDisplay(const std::string& displayPath) const {
    return std::any_of(slots.begin(), slots.end(), [&displayPath](const SlotData& slot) {
        return std::find(slot.displays.begin(), slot.displays.end(), displayPath) != slot.displays.end();
    });
}

const ArmatureData* SkeletonData::FindArmature(const std::string& armature) const {
    if (armature.empty()) return armatures.empty() ? nullptr : &armatures.front();
    return FindNamed(armatures, armature);
}

} // namespace engine
