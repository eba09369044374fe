#pragma once
// TweenHandle: a tween's name for game code, safe to keep after the tween has ended.
// - Every call on a handle whose tween is gone (completed and killed, or killed) does nothing;
//   IsActive() says whether it is still there. Handles are generation-checked: a reused slot never answers.
// - Set-up calls (Set*, On*) chain and belong right after creation; timing changes after the start
//   take effect on the next start.
// - A tween inside a sequence follows its sequence: its own Pause/Play/Restart/Complete/Kill are refused (logged).
#include "engine/tween/Ease.h"
#include "engine/tween/Property.h"
#include "engine/tween/TweenOptions.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class Sequence;
class Tween;
class TweenManager;

class TweenHandle {
public:
    TweenHandle() = default;

    // ---- set-up
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart); // -1: endless
    TweenHandle& SetId(std::string id);
    TweenHandle& SetTarget(TargetKey key);
    TweenHandle& SetRelative(bool relative = true);
    TweenHandle& SetUpdate(bool unscaled);
    TweenHandle& SetAutoKill(bool autoKill);

    // ---- callbacks
    TweenHandle& OnStart(std::function<void()> callback);
    TweenHandle& OnUpdate(std::function<void()> callback);
    TweenHandle& OnStepComplete(std::function<void()> callback);
    TweenHandle& OnWaypoint(std::function<void(int)> callback);
    TweenHandle& OnComplete(std::function<void()> callback);
    TweenHandle& OnKill(std::function<void()> callback);

    // ---- control
    void Pause();
    void Play();
    void Restart();
    void Complete();
    void Kill(bool complete = false);

    // ---- state
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;

protected:
    friend class TweenManager;
    friend class SequenceHandle;
    TweenHandle(TweenManager* manager, std::uint32_t slot, std::uint32_t generation);
    Tween* Resolve() const;

private:
    TweenManager* manager = nullptr;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    Tween* ResolveForControl(const char* action) const;
    template <typename Change> TweenHandle& Configure(Change change);
};

class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;

    SequenceHandle& Append(const TweenHandle& tween);
    SequenceHandle& Join(const TweenHandle& tween);
    SequenceHandle& Insert(float at, const TweenHandle& tween);
    SequenceHandle& AppendInterval(float seconds);
    SequenceHandle& PrependInterval(float seconds);
    SequenceHandle& AppendCallback(std::function<void()> callback);
    SequenceHandle& InsertCallback(float at, std::function<void()> callback);

private:
    friend class TweenManager;
    using TweenHandle::TweenHandle;
    Sequence* ResolveSequence() const;
    template <typename Change> SequenceHandle& Build(Change change);
    template <typename Change> SequenceHandle& BuildWith(const TweenHandle& tween, Change change);
};

} // namespace engine
