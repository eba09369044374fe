/*
 * Carries out what the behaviour tree's tasks ask of one waiter: walking, facing, animating and
 * reserving spots. Awake makes sure a tree exists, and Start applies the speed bonus before the
 * waiter first stands. A walk is a tween keyed by the transform, so Stop, Pause and Play reach it
 * through that same key. Animation requests go through the sibling RoleInScreen, while the playing
 * speed is set straight on the armature.
 */
#include "floor/WaiterController.h"

#include "economy/CameraManager.h"
#include "economy/FactoryData.h"
#include "economy/FactoryItem.h"
#include "economy/StaffLevelTable.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/components/ArmatureComponent.h"
#include "engine/components/BehaviorTreeComponent.h"
#include "engine/components/TweenSystem.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "floor/FloorMoves.h"
#include "floor/FloorParts.h"
#include "floor/KeyPos.h"
#include "floor/LookPos.h"
#include "floor/MainNode.h"
#include "floor/RoleArmatureInfo.h"
#include "floor/RoleFeelTalkPanel.h"
#include "floor/RoleInScreen.h"
#include "floor/WaiterTree.h"
#include "ui/decorators/RoleUpgradeEffect.h"

#include <cmath>

void WaiterController::Describe(engine::ComponentFields<WaiterController>& fields) {
    fields.Bind("feelTalkPanel", &WaiterController::feelTalkPanel)
        .Bind("roleUpgradeEffect", &WaiterController::roleUpgradeEffect)
        .Setting("walk1", &WaiterController::walk1)
        .Setting("walk2", &WaiterController::walk2)
        .Bind("backNode", &WaiterController::backNode);
}

RoleArmatureInfo* WaiterController::roleInfo() {
    return SiblingOnce(_roleInfo, *this);
}

RoleInScreen* WaiterController::ris() {
    return SiblingOnce(_ris, *this);
}

engine::BehaviorTree* WaiterController::Tree() const {
    return bTree ? bTree->Tree() : nullptr;
}

void WaiterController::Awake() {
    MoveSpeed = 1;
    // Where the scene placed it, until the floor's layout fixes the rest spot.
    free_pos = GetTransform().Position();
    // A tree component already on the object is kept; only without one is a new one added with the
    // WaiterTree factory.
    bTree = GetGameObject().GetComponent<engine::BehaviorTreeComponent>();
    if (!bTree) bTree = &GetGameObject().AddComponent<engine::BehaviorTreeComponent>(WaiterTree::Factory());
}

void WaiterController::Start() {
    if (feelTalkPanel) feelTalkPanel->GetGameObject().SetActive(false);
    SetAnimationSpeed(1);
    if (!factoryItem) factoryItem = GetGameObject().GetComponentInParent<FactoryItem>(true);
    const FactoryData* data = factoryItem ? factoryItem->FData() : nullptr;
    if (data)
        UpdateMoveSpeed(WaiterTable::Instance().GetWaiterSpeedAddition(factoryItem->factoryID, data->CurWaiterLevel()));
    Hold();
}

void WaiterController::FixFreePos() {
    if (!factoryItem) factoryItem = GetGameObject().GetComponentInParent<FactoryItem>(true);
    engine::Vector3 position = GetTransform().Position();
    const double height = CameraManager::ScreenHeight2D;
    if (factoryItem && height > CameraManager::DesignHeight2D) {
        const float factoryY = factoryItem->GetTransform().Position().y;
        const float side = position.y > factoryY ? 0.5f : -0.5f;
        // The offset from the factory is scaled by screen height over design height: with a screen
        // height of 14.2, a waiter 2 above the factory moves to 14.2 × 0.5 × 2 / 5.68 = 2.5 above
        // it. The result is written back to the position it was computed from, so a second call
        // would scale it again.
        position.y = factoryY + CameraManager::ScreenHeight2D * side * std::abs(position.y - factoryY) / 5.68f;
        GetTransform().SetPosition(position);
    }
    free_pos = position;
}

