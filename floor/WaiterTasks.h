#pragma once
// WaiterTasks: the 15 leaves of a waiter's behaviour tree (WaiterTree arranges them). The shared variable
// target_pos (a scene object) carries the look spot or key place a condition found to the move after it.
// - Moves reserve their spot when they start; a move the tree stops before it ends gives its reservation back
//   (and a carried product is dropped), so no spot stays reserved by a waiter that left it.
// - Want, checkout and product walks arrive at a distance below 0.02; angry and home walks at a squared
//   distance below 0.02.
// - A carrying waiter whose guest's spot no longer exists drops its holds and its product, and logs it.
// - WaiterAniAction plays its animation and ends when it completes, or at the latest after `timeout` seconds of
//   game time (off screen the animation never plays, so its end would never come).
#include "engine/base/Connection.h"
#include "engine/bt/Shared.h"
#include "engine/bt/Task.h"
#include "engine/scene/Ref.h"

#include <string>

namespace engine {
class GameObject;
}
class KeyPos;
class LookPos;
class WaiterController;

namespace waitertasks {

inline constexpr const char* TargetPos = "target_pos";

template <class Base> class WaiterTask : public Base {
public:
    void OnStart() final;

protected:
    virtual void Begin() {}
    WaiterController* controller = nullptr;
};

using WaiterAction = WaiterTask<engine::Action>;
using WaiterConditional = WaiterTask<engine::Conditional>;

// A condition that finds a spot for a waiter that carries nothing.
class FindSpotCondition : public WaiterConditional {
public:
    engine::TaskStatus OnUpdate() override;

protected:
    virtual engine::GameObject* Find() const = 0;
    engine::Shared<engine::Ref<engine::GameObject>> target_pos{*this, TargetPos};
};

// A walk to a look spot's waiter point (the want and angry moves); `squared` picks the arrival test.
class MoveToGuestAction : public WaiterAction {
public:
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override;

protected:
    explicit MoveToGuestAction(bool squared) : squared(squared) {}

private:
    void Begin() override;
    engine::Shared<engine::Ref<engine::GameObject>> target_pos{*this, TargetPos};
    bool squared;
    bool ended = false;
};

} // namespace waitertasks

class FindWantGuestCondition : public waitertasks::FindSpotCondition {
protected:
    engine::GameObject* Find() const override;
};

class WaiterMoveToWantAction : public waitertasks::MoveToGuestAction {
public:
    WaiterMoveToWantAction() : MoveToGuestAction(false) {}
};

class FindWantGuestAction : public waitertasks::WaiterAction {
public:
    engine::TaskStatus OnUpdate() override;
};

class FindAngryGuestCondition : public waitertasks::FindSpotCondition {
protected:
    engine::GameObject* Find() const override;
};

class WaiterMoveToAngryAction : public waitertasks::MoveToGuestAction {
public:
    WaiterMoveToAngryAction() : MoveToGuestAction(true) {}
};

class FindAngryGuestAction : public waitertasks::WaiterAction {
public:
    engine::TaskStatus OnUpdate() override;
};

class FindProductCondition : public waitertasks::FindSpotCondition {
protected:
    engine::GameObject* Find() const override;
};

class WaiterMoveToProductAction : public waitertasks::WaiterAction {
public:
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    void Begin() override;
    engine::Shared<engine::Ref<engine::GameObject>> target_pos{*this, waitertasks::TargetPos};
    bool ended = false;
};

class FindProductAction : public waitertasks::WaiterAction {
public:
    engine::TaskStatus OnUpdate() override;
};

class WaiterCheckoutCondition : public waitertasks::WaiterConditional {
public:
    engine::TaskStatus OnUpdate() override;

private:
    engine::Shared<engine::Ref<engine::GameObject>> target_pos{*this, waitertasks::TargetPos};
};

class WaiterMoveToCheckoutAction : public waitertasks::WaiterAction {
public:
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    void Begin() override;
    engine::Shared<engine::Ref<engine::GameObject>> target_pos{*this, waitertasks::TargetPos};
    bool ended = false;
};

class WaiterChectoutAction : public waitertasks::WaiterAction {
public:
    engine::TaskStatus OnUpdate() override;
};

class WaiterFreeCondition : public waitertasks::WaiterConditional {
public:
    engine::TaskStatus OnUpdate() override;
};

class WaiterFreeAction : public waitertasks::WaiterAction {
public:
    engine::TaskStatus OnUpdate() override;

private:
    void Begin() override;
};

class WaiterAniAction : public waitertasks::WaiterAction {
public:
    WaiterAniAction(std::string aniName, double timeout) : AniName(std::move(aniName)), timeout(timeout) {}

    std::string AniName;

    engine::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    void Begin() override;
    double timeout;
    double startTime = 0;
    bool complete = false;
    engine::Connection listening;
};
