/*
 * Turns calls on a manager, slot and generation into calls on the live tween, looked up afresh
 * each time. Set-up calls go through Configure, which runs a small change on the tween if it is
 * there and returns the handle for chaining. Control calls go through ResolveForControl, which
 * also turns away tweens inside a sequence. Sequence-building calls look up both the sequence and
 * the child, then leave it to Sequence to accept or refuse the child.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/platform/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace engine {

TweenHandle::TweenHandle(TweenManager* manager, std::uint32_t slot, std::uint32_t generation)
    : manager(manager), slot(slot), generation(generation) {}

Tween* TweenHandle::Resolve() const {
    return manager != nullptr ? manager->Find(slot, generation) : nullptr;
}

// Null has two meanings here: the tween is gone, which is silent, or it has a parent, which is
// logged. Callers do nothing in both cases.
Tween* TweenHandle::ResolveForControl(const char* action) const {
    Tween* tween = Resolve();
    if (tween != nullptr && tween->parent != nullptr) {
        Log::Warn("tween: {} refused: the tween plays inside a sequence", action);
        return nullptr;
    }
    return tween;
}

// Runs the change at once and never stores it, so the lambdas below may capture arguments by
// reference and move from them. When the tween is gone, the argument is simply dropped.
template <typename Change> TweenHandle& TweenHandle::Configure(Change change) {
    if (Tween* tween = Resolve()) change(*tween);
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    // A negative delay would shorten TotalDuration and add time to the first step in Advance.
    return Configure([&](Tween& t) { t.settings.delay = std::max(seconds, 0.0f); });
}
TweenHandle& TweenHandle::SetEase(Ease ease) {
    return Configure([&](Tween& t) { t.settings.ease = ease; });
}
TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
    return Configure([&](Tween& t) {
        // Stored as given; the timing code reads 0 as one loop and any negative count as endless.
        // The last loop index is worked out when a run starts or is reset, not here.
        t.settings.loops = count;
        t.settings.loopType = type;
    });
}
TweenHandle& TweenHandle::SetId(std::string id) {
    return Configure([&](Tween& t) { t.settings.id = std::move(id); });
}
TweenHandle& TweenHandle::SetTarget(TargetKey key) {
    // `manager` cannot be null here, since Configure runs this only after Resolve found the tween
    // through it.
    return Configure([&](Tween& t) { manager->Retarget(t, key); });
}
TweenHandle& TweenHandle::SetRelative(bool relative) {
    return Configure([&](Tween& t) { t.settings.relative = relative; });
}
TweenHandle& TweenHandle::SetUpdate(bool unscaled) {
    return Configure([&](Tween& t) { t.settings.unscaled = unscaled; });
}
TweenHandle& TweenHandle::SetAutoKill(bool autoKill) {
    // Read at the end of the run. With false, a completed tween is not killed and can be
    // restarted.
    return Configure([&](Tween& t) { t.settings.autoKill = autoKill; });
}

TweenHandle& TweenHandle::OnStart(std::function<void()> callback) {
    // An empty function removes the callback. Replacing one from inside itself works because
    // Tween::Fire runs a copy.
    return Configure([&](Tween& t) { t.callbacks.onStart = std::move(callback); });
}
TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    return Configure([&](Tween& t) { t.callbacks.onUpdate = std::move(callback); });
}
TweenHandle& TweenHandle::OnStepComplete(std::function<void()> callback) {
    return Configure([&](Tween& t) { t.callbacks.onStepComplete = std::move(callback); });
}
TweenHandle& TweenHandle::OnWaypoint(std::function<void(int)> callback) {
    return Configure([&](Tween& t) { t.callbacks.onWaypoint = std::move(callback); });
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    return Configure([&](Tween& t) { t.callbacks.onComplete = std::move(callback); });
}
TweenHandle& TweenHandle::OnKill(std::function<void()> callback) {
    return Configure([&](Tween& t) { t.callbacks.onKill = std::move(callback); });
}

void TweenHandle::Pause() {
    // Sets only the flag: the position and version stay as they are, so a step in progress is not
    // stopped by it.
    if (Tween* tween = ResolveForControl("Pause")) tween->paused = true;
}

void TweenHandle::Play() {
    // Does not rewind: a completed tween stays complete until Restart.
    if (Tween* tween = ResolveForControl("Play")) tween->paused = false;
}

void TweenHandle::Restart() {
    if (Tween* tween = ResolveForControl("Restart")) tween->Restart();
}

void TweenHandle::Complete() {
    if (Tween* tween = ResolveForControl("Complete")) tween->Complete();
}

void TweenHandle::Kill(bool complete) {
    Tween* tween = ResolveForControl("Kill");
    if (tween == nullptr) return;
    // Completing may already kill the tween through autoKill or a callback; the Kill below then
    // returns at once, so OnKill fires only once.
    if (complete) tween->Complete();
    tween->Kill();
}

bool TweenHandle::IsActive() const {
    return Resolve() != nullptr;
}

bool TweenHandle::IsPlaying() const {
    const Tween* tween = Resolve();
    // A tween still waiting out its delay counts as playing.
    return tween != nullptr && !tween->paused && !tween->IsComplete();
}

bool TweenHandle::IsComplete() const {
    const Tween* tween = Resolve();
    return tween != nullptr && tween->IsComplete();
}

Sequence* SequenceHandle::ResolveSequence() const {
    // Only CreateSequence makes a SequenceHandle, and the generation check keeps it on that object.
    return static_cast<Sequence*>(Resolve());
}

template <typename Change> SequenceHandle& SequenceHandle::Build(Change change) {
    if (Sequence* sequence = ResolveSequence()) change(*sequence);
    return *this;
}

template <typename Change> SequenceHandle& SequenceHandle::BuildWith(const TweenHandle& tween, Change change) {
    // A slot number means something only within its own manager, so a handle from another one is
    // turned away before any lookup.
    Tween* child = tween.manager == manager ? tween.Resolve() : nullptr;
    if (child == nullptr) {
        Log::Warn("tween: not added to the sequence: the tween is gone or belongs to another manager");
        return *this;
    }
    // If the child is there but the sequence is gone, Build skips the change without logging.
    return Build([&](Sequence& sequence) { change(sequence, *child); });
}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    // A SequenceHandle can be passed too, which nests one sequence in another; after that the
    // inner one accepts no more tweens.
    return BuildWith(tween, [](Sequence& s, Tween& child) { s.Append(child); });
}
SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
    // With nothing placed yet, the child starts at 0, or after any interval already put in front.
    return BuildWith(tween, [](Sequence& s, Tween& child) { s.Join(child); });
}
SequenceHandle& SequenceHandle::Insert(float at, const TweenHandle& tween) {
    // Place raises a negative time to 0, and a child that ends past the current end lengthens the
    // sequence.
    return BuildWith(tween, [at](Sequence& s, Tween& child) { s.Insert(at, child); });
}
SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    // A later Append starts after the gap: with a duration of 2 and an interval of 1, the next
    // tween starts at 3. Negative intervals count as 0.
    return Build([seconds](Sequence& s) { s.AppendInterval(seconds); });
}
SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
    return Build([seconds](Sequence& s) { s.PrependInterval(seconds); });
}
SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> callback) {
    // The callback goes at the current end without lengthening the sequence, so a tween appended
    // next starts at that same time.
    return Build([&](Sequence& s) { s.AppendCallback(std::move(callback)); });
}
SequenceHandle& SequenceHandle::InsertCallback(float at, std::function<void()> callback) {
    // A callback placed past the end stretches the sequence up to its time, so playback still
    // reaches it.
    return Build([&](Sequence& s) { s.InsertCallback(at, std::move(callback)); });
}

} // namespace engine
