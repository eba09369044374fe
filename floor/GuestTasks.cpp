/*
 * Supplies the steps a guest's behaviour tree runs, from the entry line to a spot and on to the
 * vehicle or the leave point. Conditions test the mood, and several hand a target to an action
 * through a tree variable; actions move the guest, by small steps or by a tween along the walkway,
 * or change its mood. The mood links them: none in the entry line, look on the way to a spot, then
 * want or disappoint, and satisfied until finish in the exit line. The timed mood tasks fail once
 * their mood no longer fits, so a tap between ticks cuts them short.
 */
#include "floor/GuestTasks.h"

#include "core/GameManager.h"
#include "core/GameSceneData.h"
#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "economy/FactoryItem.h"
#include "engine/components/TweenSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "floor/FloorMoves.h"
#include "floor/FloorParts.h"
#include "floor/GuestController.h"
#include "floor/LookPos.h"
#include "floor/MainNode.h"
#include "floor/MainPathController.h"

#include <functional>
#include <optional>

using engine::TaskStatus;
using engine::Vector3;
using floormoves::Arrived;
using floormoves::AtPoint;
using floormoves::Flat;

namespace guesttasks {

template <class Base> GuestController* GuestTask<Base>::Find() {
    const auto* object = this->Owner().template As<engine::GameObject>();
    controller = object ? object->template GetComponent<GuestController>() : nullptr;
    return controller;
}

// Begin runs when a guest was found, so the Begin bodies below use controller without a test.
template <class Base> void GuestStartedTask<Base>::OnStart() {
    if (this->Figure()) Begin();
}

// The template bodies live in this source file, so a further base used by a task elsewhere must be
// listed here or it will not link.
template class GuestTask<engine::Action>;
template class GuestTask<engine::Conditional>;
template class GuestStartedTask<engine::Action>;
template class GuestStartedTask<engine::Conditional>;

void GuestStepAction::OnEnd() {
    if (controller) controller->Hold();
}

// Tests before it moves, so the step that reaches the target still answers false and the next tick
// answers true. The caller must have a controller.
bool GuestStepAction::StepTo(engine::Vector3 target) {
    engine::Transform& body = controller->GetTransform();
    const engine::Vector3 at = body.Position();
    if (floormoves::Arrived(at, target)) return true;
    floormoves::StepToward(body, at, target, controller->MoveSpeed);
    return false;
}

} // namespace guesttasks

namespace {

// Below stage 4 a guest neither turns away at the spot nor grows angry.
constexpr int kAngryFromStage = 4;
constexpr int kDisappointOdds = 10, kDisappointWins = 3; // 3 chances in 10
// The same task number GuestController.cpp uses for a tapped angry guest, so both ways of soothing
// count together; change the two as one.
constexpr int kSoothedTask = 11;

Vector3 Here(const GuestController& guest) {
    return guest.GetTransform().Position();
}

Vector3 PointOf(const engine::Ref<engine::Transform>& point) {
    return point ? point->Position() : Vector3{};
}

LookPos* SpotOn(const engine::Ref<engine::Transform>& target) {
    return target ? target->GetGameObject().GetComponent<LookPos>() : nullptr;
}

// Mood guard and factory check the line tasks share.
FactoryItem* FloorOf(const GuestController& guest, EnGuestMood mood) {
    return guest.curGuestMood == mood ? guest.factoryItem.Get() : nullptr;
}

// A path walk of the guest through `points` (its own position first), facing each waypoint as it goes.
void Walk(GuestController& guest, const std::vector<Vector3>& points, std::function<void()> onComplete) {
    if (!points.empty()) guest.LookAt(points.front());
    guest.Run();
    // The walk may outlast the guest, so the callback holds a reference and tests it at each
    // waypoint.
    engine::Ref<GuestController> walker = &guest;
    floormoves::WalkPath(
        guest.GetTransform(), points, guest.MoveSpeed,
        [walker](Vector3 point) {
            if (GuestController* g = walker.Get()) g->LookAt_Path(point);
        },
        std::move(onComplete));
}

} // namespace

// ---- the entry line

