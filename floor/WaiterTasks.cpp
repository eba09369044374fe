/*
 * Implements the steps by which a waiter takes orders, fetches products, hands them over and goes
 * home. A condition picks a spot and stores it in target_pos, the move's Begin reserves it and
 * starts the walk, OnUpdate polls for arrival, and the next action acts on the reservation held in
 * the controller. The isTakeProduct flag divides the work: while it is set, the finding and home
 * conditions fail and only the checkout condition can succeed. In the reserving moves, `ended`
 * tells OnEnd whether the walk was cut short.
 */
#include "floor/WaiterTasks.h"

#include "core/GlobalData.h"
#include "core/LocalSave.h"
#include "core/ObserverConfig.h"
#include "core/SaturatingAdd.h"
#include "economy/FactoryItem.h"
#include "engine/components/ArmatureComponent.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/Armature.h"
#include "floor/FloorMoves.h"
#include "floor/FloorParts.h"
#include "floor/GuestController.h"
#include "floor/KeyPos.h"
#include "floor/LookPos.h"
#include "floor/MainNode.h"
#include "floor/MainPathController.h"
#include "floor/RoleArmatureInfo.h"
#include "floor/RoleInScreen.h"
#include "floor/WaiterController.h"

using engine::TaskStatus;
using engine::Vector3;

namespace waitertasks {

// Begin runs only with a controller, so its overrides use it unchecked. OnUpdate has no such guard
// and must test for null itself.
template <class Base> void WaiterTask<Base>::OnStart() {
    // The tree's owner never changes: the first start finds the figure for every later one.
    if (!controller) {
        const auto* object = this->Owner().template As<engine::GameObject>();
        controller = object ? object->template GetComponent<WaiterController>() : nullptr;
    }
    if (controller) Begin();
}

// The template's body is visible only here, so both bases named by the header's aliases must be
// instantiated here for other sources to link.
template class WaiterTask<engine::Action>;
template class WaiterTask<engine::Conditional>;

} // namespace waitertasks

namespace {

constexpr int kOrdersFromStage = 3;
constexpr int kOrderedTask = 6;
constexpr int kSoothedTask = 11;
constexpr float kTight = 0.02f; // the want, checkout and product walks compare the distance itself

Vector3 Here(const WaiterController& waiter) {
    return waiter.GetTransform().Position();
}

template <class T> T* On(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<T>() : nullptr;
}

// Arrival at `target`'s x and y with the depth of the waiter's targetPos.
bool ArrivedAt(const WaiterController& waiter, Vector3 target, bool squared) {
    // Taking the depth from targetPos leaves that choice to the caller. The two tests differ in
    // reach: a waiter 0.1 away passes the squared one (0.01 < 0.02) but not the plain one (0.1 >
    // 0.02).
    const Vector3 goal = floormoves::Flat(target, waiter.targetPos.z);
    return squared ? floormoves::Arrived(Here(waiter), goal) : engine::Distance(Here(waiter), goal) < kTight;
}

// The waiter's position, the route from its nearest node to `destination`, then the target (depth 0).
std::vector<Vector3> RouteTo(const WaiterController& waiter, MainNode* destination, Vector3 target) {
    std::vector<Vector3> points{Here(waiter)};
    const FactoryItem* floor = waiter.factoryItem.Get();
    const MainPathController* paths = floor ? floor->pathController.Get() : nullptr;
    MainNode* nearest = paths ? paths->GetNearbyNode(Here(waiter)) : nullptr;
    // Without paths, a nearest node or a destination node the walk is a straight line. The result
    // still has two points, the least that Move accepts.
    if (paths && nearest && destination) {
        const auto route = floormoves::RoutePoints(*paths, *nearest, *destination);
        points.insert(points.end(), route.begin(), route.end());
    }
    points.push_back(floormoves::Flat(target, 0));
    return points;
}

Vector3 PointOf(const engine::Ref<engine::Transform>& point, const engine::Component& fallback) {
    return point ? point->Position() : fallback.GetTransform().Position();
}

int FactoryOf(const WaiterController& waiter) {
    return waiter.factoryItem ? waiter.factoryItem->factoryID : 0;
}

// The guest at the held look spot orders: its spot is released and the order goes to the spot's unit.
void PlaceOrder(WaiterController& waiter, LookPos& spot, int task, bool countServed) {
    // What the order moves on (the daily task, the served count) is kept together.
    const LocalSave::OneCommit commit;
    const int index = spot.index;
    const int unitID = spot.unitID;
    waiter.ReleaseLookPos();
    Announce(ObserverConfig::guest_order, FactoryOf(waiter), index, unitID);
    Announce(ObserverConfig::check_task, task, 1);
    // Saturating, so a full counter stays at its maximum instead of wrapping. Soothing an angry
    // guest passes countServed as false and leaves the total alone.
    if (countServed) GlobalData::SetTotalEntertainGuest(SaturatingAdd(GlobalData::TotalEntertainGuest(), 1));
}

} // namespace

