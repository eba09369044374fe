#pragma once
// TweenManager: the one tween engine. The frame loop ticks it once a frame, after the game's updates.
// - A new tween plays from the next Tick (or this frame's, if made before it); its start values are read then,
//   after its delay. Each tween runs on scaled time, or unscaled with SetUpdate(true).
// - A finished tween fires OnComplete then OnKill and is gone (unless SetAutoKill(false)).
//   A zero-length tween or loop completes at once and never spins; negative durations count as zero.
// - KillTarget(key) is what the scene calls when an object goes: no tween on it writes to it again,
//   inside sequences too.
// - Killing, completing or making tweens from inside a callback is safe: killed tweens are swept after the tick
//   (after a tick only when a tween was killed or put in a sequence since the last sweep).
// - By-id calls reach tweens outside sequences only; a sequence answers for the tweens it holds. The empty id
//   names no tween (it is what a tween made without an id has).
// - Shakes draw their kicks from a generator seeded by SetSeed, so a seeded run replays exactly.
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/Property.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/TweenRandom.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void Tick(float scaledDelta, float unscaledDelta);
    void SetSeed(std::uint64_t seed);

    // ---- making tweens (float, Vector2, Vector3, Color)
    template <typename T>
    TweenHandle To(const Property<T>& property, const std::type_identity_t<T>& end, float duration);
    template <typename T>
    TweenHandle From(const Property<T>& property, const std::type_identity_t<T>& start, float duration);
    TweenHandle Path(const Property<Vector3>& property, std::vector<Vector3> waypoints, float duration,
                     PathType type = PathType::Linear, int resolution = 10);
    // Vector2 or Vector3; the hops go up the y axis.
    template <typename T>
    TweenHandle Jump(const Property<T>& property, const std::type_identity_t<T>& end, float power, int count,
                     float duration);
    // A position or angles.
    TweenHandle Shake(const Property<Vector3>& property, float duration, const ShakeSettings& shake = {});
    TweenHandle Punch(const Property<Vector3>& property, const Vector3& punch, float duration, int vibrato = 10,
                      float elasticity = 1);
    TweenHandle Typewriter(TargetKey key, std::function<void(const std::string&)> set, std::string_view text,
                           float duration);
    SequenceHandle CreateSequence();

    // ---- control by id or target
    void KillById(const std::string& id, bool complete = false);
    void KillTarget(TargetKey key, bool complete = false);
    void KillAll(bool complete = false);
    void PauseById(const std::string& id);
    void PlayById(const std::string& id);
    void PauseTarget(TargetKey key);
    void PlayTarget(TargetKey key);
    bool IsTweening(const std::string& id) const;
    // Tweens outside sequences that are still there.
    int ActiveCount() const;

private:
    friend class TweenHandle;
    friend class SequenceHandle;

    struct Slot {
        std::unique_ptr<Tween> tween;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    std::vector<std::uint32_t> playing; // top-level tweens, oldest first
    std::vector<std::uint32_t> snapshot;
    // The slots holding a tween, by target, so that KillTarget looks at those alone.
    std::unordered_map<TargetKey, std::vector<std::uint32_t>> byTarget;
    TweenRandom random;
    bool ticking = false;
    // Raised by a kill or a move into a sequence: most ticks end with nothing to sweep.
    bool sweepDue = false;
    // How many tweens ahead a tick fetches a tween's memory.
    static constexpr size_t kLookAhead = 4;

    TweenHandle Add(std::unique_ptr<Tween> tween, float duration, TargetKey key);
    Tween* Find(std::uint32_t slot, std::uint32_t generation) const;
    template <typename Action> void ForEachTopLevel(Action action) const;
    template <typename Action> void ForEachWithId(const std::string& id, Action action) const;
    void Sweep();
    void Free(Tween& tween);
    void Retarget(Tween& tween, TargetKey key);
    void Unindex(const Tween& tween);
};

} // namespace engine