TaskStatus GuestGoEnterLineCondition::OnUpdate() {
    FactoryItem* floor = Figure() ? FloorOf(*controller, EnGuestMood::none) : nullptr;
    const Vector3 head = floor ? floor->EnterHead() : Vector3{};
    const std::optional<Vector3> place = floor ? floor->EnterLinePlaceOf(*controller, head) : std::nullopt;
    if (!place) return TaskStatus::Failure;
    // A guest in the line but not under the floor's guest panel is handed to the floor as leaving.
    if (!UnderPanel(floor->panel_guest.Get())) {
        floor->HandlGuestLeave(*controller);
        return TaskStatus::Failure;
    }
    const Vector3 here = Here(*controller);
    // Failure here means there is nothing to walk: the guest already stands at the head or at its
    // own place.
    if (AtPoint(here, head) || AtPoint(here, *place)) return TaskStatus::Failure;
    target_pos_moveTo.Set({place->x, place->y});
    return TaskStatus::Success;
}

// Asked on every tick of a waiting guest; a reparenting anywhere is rare, so the guest's parent is read seldom.
bool GuestGoEnterLineCondition::UnderPanel(const engine::Transform* panel) {
    // An unchanged version proves that the last yes still holds. A no is not remembered and is
    // looked up again on the next tick.
    const std::uint64_t parenting = engine::Transform::ParentingVersion();
    if (panel && panel == seenPanel && parenting == seenParenting) return true;
    if (controller->GetTransform().Parent() != panel) return false;
    seenPanel = panel;
    seenParenting = parenting;
    return true;
}

void GuestGoEnterLineAction::Begin() {
    const engine::Vector2 place = target_pos_moveTo.Get();
    controller->LookAt({place.x, place.y, 0});
    controller->Run();
}

TaskStatus GuestGoEnterLineAction::OnUpdate() {
    if (!controller) return TaskStatus::Failure;
    const engine::Vector2 place = target_pos_moveTo.Get();
    return StepTo({place.x, place.y, controller->targetPos.z}) ? TaskStatus::Success : TaskStatus::Running;
}

// ---- to a look spot

TaskStatus GuestGoLookPosCondition::OnUpdate() {
    FactoryItem* floor = Figure() ? FloorOf(*controller, EnGuestMood::none) : nullptr;
    // Guests take spots one at a time, in line order: the head must have reached the entry point.
    // The spot is merely passed on below; GuestMoveToLookPosAction claims it.
    if (!floor || !floor->EnterLine().Heads(*controller) || !AtPoint(Here(*controller), PointOf(floor->pos_enter)))
        return TaskStatus::Failure;
    LookPos* spot = floor->GetFreeLookPos();
    if (!spot) return TaskStatus::Failure;
    target_moveTo.Set(&spot->GetTransform());
    return TaskStatus::Success;
}

void GuestMoveToLookPosAction::Begin() {
    arrived = false;
    pos = SpotOn(target_moveTo.Get());
    FactoryItem* floor = controller->factoryItem.Get();
    MainPathController* paths = floor ? floor->pathController.Get() : nullptr;
    MainNode* start = paths ? paths->GetNode_toLook_start() : nullptr;
    // The route is checked before the spot is taken, so an unreachable spot never blocks the line.
    std::vector<Vector3> route;
    if (pos && pos->parentNode && start) route = floormoves::RoutePoints(*paths, *start, *pos->parentNode);
    // The spot may be taken by now, and in the tutorial's first stage it is offered free or not.
    // Resetting pos makes OnUpdate fail while the mood is still none, so the guest keeps its claim
    // to another try.
    if (!pos || route.empty() || pos->Guest) {
        pos.Reset();
        return;
    }
    // The claim is kept on both sides, lookPos on the guest and Guest on the spot, and has to be
    // undone on both, as Release does. unitID_tiche keeps the unit for the later shangChe message.
    controller->curGuestMood = EnGuestMood::look;
    controller->lookPos = pos;
    controller->unitID_tiche = pos->unitID;
    controller->targetPos = pos->GetTransform().Position();
    pos->Guest = controller;
    std::vector<Vector3> points{Here(*controller)};
    points.insert(points.end(), route.begin(), route.end());
    points.push_back(Flat(controller->targetPos, 0));
    engine::Ref<GuestController> guest = controller;
    // The guest faces against waiterDir: -1 gives 1, a positive x-scale. Captured by value, so the
    // callback does not need the spot.
    const int facing = -pos->waiterDir;
    Walk(*controller, points, [guest, facing] {
        if (GuestController* g = guest.Get()) {
            g->Hold();
            g->UpdateDir(facing);
        }
    });
    floor->HandleGuestToLookPos(*controller);
}

