/*
 * Plays the animations of one armature: it moves a position along the timeline, switches slot
 * displays, tells listeners of events, and works out the pose on request. Build must succeed
 * before anything can play; Play then chooses an animation and Advance carries it through its
 * repeats. Listeners may call back in while an advance is running, so each change of course raises
 * `serial`, and an advance that finds it changed gives up. The shared `alive` flag does the same
 * for destruction.
 */
#include "engine/skeleton/Armature.h"

#include "engine/platform/Log.h"

#include <algorithm>

namespace engine {

namespace {

// The name getters return references, so they need a string that outlives the call when there is
// nothing to name.
const std::string kNoName;

// Whether a moment is passed by an advance from `from` to `to` (the end included when the repeat ends there).
bool Passed(double time, double from, double to, bool throughEnd) {
    // The end is left out so that adjoining advances never pass a mark twice: with steps 0 to 0.5
    // and 0.5 to 1, a mark at 0.5 belongs to the second. At the end of a repeat nothing follows to
    // pick it up, hence `throughEnd`.
    return time >= from && (time < to || (throughEnd && time <= to));
}

} // namespace

Armature::Armature(const SkeletonRegistry& registry) : registry(registry) {}

Armature::~Armature() {
    *alive = false;
}

// Both lookups come before any change, so a failed build leaves the present armature and its
// playback as they were.
bool Armature::Build(const std::string& dataName, const std::string& armatureName) {
    std::shared_ptr<const SkeletonData> found = registry.Find(dataName);
    if (found == nullptr) {
        Log::Warn("skeleton data \"{}\" is not loaded: armature not built", dataName);
        return false;
    }
    const ArmatureData* body = found->FindArmature(armatureName);
    if (body == nullptr) {
        Log::Warn("skeleton data \"{}\" has no armature \"{}\": armature not built", dataName, armatureName);
        return false;
    }
    // Holding the data keeps `armature` and `animation` valid, as both point into it.
    data = std::move(found);
    armature = body;
    slotDisplays.clear();
    for (const SlotData& slot : armature->slots) {
        // Each slot starts with its first display; one without displays has no entry, which is how
        // a hidden slot is kept.
        if (!slot.displays.empty()) slotDisplays[slot.name] = slot.displays.front();
    }
    animation = nullptr;
    SetPlaying(false);
    position = 0.0;
    ++serial;
    return true;
}

const std::string& Armature::DataName() const {
    return data != nullptr ? data->name : kNoName;
}

const std::string& Armature::ArmatureName() const {
    return armature != nullptr ? armature->name : kNoName;
}

bool Armature::HasAnimation(const std::string& name) const {
    return armature != nullptr && armature->FindAnimation(name) != nullptr;
}

const std::string& Armature::LastAnimationName() const {
    return animation != nullptr ? animation->name : kNoName;
}

// A negative `times` takes the animation's own count, 0 repeats without end. Playing the current
// animation again restarts it; an unknown name leaves playback untouched.
bool Armature::Play(const std::string& name, int times) {
    const AnimationData* found = armature != nullptr ? armature->FindAnimation(name) : nullptr;
    if (found == nullptr) {
        Log::Warn("armature \"{}\" has no animation \"{}\"", ArmatureName(), name);
        return false;
    }
    Start(*found, times < 0 ? found->playTimes : times);
    requestedTimes = times < 0 ? -1 : times;
    return true;
}

bool Armature::Play() {
    if (animation != nullptr) {
        // Finished means a finite count used up: 2 of 2 repeats starts over with the same count,
        // while a stop during the second resumes where it was.
        const bool completed = playTimes > 0 && repeatsDone >= playTimes;
        if (completed) Start(*animation, playTimes);
        SetPlaying(true);
        ++serial;
        return true;
    }
    if (armature == nullptr || armature->animations.empty()) {
        Log::Warn("armature \"{}\" has no animation to play", ArmatureName());
        return false;
    }
    const AnimationData* chosen = armature->FindAnimation(armature->defaultAnimation);
    if (chosen == nullptr) chosen = &armature->animations.front();
    Start(*chosen, chosen->playTimes);
    requestedTimes = -1;
    return true;
}

void Armature::SetPlaying(bool value) {
    if (playing == value) return;
    playing = value;
    if (playWatcher != nullptr) playWatcher->PlayingChanged(value);
}

// The state is complete before the watcher is told. Displays keyed at 0 are shown at once, without
// waiting for the first advance.
void Armature::Start(const AnimationData& next, int times) {
    animation = &next;
    playTimes = times;
    repeatsDone = 0;
    position = 0.0;
    SetPlaying(true);
    ++serial;
    ShowKeyedDisplays(0.0, 0.0, true);
}

void Armature::Stop() {
    SetPlaying(false);
    ++serial;
}

// A negative scale becomes 0, which holds the position while the armature still counts as playing.
void Armature::SetSpeed(double scale) {
    speed = std::max(0.0, scale);
}

void Armature::Advance(double seconds) {
    if (!playing || seconds <= 0.0 || speed <= 0.0) return;
    // Remembers the serial of this run; a Play, Stop or Build from a listener changes it and ends
    // the advance.
    const Guard guard{serial};
    const double duration = animation->duration;
    if (duration <= 0.0) {
        // A single pose: each repeat takes no time; an endless one fires its events once.
        if (playTimes == 0) {
            if (repeatsDone++ == 0) FireEvents(0.0, 0.0, true, guard);
            return;
        }
        // All repeats happen within this one call: with a count of 3 the events fire three times,
        // then Complete follows.
        while (FireEvents(0.0, 0.0, true, guard) && EndRepeat(guard)) {
        }
        return;
    }
    double left = seconds * speed;
    // One turn per repeat. With duration 1, position 0.75 and 0.5 left, the first turn goes to 1
    // and leaves 0.25, and the second goes from 0 to 0.25. After the last repeat the return comes
    // before the reset, so the final pose stays.
    while (left > 0.0) {
        const double from = position;
        const bool reachesEnd = from + left >= duration;
        position = reachesEnd ? duration : from + left;
        left -= position - from;
        // After a false result this object may be gone, so the return must not touch members.
        if (!FireEvents(from, position, reachesEnd, guard) || !reachesEnd || !EndRepeat(guard)) return;
        position = 0.0;
    }
}

bool Armature::FireEvents(double from, double to, bool throughEnd, const Guard& guard) {
    // The earliest mark from `from` on is the one to be passed first, if any is.
    const auto first = std::ranges::lower_bound(animation->marks, from);
    if (first == animation->marks.end() || !Passed(*first, from, to, throughEnd)) return true;
    // Displays change before the events go out, so listeners see the slots as they are at the new
    // position.
    ShowKeyedDisplays(from, to, throughEnd);
    for (const FrameEventData& event : animation->events) {
        const ArmatureEventType type =
            event.kind == FrameEventKind::Sound ? ArmatureEventType::SoundEvent : ArmatureEventType::FrameEvent;
        if (Passed(event.time, from, to, throughEnd) && !Emit({type, animation->name, event.name}, guard)) return false;
    }
    return true;
}

void Armature::ShowKeyedDisplays(double from, double to, bool throughEnd) {
    for (const TimelineData& timeline : animation->timelines) {
        for (const DisplayKey& key : timeline.displays) {
            if (!Passed(key.time, from, to, throughEnd)) continue;
            // A key with no display, or with one the armature lacks, hides the slot. Of several
            // keys passed together, the last in the list wins.
            const DisplayData* display = key.display.empty() ? nullptr : armature->FindDisplay(key.display);
            if (display)
                slotDisplays[timeline.slot] = *display;
            else
                slotDisplays.erase(timeline.slot);
        }
    }
}

bool Armature::EndRepeat(const Guard& guard) {
    ++repeatsDone;
    if (playTimes == 0 || repeatsDone < playTimes) return true;
    // Playing ends before Complete is sent, so a listener that starts another animation is not
    // stopped again. The result is false either way, as this run is over.
    SetPlaying(false);
    Emit({ArmatureEventType::Complete, animation->name, {}}, guard);
    return false;
}

bool Armature::Emit(const ArmatureEvent& event, const Guard& guard) {
    // Every listener hears the event, even after one changed course; only destruction cuts it short.
    const std::shared_ptr<bool> token = alive;
    events.Dispatch(event, [&token] { return *token; });
    return *token && serial == guard.serial;
}

Connection Armature::Subscribe(ArmatureEventType type, ArmatureListener listener) {
    return events.Subscribe(type, std::move(listener));
}

bool Armature::SwapSlotDisplay(const std::string& slot, const std::string& dataName, const std::string& armatureName,
                               const std::string& displayPath) {
    if (armature == nullptr || armature->FindSlot(slot) == nullptr) {
        Log::Warn("armature \"{}\" has no slot \"{}\"", ArmatureName(), slot);
        return false;
    }
    std::shared_ptr<const SkeletonData> source = registry.Find(dataName);
    const ArmatureData* sourceArmature = source != nullptr ? source->FindArmature(armatureName) : nullptr;
    const DisplayData* display = sourceArmature != nullptr ? sourceArmature->FindDisplay(displayPath) : nullptr;
    if (display == nullptr) {
        Log::Warn("display \"{}\" not found in skeleton \"{}\" armature \"{}\"", displayPath, dataName, armatureName);
        return false;
    }
    // A copy, so the source data need not stay loaded. The swap lasts until a display key for this
    // slot is passed or the armature is built again.
    slotDisplays[slot] = *display;
    return true;
}

// Empty for a hidden slot and for an unknown one alike.
std::string Armature::SlotDisplay(const std::string& slot) const {
    auto found = slotDisplays.find(slot);
    return found == slotDisplays.end() ? std::string() : found->second.name;
}

std::string Armature::SlotSprite(const std::string& slot) const {
    auto found = slotDisplays.find(slot);
    return found == slotDisplays.end() ? std::string() : found->second.Sprite();
}

std::string Armature::DisplaySprite(const std::string& displayPath) const {
    const DisplayData* display = armature != nullptr ? armature->FindDisplay(displayPath) : nullptr;
    return display != nullptr ? display->Sprite() : std::string();
}

// The position survives Stop, so a stopped armature keeps its pose. `animation` is null between
// Build and the first Play.
std::vector<PartPose> Armature::Pose() const {
    if (armature == nullptr) return {};
    return PoseArmature(*armature, animation, position, slotDisplays);
}

} // namespace engine
