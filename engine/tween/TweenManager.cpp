/*
 * Keeps tweens in numbered slots and plays them. The making methods check their setters and pass a
 * new tween to Add, which files its slot number in the playing list and under its target. Tick
 * copies the playing list, advances the copy's tweens, then lets Sweep free what was killed or
 * drop what moved into a sequence. Handles hold a slot number and a generation, which Find checks
 * before giving out a pointer. Killing leaves a tween in its slot until a sweep, so loops and
 * callbacks already under way keep valid pointers.
 */
#include "engine/tween/TweenManager.h"

#include "engine/platform/CacheLines.h"
#include "engine/platform/Log.h"
#include "engine/tween/JumpTween.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TypewriterTween.h"
#include "engine/tween/ValueTween.h"

#include <algorithm>

namespace engine {
namespace {

template <typename T> bool Usable(const Property<T>& property, const char* kind) {
    if (property.get && property.set) return true;
    Log::Error("tween: a {} tween needs a getter and a setter; not made", kind);
    return false;
}

} // namespace

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

void TweenManager::SetSeed(std::uint64_t seed) {
    random.Seed(seed);
}

// The newest free slot is reused first: with free slots {1, 3} the tween takes 3, and with none
// free and five slots in the table it takes 5. Negative durations become zero here.
TweenHandle TweenManager::Add(std::unique_ptr<Tween> tween, float duration, TargetKey key) {
    tween->settings.duration = std::max(duration, 0.0f);
    tween->settings.target = key;
    std::uint32_t index;
    if (freeSlots.empty()) {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    } else {
        index = freeSlots.back();
        freeSlots.pop_back();
    }
    // Free and Unindex find the tween's entries through this number.
    tween->slot = index;
    // The tween holds the address of the manager's flag, so the manager must stay where it is
    // while tweens exist.
    tween->sweepDue = &sweepDue;
    byTarget[key].push_back(index);
    // The pointer is given away here, so the writes through it come first. Growing the slot table
    // moves the owning pointers but not the tweens, so a Tween* held elsewhere survives an Add
    // from a callback.
    slots[index].tween = std::move(tween);
    playing.push_back(index);
    return TweenHandle(this, index, slots[index].generation);
}

// A handle made at slot 3, generation 1, finds nothing once that tween is freed, because the slot
// is then at generation 2 even if a new tween sits in it. A killed tween also gives null, before
// it is swept.
Tween* TweenManager::Find(std::uint32_t slot, std::uint32_t generation) const {
    if (slot >= slots.size() || slots[slot].generation != generation) return nullptr;
    Tween* tween = slots[slot].tween.get();
    return tween != nullptr && !tween->IsKilled() ? tween : nullptr;
}

// T is deduced from the property alone, so an int end value for a float property converts instead
// of clashing.
template <typename T>
TweenHandle TweenManager::To(const Property<T>& property, const std::type_identity_t<T>& end, float duration) {
    if (!Usable(property, "value")) return {};
    return Add(std::make_unique<ValueTween<T>>(property, end, false), duration, property.key);
}

template <typename T>
TweenHandle TweenManager::From(const Property<T>& property, const std::type_identity_t<T>& start, float duration) {
    if (!Usable(property, "value")) return {};
    return Add(std::make_unique<ValueTween<T>>(property, start, true), duration, property.key);
}

TweenHandle TweenManager::Path(const Property<Vector3>& property, std::vector<Vector3> waypoints, float duration,
                               PathType type, int resolution) {
    if (!Usable(property, "path")) return {};
    return Add(std::make_unique<PathTween>(property, std::move(waypoints), type, resolution), duration, property.key);
}

template <typename T>
TweenHandle TweenManager::Jump(const Property<T>& property, const std::type_identity_t<T>& end, float power, int count,
                               float duration) {
    if (!Usable(property, "jump")) return {};
    return Add(std::make_unique<JumpTween<T>>(property, end, power, count), duration, property.key);
}

TweenHandle TweenManager::Shake(const Property<Vector3>& property, float duration, const ShakeSettings& shake) {
    if (!Usable(property, "shake")) return {};
    // The constructor takes the duration before Add can clamp it, so it is clamped here too and
    // both see the same value.
    auto tween = std::make_unique<ShakeTween>(property, std::max(duration, 0.0f), shake, random);
    return Add(std::move(tween), duration, property.key);
}

TweenHandle TweenManager::Punch(const Property<Vector3>& property, const Vector3& punch, float duration, int vibrato,
                                float elasticity) {
    if (!Usable(property, "punch")) return {};
    return Add(std::make_unique<PunchTween>(property, punch, vibrato, elasticity), duration, property.key);
}

// Takes a key of its own because there is no Property to carry one.
TweenHandle TweenManager::Typewriter(TargetKey key, std::function<void(const std::string&)> set, std::string_view text,
                                     float duration) {
    if (!set) {
        Log::Error("tween: a typewriter tween needs a text setter; not made");
        return {};
    }
    return Add(std::make_unique<TypewriterTween>(std::move(set), text), duration, key);
}

// Starts with zero length and the null key, and shares its slot and generation with the plain
// handle Add returned.
SequenceHandle TweenManager::CreateSequence() {
    const TweenHandle handle = Add(std::make_unique<engine::Sequence>(), 0, nullptr);
    return SequenceHandle(this, handle.slot, handle.generation);
}

void TweenManager::Tick(float scaledDelta, float unscaledDelta) {
    // A nested tick would overwrite the snapshot being walked and could sweep a tween whose
    // Advance is still running.
    if (ticking) {
        Log::Error("tween: Tick called from inside a tween callback; ignored");
        return;
    }
    ticking = true;
    // Tweens made during this tick wait for the next one. Those killed or put in a sequence since the last
    // tick are passed over here and swept with this tick's.
    snapshot = playing;
    const size_t count = snapshot.size();
    for (size_t i = 0; i < count; ++i) {
        // The timing, and the first lines of the kind's own data past the base.
        if (i + kLookAhead < count) {
            // With ten tweens, steps 0 to 5 fetch tweens 4 to 9 and the last four steps fetch
            // nothing. Two cache lines are asked for at the tween's start and two just past its
            // base part.
            if (const auto* ahead = reinterpret_cast<const char*>(slots[snapshot[i + kLookAhead]].tween.get())) {
                for (const char* line : {ahead, ahead + sizeof(Tween)}) {
                    FetchAhead(line);
                    FetchAhead(line + kCacheLine);
                }
            }
        }
        Tween* tween = slots[snapshot[i]].tween.get();
        // Read when the tween's turn comes, so one killed, paused or put in a sequence by an
        // earlier callback of this tick does not advance.
        if (tween->IsKilled() || tween->parent != nullptr || tween->paused) continue;
        tween->Advance(tween->settings.unscaled ? unscaledDelta : scaledDelta);
    }
    // Still inside the ticking guard, so a Tick called while tweens are being destroyed is refused
    // as well.
    if (sweepDue) Sweep();
    ticking = false;
}

void TweenManager::Sweep() {
    // Lowered before the pass, so a request raised during it is kept for the next tick.
    sweepDue = false;
    // The order of the remaining tweens is kept, which keeps the list oldest first. Free does not
    // touch this list, so calling it from the predicate is allowed.
    std::erase_if(playing, [this](std::uint32_t index) {
        Tween* tween = slots[index].tween.get();
        // Gone with its sequence, or held by one that answers for it now.
        if (tween == nullptr || tween->parent != nullptr) return true;
        if (!tween->IsKilled()) return false;
        Free(*tween);
        return true;
    });
}

// Children go first, while the sequence that lists them still exists. Each has its own slot to
// give back, and its entry in the playing list, if still there, is dropped by Sweep.
void TweenManager::Free(Tween& tween) {
    for (Tween* child : tween.Children())
        Free(*child);
    Unindex(tween);
    // Copied out because the reset below destroys the tween that the reference points to.
    const std::uint32_t index = tween.slot;
    ++slots[index].generation;
    slots[index].tween.reset();
    freeSlots.push_back(index);
}

// The old key must still be set when Unindex runs, since that is how it finds the list to leave.
// The new key is written only afterwards.
void TweenManager::Retarget(Tween& tween, TargetKey key) {
    if (tween.settings.target == key) return;
    Unindex(tween);
    tween.settings.target = key;
    byTarget[key].push_back(tween.slot);
}

void TweenManager::Unindex(const Tween& tween) {
    const auto found = byTarget.find(tween.settings.target);
    if (found == byTarget.end()) return;
    std::erase(found->second, tween.slot);
    // Empty lists are removed, so the map holds no keys of targets without tweens.
    if (found->second.empty()) byTarget.erase(found);
}

template <typename Action> void TweenManager::ForEachTopLevel(Action action) const {
    // By index: callbacks fired by the action may make tweens and grow the list.
    const size_t count = playing.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* tween = slots[playing[i]].tween.get();
        if (!tween->IsKilled() && tween->parent == nullptr) action(*tween);
    }
}