TaskStatus GuestMoveToLookPosAction::OnUpdate() {
    if (!controller || !pos || !pos->parentNode || pos->parentNode->index == 0) return TaskStatus::Failure;
    const Vector3 spot = pos->GetTransform().Position();
    if (!Arrived(Here(*controller), {spot.x, spot.y, controller->targetPos.z})) return TaskStatus::Running;
    // Arrival can be noticed here before the walk's own end callback runs, so the tween is dropped
    // and pose and facing are set again.
    engine::Tweens().KillTarget(engine::TweenKey(controller->GetTransform()));
    controller->Hold();
    controller->UpdateDir(-pos->waiterDir);
    arrived = true;
    return TaskStatus::Success;
}

void GuestMoveToLookPosAction::OnEnd() {
    if (!arrived) Release();
}

// A walk cut short by a stop of the tree gives the spot back, so it is never held by nobody.
void GuestMoveToLookPosAction::Release() {
    // The spot must still name this guest and the guest must still be looking; otherwise the spot
    // may belong to another guest or to a later step.
    if (pos && controller && pos->Guest.Get() == controller && controller->curGuestMood == EnGuestMood::look) {
        pos->Guest.Reset();
        controller->lookPos.Reset();
    }
    pos.Reset();
}

TaskStatus GuestGoLookPosAction::OnUpdate() {
    if (!Figure()) return TaskStatus::Failure;
    const GameSceneData* scene = GameManager::CurGameSceneData;
    // Early tutorial stages and the secretary's time rule out turning away. Otherwise the draw
    // runs from 0 to 9: 0 to 2 disappoint, 3 to 9 want.
    const bool alwaysWant = GlobalData::GuideStage() < kAngryFromStage || (scene && scene->MishuTime() > 0);
    if (!alwaysWant && engine::Random::Global().Range(0, kDisappointOdds) < kDisappointWins)
        controller->Disappoint();
    else
        controller->Want();
    return TaskStatus::Success;
}

// ---- moods

void GuestAngryCondition::Begin() {
    m_startTime = static_cast<float>(Now());
    m_sleepTime = engine::Random::Global().Range(MinSleep, MaxSleep);
}

TaskStatus GuestAngryCondition::OnUpdate() {
    if (!controller || GlobalData::GuideStage() < kAngryFromStage || controller->curGuestMood != EnGuestMood::want)
        return TaskStatus::Failure;
    // With a start at 100 s and a drawn patience of 20 s, the first tick past 120 s succeeds. An
    // order placed before then changes the mood, and the test above ends the wait with Failure.
    return m_startTime + m_sleepTime < static_cast<float>(Now()) ? TaskStatus::Success : TaskStatus::Running;
}

TaskStatus GuestAngryAction::OnUpdate() {
    if (!controller || controller->curGuestMood != EnGuestMood::want) return TaskStatus::Failure;
    controller->Angry();
    return TaskStatus::Success;
}

TaskStatus GuestMishuAction::OnUpdate() {
    if (!Figure() || controller->curGuestMood != EnGuestMood::angry) return TaskStatus::Failure;
    const GameSceneData* scene = GameManager::CurGameSceneData;
    // The result tells whether the guest stays angry: Success when no secretary is there to help,
    // Failure after DoAnwei below has turned it back to want.
    if (!scene || scene->MishuTime() <= 0) return TaskStatus::Success;
    controller->DoAnwei();
    Announce(ObserverConfig::check_task, kSoothedTask, 1);
    return TaskStatus::Failure;
}

