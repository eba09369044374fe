/*
 * Makes one product as a tween from 0 to 1: its updates move the ring, the spark and the fire, and
 * its end announces the product. Start has to run before the first BeginMake, because it works out
 * the unit, the factory and the tween id that Pause and Play use to find the make. IsMaking is
 * true from BeginMake until the tween completes, paused time included. The role's work and hold
 * animations change at those same two moments.
 */
#include "floor/ChefController.h"

#include "core/GameManager.h"
#include "core/GameSceneData.h"
#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "economy/FactoryData.h"
#include "economy/FactoryItem.h"
#include "economy/StaffLevelTable.h"
#include "economy/UnitItem.h"
#include "engine/components/ArmatureComponent.h"
#include "engine/components/TweenSystem.h"
#include "engine/render2d/ParticleSystem.h"
#include "engine/res/ComponentFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "floor/FloorParts.h"
#include "floor/RoleArmatureInfo.h"
#include "floor/RoleInScreen.h"
#include "ui/decorators/RoleUpgradeEffect.h"

#include <cmath>
#include <numbers>

namespace {

// Both ends count, so guide stages 2 and 3 use GuideMakeTime.
constexpr int kGuideFastFrom = 2;
constexpr int kGuideFastTo = 3;

} // namespace

void ChefController::Describe(engine::ComponentFields<ChefController>& fields) {
    fields.Setting("index", &ChefController::index)
        .Bind("roleUpgradeEffect", &ChefController::roleUpgradeEffect)
        .Bind("pregress_bg", &ChefController::pregress_bg)
        .Bind("img_progress", &ChefController::img_progress)
        .Bind("fireEffect", &ChefController::fireEffect)
        .Bind("effect", &ChefController::effect)
        .Setting("workAniName", &ChefController::workAniName);
}

RoleArmatureInfo* ChefController::roleInfo() {
    return SiblingOnce(_roleInfo, *this);
}

RoleInScreen* ChefController::ris() {
    return SiblingOnce(_ris, *this);
}

// Ring and fire are hidden here so that neither shows before the first order, however the template
// was saved.
void ChefController::Awake() {
    IsMaking = false;
    SetRingVisible(false);
    ShowFire(false);
}

void ChefController::Start() {
    if (effect) effect->Stop();
    if (const UnitItem* station = GetGameObject().GetComponentInParent<UnitItem>(true)) unitID = station->unitID;
    factoryItem = GetGameObject().GetComponentInParent<FactoryItem>(true);
    // Built only after unitID and factoryItem are known, since it names both: factory 2, unit 5,
    // index 0 gives "chefMake_2_5_0". The index keeps two chefs of one station apart.
    tweenID = "chefMake_" + std::to_string(FactoryID()) + "_" + std::to_string(unitID) + "_" + std::to_string(index);
    if (img_progress) img_progress->SetFillAmount(0);
    if (RoleInScreen* role = ris()) role->PlayAni(holdAniName);
    const FactoryData* data = factoryItem ? factoryItem->FData() : nullptr;
    // Without a factory or its data, makeSpeed keeps the plain BaseMakeTime of 10 seconds.
    if (data) UpdateMakeSpeed(ChefTable::Instance().GetMakeSpeedAddition(FactoryID(), data->CurChefLevel()));
}

int ChefController::FactoryID() const {
    return factoryItem ? factoryItem->factoryID : 0;
}

// The percentage is a fraction and must stay above -1. With 0.25, makeSpeed becomes 10 / 1.25 = 8
// and the animation runs at 1.25. Note that makeSpeed is a duration in seconds, so a smaller value
// means a faster chef.
void ChefController::UpdateMakeSpeed(float percentage) {
    makeSpeed = BaseMakeTime / (1 + percentage);
    if (const RoleArmatureInfo* info = roleInfo(); info && info->armature)
        info->armature->GetArmature().SetSpeed(1 + percentage);
}

