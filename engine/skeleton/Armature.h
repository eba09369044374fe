#pragma once
// Armature: one skeletal figure, the stand-in for an animated body.
// - Built from a registered data set by name; a failed build is logged and reported, and the
//   armature keeps its previous body (or stays empty).
// - Play(name, times): times -1 (any negative) takes the animation's own count, 0 loops for
//   ever, n plays n times. An unknown animation is logged and reported; nothing changes.
// - Play() resumes a stopped animation, replays a completed one with its count, or starts the
//   default animation. Stop() holds the pose where it is.
// - Time drives everything: Advance(seconds) moves the animation on at Speed(), and fires frame
//   events as their times pass and Complete after the last repeat. Nothing depends on drawing,
//   so a hidden or off-screen armature completes as a shown one does.
// - A listener may play, stop or destroy the armature; the rest of that Advance is then dropped.
// - Slots: each shows one display, the first of its list when built. A swap, or a display key of the playing
//   animation as its time passes (keys at 0 as soon as it starts), changes it until the next change: a
//   display keyed once stays after its animation ends.
// - Pose() is where every shown part is now (ArmaturePose): the current animation at its time, held where a
//   stop or the last repeat left it; the setup pose before anything played.
// - A play watcher hears every change of IsPlaying() at once, before the call that made it goes on.
#include "engine/skeleton/ArmatureEvents.h"
#include "engine/skeleton/ArmaturePose.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonRegistry.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class ArmaturePlayWatcher {
public:
    virtual void PlayingChanged(bool playing) = 0;

protected:
    ~ArmaturePlayWatcher() = default;
};

class Armature {
public:
    explicit Armature(const SkeletonRegistry& registry);
    ~Armature();
    Armature(const Armature&) = delete;
    Armature& operator=(const Armature&) = delete;

    // --- body
    // An empty armature name takes the data set's first armature.
    bool Build(const std::string& dataName, const std::string& armatureName = {});
    bool IsBuilt() const { return armature != nullptr; }
    const std::string& DataName() const;
    const std::string& ArmatureName() const;

    // --- playing
    bool Play(const std::string& animation, int times = -1);
    bool Play();
    void Stop();
    bool IsPlaying() const { return playing; }
    bool HasAnimation(const std::string& animation) const;
    // The animation played last (empty before the first) and its resolved count (0: for ever).
    const std::string& LastAnimationName() const;
    int LastPlayTimes() const { return playTimes; }
    // The count the last animation was asked for: -1 when it took the animation's own.
    int LastRequestedTimes() const { return requestedTimes; }
    // Seconds into the current repeat.
    double CurrentTime() const { return position; }
    void SetSpeed(double scale);
    double Speed() const { return speed; }
    void Advance(double seconds);
    // One watcher at most; null for none.
    void WatchPlaying(ArmaturePlayWatcher* watcher) { playWatcher = watcher; }

    // --- events
    Connection Subscribe(ArmatureEventType type, ArmatureListener listener);

    // --- slots
    // Shows, in this armature's slot, a display found in the given data set and armature.
    bool SwapSlotDisplay(const std::string& slot, const std::string& dataName, const std::string& armatureName,
                         const std::string& displayPath);
    // Empty for an unknown slot or one showing nothing.
    std::string SlotDisplay(const std::string& slot) const;
    // The sprite the slot draws now; empty as above.
    std::string SlotSprite(const std::string& slot) const;
    // The sprite one of this armature's displays draws; empty when it has none of that path.
    std::string DisplaySprite(const std::string& displayPath) const;
    bool HasSlot(const std::string& slot) const { return slotDisplays.contains(slot); }

    // --- drawing
    std::vector<PartPose> Pose() const;

private:
    // Tells an Advance whether a listener changed its course. Whether one destroyed the armature only an event
    // can tell, so an Advance that fires none touches nothing but the armature.
    struct Guard {
        std::uint64_t serial;
    };

    void SetPlaying(bool value);
    void Start(const AnimationData& animation, int times);
    // Each returns false once the Advance must stop.
    bool FireEvents(double from, double to, bool throughEnd, const Guard& guard);
    void ShowKeyedDisplays(double from, double to, bool throughEnd);
    bool EndRepeat(const Guard& guard);
    bool Emit(const ArmatureEvent& event, const Guard& guard);

    const SkeletonRegistry& registry;
    std::shared_ptr<const SkeletonData> data;
    const ArmatureData* armature = nullptr;
    std::map<std::string, DisplayData> slotDisplays; // slots showing nothing are absent

    const AnimationData* animation = nullptr;
    int playTimes = 0;
    int requestedTimes = -1;
    int repeatsDone = 0;
    double position = 0.0;
    double speed = 1.0;
    bool playing = false;
    ArmaturePlayWatcher* playWatcher = nullptr;

    ArmatureEvents events;
    // Bumped by every play, stop and build, so a dispatch can tell a listener changed course.
    std::uint64_t serial = 0;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace engine