void GuestDisappointAction::Begin() {
    m_startTime = Now();
}

TaskStatus GuestDisappointAction::OnUpdate() {
    // A tap during the linger changes the mood, so the guest fails here and does not leave in
    // anger.
    if (!Figure() || controller->curGuestMood != EnGuestMood::angry) return TaskStatus::Failure;
    if (Now() - m_startTime < Linger) return TaskStatus::Running;
    controller->Disappoint_angle();
    return TaskStatus::Success;
}

void GuestAnxiousCondition::Begin() {
    m_startTime = static_cast<float>(Now());
    m_sleepTime = engine::Random::Global().Range(MinSleep, MaxSleep);
}

TaskStatus GuestAnxiousCondition::OnUpdate() {
    if (!controller || controller->curGuestMood != EnGuestMood::wait) return TaskStatus::Failure;
    return m_startTime + m_sleepTime < static_cast<float>(Now()) ? TaskStatus::Success : TaskStatus::Running;
}

TaskStatus GuestAnxiousAction::OnUpdate() {
    if (!Figure() || controller->curGuestMood != EnGuestMood::wait) return TaskStatus::Failure;
    controller->Anxious();
    return TaskStatus::Success;
}

// ---- paid: to the exit line and the vehicle

void GuestMoveToOutAction::Begin() {
    queued = false;
    lookPos = controller->lookPos;
    FactoryItem* floor = controller->factoryItem.Get();
    MainPathController* paths = floor ? floor->pathController.Get() : nullptr;
    MainNode* node = lookPos ? lookPos->parentNode.Get() : nullptr;
    if (!floor || !paths || !node) {
        // Without a spot or a walkway the guest joins the exit line where it stands.
        engine::Log::Warn("factory {}: a paid guest has no spot or walkway to the exit", controller->FactoryID());
        // With its own position as target, the guest counts as arrived on the first tick of
        // OnUpdate and is queued there.
        controller->targetPos = Here(*controller);
    } else {
        std::vector<Vector3> points{Here(*controller)};
        // A node that is its own LeaveNode is walked to directly. Otherwise the route leads to
        // OutNode: node 7 with LeaveNode 2 and OutNode 9 goes from 7 to 9. An OutNode that is not
        // found falls back to the spot's node, and an empty route to a straight line.
        if (node->LeaveNode == node->index) {
            controller->targetPos = node->GetTransform().Position();
            points.push_back(Flat(controller->targetPos, 0));
        } else {
            MainNode* out = node->OutNode == node->index ? node : paths->GetNode(node->OutNode);
            if (!out) out = node;
            controller->targetPos = out->GetTransform().Position();
            const auto route = floormoves::RoutePoints(*paths, *node, *out);
            points.insert(points.end(), route.begin(), route.end());
            if (route.empty()) points.push_back(Flat(controller->targetPos, 0));
        }
        Walk(*controller, points, nullptr);
    }
    // Freed as the guest sets off, so the spot can be offered again during the walk. The test
    // leaves alone a spot that another guest already holds.
    if (lookPos && lookPos->Guest.Get() == controller) lookPos->Guest.Reset();
}

TaskStatus GuestMoveToOutAction::OnUpdate() {
    if (!controller) return TaskStatus::Failure;
    const Vector3 target = Flat(controller->targetPos, Here(*controller).z);
    if (!Arrived(Here(*controller), target)) return TaskStatus::Running;
    if (!queued && controller->factoryItem) controller->factoryItem->AddOutLineList(*controller);
    queued = true;
    return TaskStatus::Success;
}

TaskStatus GuestOutLineConditoion::OnUpdate() {
    FactoryItem* floor = Figure() ? FloorOf(*controller, EnGuestMood::satisfied) : nullptr;
    const std::optional<Vector3> place = floor ? floor->OutLinePlaceOf(*controller) : std::nullopt;
    if (!place) return TaskStatus::Failure;
    const Vector3 here = Here(*controller);
    if (AtPoint(here, PointOf(floor->pos_out)) || AtPoint(here, *place)) return TaskStatus::Failure;
    target_pos_moveTo.Set({place->x, place->y});
    return TaskStatus::Success;
}