float ChefController::MakeDuration() const {
    const int stage = GlobalData::GuideStage();
    // The tutorial time comes first and replaces everything else: neither the chef bonus nor the
    // secretary changes it.
    if (stage >= kGuideFastFrom && stage <= kGuideFastTo) return GuideMakeTime;
    const GameSceneData* scene = GameManager::CurGameSceneData;
    // With a makeSpeed of 8, the secretary's help brings the make to 8 × 0.67 = 5.36 seconds.
    return scene && scene->MishuTime() > 0 ? makeSpeed * MishuMakeFactor : makeSpeed;
}

void ChefController::BeginMake(int posIndex) {
    // Kept until the make ends, when OnMakeComplete names this spot in its announcement.
    lookPosIndex = posIndex;
    IsMaking = true;
    if (RoleInScreen* role = ris()) role->PlayAni(workAniName);
    if (effect) effect->Play();
    SetRingVisible(true);
    if (img_progress) img_progress->SetFillAmount(0);
    const RoleInScreen* role = ris();
    // A chef without a RoleInScreen counts as on screen, here and in OnMakeUpdate.
    ShowFire(!role || role->IsInScreen());
    // The ring always fills from empty: the start value is read once, when the tween starts.
    engine::Tweens()
        .To(engine::Property<float>{engine::TweenKey(*this), [] { return 0.0f; },
                                    [this](const float& x) { OnMakeUpdate(x); }},
            1.0f, MakeDuration())
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .SetId(tweenID)
        .OnComplete([this] { OnMakeComplete(); });
}

void ChefController::OnMakeUpdate(float progress) {
    // Pause stops the spark but Play resumes only the tweens, so the first update after a resume
    // starts the spark again here.
    if (effect && effect->IsStopped()) effect->Play();
    if (img_progress) img_progress->SetFillAmount(progress);
    if (effect) {
        if (auto* rect = engine::RectTransform::Of(effect->GetGameObject()))
            rect->SetAnchoredPosition(CircularPos(progress * 360 + 90));
    }
    const RoleInScreen* role = ris();
    const bool onScreen = !role || role->IsInScreen();
    // Switches the fire only when the chef has entered or left the screen, not on every update.
    if (fireEffect && fireEffect->ActiveSelf() != onScreen) ShowFire(onScreen);
}

void ChefController::OnMakeComplete() {
    if (effect) effect->Stop();
    ShowFire(false);
    SetRingVisible(false);
    IsMaking = false;
    if (img_progress) img_progress->SetFillAmount(0);
    if (RoleInScreen* role = ris()) role->PlayAni(holdAniName);
    // Announced last, with IsMaking already false and the visuals reset: if a listener hands over
    // the next order during the broadcast, nothing here undoes what that BeginMake set up.
    Announce(ObserverConfig::chef_make_complete, FactoryID(), lookPosIndex, unitID);
}

void ChefController::Pause() {
    if (effect) effect->Stop();
    // Two calls are needed because the make tween is keyed to this component, not to its
    // transform: the first holds tweens on the transform, the second finds the make by its id.
    engine::Tweens().PauseTarget(engine::TweenKey(GetTransform()));
    engine::Tweens().PauseById(tweenID);
}

void ChefController::Play() {
    engine::Tweens().PlayTarget(engine::TweenKey(GetTransform()));
    engine::Tweens().PlayById(tweenID);
}

void ChefController::PlayUpgradeEffect() {
    if (roleUpgradeEffect) roleUpgradeEffect->PlayEffect();
}

// Takes degrees. OnMakeUpdate adds 90, so progress 0 gives (0, 12) and progress 0.25 gives 180
// degrees, which is (-12, 0): the angle grows as the ring fills.
engine::Vector2 ChefController::CircularPos(float angle) {
    const float a = angle * std::numbers::pi_v<float> / 180;
    return {RingRadius * std::cos(a), RingRadius * std::sin(a)};
}

void ChefController::ShowFire(bool shown) {
    if (fireEffect) fireEffect->SetActive(shown);
}

// Only the background's alpha changes and its object stays active; the fill image is emptied
// separately by setting its amount to 0.
void ChefController::SetRingVisible(bool visible) {
    if (pregress_bg) pregress_bg->SetColor({1, 1, 1, visible ? 1.0f : 0.0f});
}