void WaiterController::SetAnimationSpeed(float speed) {
    if (const RoleArmatureInfo* info = roleInfo(); info && info->armature)
        info->armature->GetArmature().SetSpeed(speed);
}

void WaiterController::UpdateMoveSpeed(float percentage) {
    // The bonus is a fraction, not a whole percentage: 0.2 gives speed 1.2. A walk already started
    // keeps the speed it was given in Move.
    MoveSpeed = 1 + percentage;
    SetAnimationSpeed(MoveSpeed);
}

void WaiterController::PlayAni(const std::string& name) {
    if (RoleInScreen* role = ris()) role->PlayAni(name);
}

void WaiterController::Hold() {
    PlayAni("hold");
}

void WaiterController::Walk() {
    PlayAni(walk1);
}

void WaiterController::Walk_key() {
    PlayAni(walk2);
}

void WaiterController::Dichu() {
    PlayAni("dichu");
}

void WaiterController::Stop() {
    engine::Tweens().KillTarget(engine::TweenKey(GetTransform()));
    Hold();
}

void WaiterController::Move(const std::vector<engine::Vector3>& movePath, bool isHaveKey) {
    // A path needs a start and a goal; with fewer points the current walk and animation go on
    // untouched.
    if (movePath.size() < 2) return;
    LookAt(movePath.front());
    if (isHaveKey)
        Walk_key();
    else
        Walk();
    // The callbacks hold a Ref instead of this, because the tween can still call them after the
    // waiter is gone.
    engine::Ref<WaiterController> self = this;
    floormoves::WalkPath(
        GetTransform(), movePath, MoveSpeed,
        [self](engine::Vector3 point) {
            if (WaiterController* waiter = self.Get()) waiter->LookAt(point);
        },
        [self] {
            if (WaiterController* waiter = self.Get()) waiter->Hold();
        });
}

void WaiterController::LookAt(engine::Vector3 pos) {
    SetDir(GetTransform().Position().x < pos.x ? -1 : 1);
}

void WaiterController::SetDir(int dir) {
    engine::Vector3 scale = GetTransform().LocalScale();
    // The absolute value drops the old facing, so a scale of -0.8 with dir 1 becomes 0.8. A zero
    // width would lose the direction, so 1 stands in for it.
    scale.x = static_cast<float>(dir) * std::abs(scale.x == 0 ? 1 : scale.x);
    GetTransform().SetLocalScale(scale);
}

void WaiterController::SetLookPos(LookPos& pos) {
    // Released before marking: in the other order, reserving the spot already held would clear its
    // fresh mark.
    ReleaseLookPos();
    pos.IsHaveWaiter = true;
    TargetLookPos = &pos;
}

void WaiterController::ReleaseLookPos() {
    if (TargetLookPos) TargetLookPos->IsHaveWaiter = false;
    TargetLookPos.Reset();
}

void WaiterController::SetKeyPos(KeyPos& pos) {
    ReleaseKeyPos();
    pos.IsHaveWaiter = true;
    TargetKeyPos = &pos;
}

void WaiterController::ReleaseKeyPos() {
    if (TargetKeyPos) TargetKeyPos->IsHaveWaiter = false;
    TargetKeyPos.Reset();
}

void WaiterController::Pause() {
    engine::Tweens().PauseTarget(engine::TweenKey(GetTransform()));
    if (engine::BehaviorTree* tree = Tree()) tree->Disable();
    paused = true;
}

void WaiterController::Play(bool btree) {
    engine::Tweens().PlayTarget(engine::TweenKey(GetTransform()));
    // With btree false the walk resumes and paused is cleared, but a tree disabled by Pause stays
    // disabled until it is enabled elsewhere.
    if (engine::BehaviorTree* tree = Tree(); tree && btree) tree->Enable();
    paused = false;
}

void WaiterController::PlayUpgradeEffect() {
    if (roleUpgradeEffect) roleUpgradeEffect->PlayEffect();
}
