#pragma once
// ArmatureSystem: the world's skeleton data and the armatures it animates.
// - Every active and enabled ArmatureComponent advances once a frame, after the coroutines, by the frame's
//   game time, drawn or not: frame events and completions fire off screen. An inactive one waits.
// - Armatures advance in the order they were enabled; an event listener may play, stop, switch off or destroy
//   any of them. A tick serves those enabled when it began, each if it is still playing, active and enabled
//   when its turn comes.
// - Only the playing armatures are listed for the tick, so a stopped one costs a frame nothing. A listed one is
//   taken as active and enabled, since OnDisable takes it off the list at once.
// - Added to a world on first use (Of); the start-up loads the skeleton files into Registry().
#include "engine/scene/Ref.h"
#include "engine/scene/System.h"
#include "engine/skeleton/SkeletonRegistry.h"

#include <cstdint>
#include <vector>

namespace engine {

class ArmatureComponent;
class World;

class ArmatureSystem final : public System {
public:
    static constexpr SystemPhase kPhase = SystemPhase::AfterCoroutines;

    static ArmatureSystem& Of(World& world);

    SkeletonRegistry& Registry() { return registry; }
    void Tick(const Time& time) override;

private:
    friend class ArmatureComponent;

    // An enabled armature, by when it was enabled (0: not enabled).
    struct Entry {
        std::uint64_t order = 0;
        Ref<ArmatureComponent> component;
    };

    void Enable(ArmatureComponent& component);
    void Disable(ArmatureComponent& component);
    void PlayingChanged(ArmatureComponent& component, bool playing);
    static void Insert(std::vector<Entry>& entries, Entry entry);
    // The first entry ordered after `order`.
    static std::vector<Entry>::iterator After(std::vector<Entry>& entries, std::uint64_t order);

    SkeletonRegistry registry;
    std::vector<Entry> playing; // enabled and playing, in order
    std::uint64_t nextOrder = 1;
    // While a tick runs: those enabled when it began that were switched off since, in order, and whether
    // the playing list changed since the tick last looked.
    bool ticking = false;
    bool playingEdited = false;
    std::vector<Entry> disabledInTick;
    std::uint64_t tickLimit = 0;
};

} // namespace engine