// ---- finding

TaskStatus waitertasks::FindSpotCondition::OnUpdate() {
    // The factoryItem test is what lets each Find override dereference it without a check.
    if (!controller || controller->IsTakeProduct() || !controller->factoryItem) return TaskStatus::Failure;
    engine::GameObject* found = Find();
    if (!found) return TaskStatus::Failure;
    // Written only on success; after a failure target_pos still holds the earlier find.
    target_pos.Set(found);
    return TaskStatus::Success;
}

engine::GameObject* FindWantGuestCondition::Find() const {
    // Until the guide reaches this stage no waiting guest is found, though angry guests and
    // products are not held back by it.
    if (GlobalData::GuideStage() < kOrdersFromStage) return nullptr;
    LookPos* spot = controller->factoryItem->FindWantPos();
    return spot ? &spot->GetGameObject() : nullptr;
}

engine::GameObject* FindAngryGuestCondition::Find() const {
    LookPos* spot = controller->factoryItem->FindAngryPos();
    return spot ? &spot->GetGameObject() : nullptr;
}

engine::GameObject* FindProductCondition::Find() const {
    KeyPos* product = controller->factoryItem->FindProductPos();
    return product ? &product->GetGameObject() : nullptr;
}

// ---- to a guest

void waitertasks::MoveToGuestAction::Begin() {
    ended = false;
    // A key place still reserved from a broken-off fetch is given up here, so that other waiters
    // can use it.
    controller->ReleaseKeyPos();
    LookPos* spot = On<LookPos>(target_pos.Get());
    if (!spot) return;
    controller->SetLookPos(*spot);
    controller->targetPos = PointOf(spot->waiterPos, *spot);
    controller->Move(RouteTo(*controller, spot->parentNode.Get(), controller->targetPos), false);
}

TaskStatus waitertasks::MoveToGuestAction::OnUpdate() {
    LookPos* spot = controller ? controller->TargetLookPos.Get() : nullptr;
    // Set before the checks so that every finishing return counts as ended; only the Running
    // branch takes it back. OnEnd then releases the spot just when the tree stopped the walk
    // midway.
    ended = true;
    if (!spot) return TaskStatus::Failure;
    // The guest can leave while the waiter is on its way, so the spot is checked on each update
    // and freed at once.
    if (!spot->Guest) {
        controller->ReleaseLookPos();
        return TaskStatus::Failure;
    }
    if (!ArrivedAt(*controller, controller->targetPos, squared)) {
        ended = false;
        return TaskStatus::Running;
    }
    // Arrival is accepted slightly short of the goal, so the rest of the walk is cancelled before
    // the waiter turns. The order matters: a later walk callback could turn it away from waiterDir
    // again.
    controller->Stop();
    controller->SetDir(spot->waiterDir);
    return TaskStatus::Success;
}

void waitertasks::MoveToGuestAction::OnEnd() {
    // After a successful walk the reservation stays, because the order action that follows finds
    // its guest through it.
    if (!ended && controller) controller->ReleaseLookPos();
}

TaskStatus FindWantGuestAction::OnUpdate() {
    LookPos* spot = controller ? controller->TargetLookPos.Get() : nullptr;
    if (!spot) return TaskStatus::Failure;
    GuestController* guest = spot->Guest.Get();
    // The mood is tested again because it may have changed during the walk. A guest that turned
    // angry meanwhile is still served here as an ordinary order, with kOrderedTask and the served
    // count.
    if (!guest || (guest->curGuestMood != EnGuestMood::want && guest->curGuestMood != EnGuestMood::angry)) {
        controller->ReleaseLookPos();
        return TaskStatus::Failure;
    }
    guest->DoXiaDan();
    PlaceOrder(*controller, *spot, kOrderedTask, true);
    return TaskStatus::Success;
}