void GuestMoveInOurLineAction::Begin() {
    const engine::Vector2 place = target_pos_moveTo.Get();
    // Unlike in the entry walk, the place is fixed at the start: a change of the tree variable
    // during the walk has no effect.
    controller->targetPos = {place.x, place.y, 0};
    controller->LookAt(controller->targetPos);
    controller->Run();
}

TaskStatus GuestMoveInOurLineAction::OnUpdate() {
    if (!controller) return TaskStatus::Failure;
    if (!StepTo(Flat(controller->targetPos, Here(*controller).z))) return TaskStatus::Running;
    FactoryItem* floor = controller->factoryItem.Get();
    // For the head of the line at the exit point, finish is set before the message, so listeners
    // see it and GuestOutLineConditoion no longer moves this guest. Guests further back succeed
    // too but stay satisfied, so they can move up again.
    if (floor && floor->OutLine().Heads(*controller) && AtPoint(Here(*controller), PointOf(floor->pos_out))) {
        controller->curGuestMood = EnGuestMood::finish;
        Announce(ObserverConfig::shangChe, floor->factoryID, controller->unitID_tiche, controller);
    }
    return TaskStatus::Success;
}

void GuestTicheAction::Begin() {
    FactoryItem* floor = controller->factoryItem.Get();
    // Without a floor the target is where the guest stands, so the task ends at once and still
    // sends kaiChe, with factory 0.
    controller->targetPos = floor ? PointOf(floor->pos_tiche) : Here(*controller);
    controller->Run();
}

TaskStatus GuestTicheAction::OnUpdate() {
    if (!controller) return TaskStatus::Failure;
    if (!StepTo(Flat(controller->targetPos, Here(*controller).z))) return TaskStatus::Running;
    Announce(ObserverConfig::kaiChe, controller->FactoryID(), controller);
    return TaskStatus::Success;
}

// ---- disappointed: the leave path

TaskStatus GuestLeaveCondition::OnUpdate() {
    FactoryItem* floor = Figure() ? FloorOf(*controller, EnGuestMood::disappoint) : nullptr;
    if (!floor) return TaskStatus::Failure;
    target_moveTo.Set(floor->pos_leave);
    return TaskStatus::Success;
}

void GuestMoveToLeaveAction::Begin() {
    controller->targetPos = PointOf(target_moveTo.Get());
    lookPos = controller->lookPos;
    std::vector<Vector3> points{Here(*controller)};
    FactoryItem* floor = controller->factoryItem.Get();
    MainPathController* paths = floor ? floor->pathController.Get() : nullptr;
    MainNode* node = lookPos ? lookPos->parentNode.Get() : nullptr;
    // The walkway is used when the spot's node names another node as its LeaveNode; otherwise, or
    // without a spot, the guest goes straight to the leave point.
    if (paths && node && node->LeaveNode != node->index) {
        if (MainNode* leave = paths->GetNode(node->LeaveNode)) {
            const auto route = floormoves::RoutePoints(*paths, *node, *leave);
            points.insert(points.end(), route.begin(), route.end());
        }
    }
    points.push_back(Flat(controller->targetPos, 0));
    engine::Ref<GuestController> guest = controller;
    Walk(*controller, points, [guest] {
        if (GuestController* g = guest.Get()) g->Hold();
    });
    // Freed at the start of the walk out, after the route was read from the spot's node, and just
    // if this guest still holds it.
    if (controller->curGuestMood == EnGuestMood::disappoint && lookPos && lookPos->Guest.Get() == controller)
        lookPos->Guest.Reset();
}

TaskStatus GuestMoveToLeaveAction::OnUpdate() {
    if (!controller) return TaskStatus::Failure;
    return Arrived(Here(*controller), Flat(controller->targetPos, Here(*controller).z)) ? TaskStatus::Success
                                                                                        : TaskStatus::Running;
}

TaskStatus GuestLeaveAction::OnUpdate() {
    if (Figure()) controller->Leave();
    return TaskStatus::Success;
}