template <typename Action> void TweenManager::ForEachWithId(const std::string& id, Action action) const {
    // A tween made without an id has the empty one; the empty id names no tween, or asking for an id that is not
    // set yet would reach every such tween.
    if (id.empty()) return;
    ForEachTopLevel([&](Tween& tween) {
        if (tween.settings.id == id) action(tween);
    });
}

void TweenManager::KillById(const std::string& id, bool complete) {
    ForEachWithId(id, [&](Tween& tween) {
        // Completing comes first, while the tween is alive. The kill then ends those that stay
        // after completion because auto-kill is off.
        if (complete) tween.Complete();
        tween.Kill();
    });
}

void TweenManager::KillTarget(TargetKey key, bool complete) {
    // Tweens inside sequences too, so that they stop writing to the target as well. In slot order, and only
    // those there now: callbacks may make, retarget or kill tweens.
    const auto found = byTarget.find(key);
    if (found == byTarget.end()) return;
    // A copy, because a callback may change this list or erase its map entry, which would
    // invalidate the iterator.
    std::vector<std::uint32_t> held = found->second;
    // Reused slots and retargeted tweens are appended, so a list may read {7, 2}; it is walked as
    // 2, 7.
    std::ranges::sort(held);
    for (std::uint32_t index : held) {
        Tween* tween = slots[index].tween.get();
        if (tween == nullptr || tween->IsKilled() || tween->settings.target != key) continue;
        // A tween held by a sequence is killed without being completed, since its sequence drives
        // it.
        if (complete && tween->parent == nullptr) tween->Complete();
        tween->Kill();
    }
}