TaskStatus FindAngryGuestAction::OnUpdate() {
    LookPos* spot = controller ? controller->TargetLookPos.Get() : nullptr;
    if (!spot) return TaskStatus::Failure;
    GuestController* guest = spot->Guest.Get();
    if (guest && guest->curGuestMood == EnGuestMood::angry) {
        guest->DoAngleXiaDan();
        PlaceOrder(*controller, *spot, kSoothedTask, false);
        return TaskStatus::Success;
    }
    if (guest && guest->curGuestMood == EnGuestMood::want) {
        // The secretary soothed it meanwhile: it orders, and the soothing move counts as failed.
        guest->DoXiaDan();
        PlaceOrder(*controller, *spot, kOrderedTask, true);
        return TaskStatus::Failure;
    }
    // No guest, or one in another mood, leaves nothing to order, so only the reservation is
    // undone.
    controller->ReleaseLookPos();
    return TaskStatus::Failure;
}

// ---- products

void WaiterMoveToProductAction::Begin() {
    ended = false;
    KeyPos* key = On<KeyPos>(target_pos.Get());
    if (!key) return;
    controller->SetKeyPos(*key);
    controller->targetPos = PointOf(key->takeAwayPos, *key);
    controller->Move(RouteTo(*controller, key->parentNode.Get(), controller->targetPos), false);
}

TaskStatus WaiterMoveToProductAction::OnUpdate() {
    ended = true;
    if (!controller || !controller->TargetKeyPos) return TaskStatus::Failure;
    // The key place stays reserved on success: the checkout steps read from it which look spot the
    // product belongs to.
    if (ArrivedAt(*controller, controller->targetPos, false)) return TaskStatus::Success;
    ended = false;
    return TaskStatus::Running;
}

void WaiterMoveToProductAction::OnEnd() {
    if (!ended && controller) controller->ReleaseKeyPos();
}

TaskStatus FindProductAction::OnUpdate() {
    if (!controller) return TaskStatus::Failure;
    // From here the finding conditions refuse this waiter, and WaiterCheckoutCondition can take
    // over.
    controller->isTakeProduct = true;
    return TaskStatus::Success;
}

TaskStatus WaiterCheckoutCondition::OnUpdate() {
    if (!controller || !controller->IsTakeProduct() || !controller->TargetKeyPos || !controller->factoryItem)
        return TaskStatus::Failure;
    LookPos* spot = controller->factoryItem->GetLookPos(controller->TargetKeyPos->LookPosIndex());
    if (!spot) {
        // Logged before the release, since the message reads the index from the key place. All
        // three holds are then cleared together; if isTakeProduct stayed set, this check would
        // fail on every pass while the finding and home conditions refused the waiter too.
        engine::Log::Error("factory {}: no look spot {} for the product a waiter carries; the product is dropped",
                           FactoryOf(*controller), controller->TargetKeyPos->LookPosIndex());
        controller->ReleaseKeyPos();
        controller->ReleaseLookPos();
        controller->isTakeProduct = false;
        return TaskStatus::Failure;
    }
    target_pos.Set(&spot->GetGameObject());
    return TaskStatus::Success;
}

void WaiterMoveToCheckoutAction::Begin() {
    ended = false;
    LookPos* spot = On<LookPos>(target_pos.Get());
    KeyPos* key = controller->TargetKeyPos.Get();
    if (!spot || !key) return;
    // The index is read before it is overwritten with -1, as the announcement and the lookup below
    // need it. The key place is emptied and released at the start of the walk, not at the
    // hand-over, so it is free while the waiter is still carrying.
    const int index = key->LookPosIndex();
    key->SetLookPosIndex(-1);
    controller->ReleaseKeyPos();
    // The unit is taken from the look spot the index names; the walk's own target supplies it only
    // when that lookup finds nothing.
    const LookPos* owner = controller->factoryItem ? controller->factoryItem->GetLookPos(index) : nullptr;
    Announce(ObserverConfig::out_key, FactoryOf(*controller), index, owner ? owner->unitID : spot->unitID);
    controller->SetLookPos(*spot);
    controller->targetPos = PointOf(spot->waiterPos, *spot);
    controller->Move(RouteTo(*controller, spot->parentNode.Get(), controller->targetPos), true);
}

TaskStatus WaiterMoveToCheckoutAction::OnUpdate() {
    LookPos* spot = controller ? controller->TargetLookPos.Get() : nullptr;
    ended = true;
    if (!spot || !controller->IsTakeProduct()) return TaskStatus::Failure;
    if (!ArrivedAt(*controller, controller->targetPos, false)) {
        ended = false;
        return TaskStatus::Running;
    }
    controller->Stop();
    controller->SetDir(spot->waiterDir);
    // Requested after Stop, because Stop ends with Hold and would replace the hand-over animation.
    controller->Dichu();
    return TaskStatus::Success;
}

