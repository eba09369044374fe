#pragma once
// GuestTasks: the 18 leaves of a guest's behaviour tree (GuestTree arranges them). Conditions test the guest's
// mood and place and may write a shared variable; actions change the guest or move it.
// - Shared variables: target_pos_moveTo (Vector2, the next place in a line) and target_moveTo (a transform: the
//   chosen look spot or the leave point).
// - Lines: conditions count a squared distance of 0.02 or less as at the entry or exit point; actions arrive
//   below 0.02. Steps move at MoveSpeed on game time; path walks are linear tweens on game time.
// - A move interrupted by a stop of the tree releases what it reserved (its look spot).
#include "engine/bt/Shared.h"
#include "engine/bt/Task.h"
#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"

#include <cstdint>

namespace engine {
class Transform;
}
class GuestController;
class LookPos;

namespace guesttasks {

inline constexpr const char* TargetPosMoveTo = "target_pos_moveTo";
inline constexpr const char* TargetMoveTo = "target_moveTo";

// Finds `controller` on the task's object when first asked (the tree lives and dies with that object, so the
// figure outlives the pointer).
template <class Base> class GuestTask : public Base {
protected:
    // The guest; null on an object without one.
    GuestController* Figure() { return controller ? controller : Find(); }
    GuestController* controller = nullptr;

private:
    GuestController* Find();
};

// A task with work at every start: Begin runs there once the figure is found. The tasks without one have no
// start at all, so the tree skips it on every tick.
template <class Base> class GuestStartedTask : public GuestTask<Base> {
public:
    void OnStart() final;

protected:
    virtual void Begin() = 0;
};

using GuestAction = GuestTask<engine::Action>;
using GuestConditional = GuestTask<engine::Conditional>;
using GuestStartedAction = GuestStartedTask<engine::Action>;
using GuestStartedConditional = GuestStartedTask<engine::Conditional>;

// The actions that step the guest: they walk from their start and hold at their end.
class GuestStepAction : public GuestStartedAction {
public:
    void OnEnd() override;

protected:
    // One step toward `target`; true once arrived.
    bool StepTo(engine::Vector3 target);
};

} // namespace guesttasks

class GuestGoEnterLineCondition : public guesttasks::GuestConditional {
public:
    engine::TaskStatus OnUpdate() override;

private:
    bool UnderPanel(const engine::Transform* panel);
    engine::Shared<engine::Vector2> target_pos_moveTo{*this, guesttasks::TargetPosMoveTo};
    // The panel the guest was last found under, and the parenting version then: while neither has changed,
    // the guest's parent is still that panel.
    const engine::Transform* seenPanel = nullptr;
    std::uint64_t seenParenting = 0;
};

class GuestGoEnterLineAction : public guesttasks::GuestStepAction {
public:
    engine::TaskStatus OnUpdate() override;

private:
    void Begin() override;
    engine::Shared<engine::Vector2> target_pos_moveTo{*this, guesttasks::TargetPosMoveTo};
};

class GuestGoLookPosCondition : public guesttasks::GuestConditional {
public:
    engine::TaskStatus OnUpdate() override;

private:
    engine::Shared<engine::Ref<engine::Transform>> target_moveTo{*this, guesttasks::TargetMoveTo};
};

class GuestMoveToLookPosAction : public guesttasks::GuestStartedAction {
public:
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    void Begin() override;
    void Release();
    engine::Shared<engine::Ref<engine::Transform>> target_moveTo{*this, guesttasks::TargetMoveTo};
    engine::Ref<LookPos> pos;
    bool arrived = false;
};

class GuestGoLookPosAction : public guesttasks::GuestAction {
public:
    engine::TaskStatus OnUpdate() override;
};

class GuestAngryCondition : public guesttasks::GuestStartedConditional {
public:
    static constexpr float MinSleep = 10, MaxSleep = 15;
    float m_sleepTime = 0;
    float m_startTime = 0;

    engine::TaskStatus OnUpdate() override;

private:
    void Begin() override;
};

class GuestAngryAction : public guesttasks::GuestStartedAction {
public:
    float time = 0;
    engine::TaskStatus OnUpdate() override;

private:
    void Begin() override { time = 0; }
};

class GuestMishuAction : public guesttasks::GuestAction {
public:
    engine::TaskStatus OnUpdate() override;
};

// Lingers while the guest stays angry, then turns it disappointed; a guest soothed meanwhile ends the linger at
// once, so its waiting (and the anxious timer) starts without delay.
class GuestDisappointAction : public guesttasks::GuestStartedAction {
public:
    static constexpr double Linger = 5;
    double m_startTime = 0;

    engine::TaskStatus OnUpdate() override;

protected:
    void Begin() override;
};

class GuestAnxiousCondition : public guesttasks::GuestStartedConditional {
public:
    static constexpr float MinSleep = 15, MaxSleep = 30;
    float m_sleepTime = 0;
    float m_startTime = 0;

    engine::TaskStatus OnUpdate() override;

private:
    void Begin() override;
};

class GuestAnxiousAction : public guesttasks::GuestAction {
public:
    engine::TaskStatus OnUpdate() override;
};

class GuestMoveToOutAction : public guesttasks::GuestStartedAction {
public:
    engine::TaskStatus OnUpdate() override;

private:
    void Begin() override;
    engine::Ref<LookPos> lookPos;
    bool queued = false;
};

class GuestOutLineConditoion : public guesttasks::GuestConditional {
public:
    engine::TaskStatus OnUpdate() override;

private:
    engine::Shared<engine::Vector2> target_pos_moveTo{*this, guesttasks::TargetPosMoveTo};
};

class GuestMoveInOurLineAction : public guesttasks::GuestStepAction {
public:
    engine::TaskStatus OnUpdate() override;

private:
    void Begin() override;
    engine::Shared<engine::Vector2> target_pos_moveTo{*this, guesttasks::TargetPosMoveTo};
};

class GuestTicheAction : public guesttasks::GuestStepAction {
public:
    engine::TaskStatus OnUpdate() override;

private:
    void Begin() override;
};

class GuestLeaveCondition : public guesttasks::GuestConditional {
public:
    engine::TaskStatus OnUpdate() override;

private:
    engine::Shared<engine::Ref<engine::Transform>> target_moveTo{*this, guesttasks::TargetMoveTo};
};

class GuestMoveToLeaveAction : public guesttasks::GuestStartedAction {
public:
    engine::TaskStatus OnUpdate() override;

private:
    void Begin() override;
    engine::Shared<engine::Ref<engine::Transform>> target_moveTo{*this, guesttasks::TargetMoveTo};
    engine::Ref<LookPos> lookPos;
};

class GuestLeaveAction : public guesttasks::GuestAction {
public:
    engine::TaskStatus OnUpdate() override;
};