void TweenManager::KillAll(bool complete) {
    ForEachTopLevel([&](Tween& tween) {
        if (complete) tween.Complete();
        tween.Kill();
    });
}

void TweenManager::PauseById(const std::string& id) {
    ForEachWithId(id, [](Tween& tween) { tween.paused = true; });
}

void TweenManager::PlayById(const std::string& id) {
    ForEachWithId(id, [](Tween& tween) { tween.paused = false; });
}

// Unlike KillTarget, this leaves tweens inside sequences alone: a sequence is paused only if its
// own target matches.
void TweenManager::PauseTarget(TargetKey key) {
    ForEachTopLevel([&](Tween& tween) {
        if (tween.settings.target == key) tween.paused = true;
    });
}

void TweenManager::PlayTarget(TargetKey key) {
    ForEachTopLevel([&](Tween& tween) {
        if (tween.settings.target == key) tween.paused = false;
    });
}

// A paused tween counts; one that has completed but was kept does not.
bool TweenManager::IsTweening(const std::string& id) const {
    bool found = false;
    ForEachWithId(id, [&](Tween& tween) { found = found || !tween.IsComplete(); });
    return found;
}

int TweenManager::ActiveCount() const {
    int count = 0;
    ForEachTopLevel([&](Tween&) { ++count; });
    return count;
}

// The template bodies are in this source file, so a new value type needs its own line here or
// callers elsewhere will not link.
template TweenHandle TweenManager::To<float>(const Property<float>&, const float&, float);
template TweenHandle TweenManager::To<Vector2>(const Property<Vector2>&, const Vector2&, float);
template TweenHandle TweenManager::To<Vector3>(const Property<Vector3>&, const Vector3&, float);
template TweenHandle TweenManager::To<Color>(const Property<Color>&, const Color&, float);
template TweenHandle TweenManager::From<float>(const Property<float>&, const float&, float);
template TweenHandle TweenManager::From<Vector2>(const Property<Vector2>&, const Vector2&, float);
template TweenHandle TweenManager::From<Vector3>(const Property<Vector3>&, const Vector3&, float);
template TweenHandle TweenManager::From<Color>(const Property<Color>&, const Color&, float);
template TweenHandle TweenManager::Jump<Vector2>(const Property<Vector2>&, const Vector2&, float, int, float);
template TweenHandle TweenManager::Jump<Vector3>(const Property<Vector3>&, const Vector3&, float, int, float);

} // namespace engine