void WaiterMoveToCheckoutAction::OnEnd() {
    if (ended || !controller) return;
    // Begin has already released the key place, so the look spot and the carried product are all
    // that remains to clear.
    controller->ReleaseLookPos();
    controller->isTakeProduct = false;
}

TaskStatus WaiterChectoutAction::OnUpdate() {
    if (!controller) return TaskStatus::Failure;
    LookPos* spot = controller->TargetLookPos.Get();
    GuestController* guest = spot ? spot->Guest.Get() : nullptr;
    // Only a held spot whose guest has gone counts as failure; with no spot held the result is
    // Success. The holds and the product are cleared in either case.
    const TaskStatus result = spot && !guest ? TaskStatus::Failure : TaskStatus::Success;
    controller->ReleaseKeyPos();
    controller->ReleaseLookPos();
    controller->isTakeProduct = false;
    // The guest was looked up before the releases, which empty TargetLookPos, and pays only once
    // the waiter holds nothing.
    if (guest) guest->DoJiezhang();
    return result;
}

// ---- home

TaskStatus WaiterFreeCondition::OnUpdate() {
    if (!controller || controller->IsTakeProduct()) return TaskStatus::Failure;
    if (controller->TargetKeyPos) return TaskStatus::Failure;
    // A reserved spot with a guest is unfinished work and keeps the waiter from going home. One
    // without a guest is a leftover and is released here.
    if (const LookPos* spot = controller->TargetLookPos.Get()) {
        if (spot->Guest) return TaskStatus::Failure;
        controller->ReleaseLookPos();
    }
    // Success means there is a way to go; a waiter already at its rest spot fails, so the walk
    // home is not started again.
    return floormoves::Arrived(Here(*controller), controller->free_pos) ? TaskStatus::Failure : TaskStatus::Success;
}

void WaiterFreeAction::Begin() {
    // targetPos also marks the walk as current: OnUpdate fails as soon as it no longer equals
    // free_pos, as when either of them is changed during the walk.
    controller->targetPos = controller->free_pos;
    std::vector<Vector3> points{Here(*controller)};
    const FactoryItem* floor = controller->factoryItem.Get();
    const MainPathController* paths = floor ? floor->pathController.Get() : nullptr;
    MainNode* nearest = paths ? paths->GetNearbyNode(Here(*controller)) : nullptr;
    // When the nearest node is backNode itself no route is needed, and the waiter goes straight
    // from where it stands to its rest spot.
    if (paths && nearest && controller->backNode && nearest != controller->backNode.Get()) {
        const auto route = floormoves::RoutePoints(*paths, *nearest, *controller->backNode);
        points.insert(points.end(), route.begin(), route.end());
    }
    points.push_back(floormoves::Flat(controller->free_pos, 0));
    controller->Move(points, false);
}

TaskStatus WaiterFreeAction::OnUpdate() {
    if (!controller || !(controller->targetPos == controller->free_pos)) return TaskStatus::Failure;
    // The waiter's own depth is used, so only x and y decide the arrival.
    const Vector3 home = floormoves::Flat(controller->targetPos, Here(*controller).z);
    return floormoves::Arrived(Here(*controller), home) ? TaskStatus::Success : TaskStatus::Running;
}

// ---- the hand-over animation

void WaiterAniAction::Begin() {
    complete = false;
    startTime = Now();
    listening = {};
    RoleArmatureInfo* info = controller->roleInfo();
    if (info && info->armature && info->armature->GetArmature().IsBuilt()) {
        // The handler captures this, so the connection must not outlast the run; OnEnd drops it.
        // It is made before the play request so that an early end is not missed.
        listening = info->armature->GetArmature().Subscribe(engine::ArmatureEventType::Complete,
                                                            [this](const engine::ArmatureEvent&) { complete = true; });
    }
    if (!AniName.empty()) {
        if (RoleInScreen* role = controller->ris()) role->PlayAni(AniName, 1);
    }
}

TaskStatus WaiterAniAction::OnUpdate() {
    if (AniName.empty()) return TaskStatus::Failure;
    // Started at 10 with a timeout of 2, the action succeeds on the first update at or after 12
    // even if no Complete event came.
    return complete || Now() - startTime >= timeout ? TaskStatus::Success : TaskStatus::Running;
}

void WaiterAniAction::OnEnd() {
    listening = {};
}
