/*
 * Drives one visitor on a shop floor: its swappable body, its walks, its speech bubble with an
 * optional timed hide, and what a tap on it opens. Body() is the gate to the armature and answers
 * null until one is built, so the animation calls do nothing on a visitor without a body.
 * Replacing the body renews whatever was tied to the old one: the armature links, the sorting and
 * the frame-event subscription. A tap goes from OnPointerUp through TapReachesFloor to
 * OnClickPaopao, which opens the page before NpcManager takes the visitor back.
 */
#include "floor/NPC.h"

#include "core/GeneralUtils.h"
#include "core/SoundController.h"
#include "economy/SceneSilder.h"
#include "engine/components/ArmatureComponent.h"
#include "engine/components/TransformTweens.h"
#include "engine/components/TweenSystem.h"
#include "engine/coro/Wait.h"
#include "engine/platform/Log.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Armature.h"
#include "floor/FloorParts.h"
#include "floor/NPCProgressBar.h"
#include "floor/NpcManager.h"
#include "floor/RoleArmatureInfo.h"
#include "floor/RoleFeelTalkPanel.h"
#include "floor/RoleInScreen.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"
#include "ui/pages/ShowPage.h"

#include <cmath>
#include <optional>
#include <string_view>

namespace {

constexpr const char* kHold = "hold";
constexpr const char* kWalk = "walk";
constexpr const char* kFrameStart = "start";

struct TapAnswer {
    std::string_view page;
    std::optional<EnSound> sound;
    bool leaves;           // the visitor goes when its page opens
    const char* face = {}; // the display of its head the page shows, when the kind has several bodies
};

// What a tap on each kind opens; the rival's page also takes the rival's id, the investor's and complainer's the
// picture of the visitor's own face.
std::optional<TapAnswer> AnswerOf(EmNPCType type) {
    switch (type) {
    case EmNPCType::touzi:
        return TapAnswer{PageConfig::PageInvestor, EnSound::oh, true, "head_normal"};
    case EmNPCType::tousu:
        return TapAnswer{PageConfig::PageComplaint, EnSound::heng, false, "head_angry"};
    case EmNPCType::rank:
        return TapAnswer{PageConfig::PageNPCTuchao, EnSound::en, false};
    case EmNPCType::stock:
        return TapAnswer{PageConfig::PageStockGetReward, EnSound::en, true};
    case EmNPCType::zhibo:
        return TapAnswer{PageConfig::PageZhubo, EnSound::oh, true};
    case EmNPCType::braxil:
        // A tap on this kind opens nothing: the empty answer makes OnClickPaopao return before any
        // page, sound or recycling.
        break;
    }
    return std::nullopt;
}

} // namespace

void NPC::Describe(engine::ComponentFields<NPC>& fields) {
    fields
        .Enum("npcType", &NPC::npcType,
              {{"braxil", EmNPCType::braxil},
               {"touzi", EmNPCType::touzi},
               {"tousu", EmNPCType::tousu},
               {"rank", EmNPCType::rank},
               {"stock", EmNPCType::stock},
               {"zhibo", EmNPCType::zhibo}})
        .Bind("feelTalkPanel", &NPC::feelTalkPanel)
        .Bind("centos_pos", &NPC::centos_pos)
        .Bind("progressBar", &NPC::progressBar);
}

void NPC::Awake() {
    _roleInfo = GetGameObject().GetComponent<RoleArmatureInfo>();
}

void NPC::OnEnable() {
    ListenToFrameEvents();
}

void NPC::Start() {
    RoleInScreen* screen = ris();
    engine::Armature* body = Body();
    if (screen && body && !screen->curActName.empty()) body->Play(screen->curActName, screen->curActTimes);
}

// The subscribed handler holds this visitor's raw pointer, so the subscription ends here; OnEnable
// makes a new one when the visitor is active again.
void NPC::OnDisable() {
    frameEvents.Disconnect();
}

RoleArmatureInfo* NPC::roleInfo() {
    return SiblingOnce(_roleInfo, *this);
}

RoleInScreen* NPC::ris() {
    return SiblingOnce(_ris, *this);
}

// Null without a RoleArmatureInfo, without an armature on it, or while that armature is not built,
// so callers check the answer first.
engine::Armature* NPC::Body() {
    RoleArmatureInfo* info = roleInfo();
    return info && info->armature && info->armature->GetArmature().IsBuilt() ? &info->armature->GetArmature() : nullptr;
}

void NPC::ListenToFrameEvents() {
    // Disconnecting first lets OnEnable and UpdateBody both call this without subscribing the
    // handler twice, and drops the link to a replaced body.
    frameEvents.Disconnect();
    engine::Armature* body = Body();
    if (npcType != EmNPCType::braxil || !body) return;
    frameEvents = body->Subscribe(engine::ArmatureEventType::FrameEvent, [this](const engine::ArmatureEvent& event) {
        // The action is looked up when the event fires, so it may be set or changed after the
        // subscription.
        if (event.name == kFrameStart && eventFrameAction) eventFrameAction();
    });
}

// ---- body and animations

void NPC::PlayAnimation(const std::string& aniName) {
    if (engine::Armature* body = Body()) body->Play(aniName, -1);
}

void NPC::StopAnimation() {
    if (engine::Armature* body = Body()) body->Stop();
}

bool NPC::AnimationIsPlaying() {
    const engine::Armature* body = Body();
    return body && body->IsPlaying();
}

bool NPC::UpdateBody(const std::string& body) {
    RoleArmatureInfo* info = roleInfo();
    if (!info) return false;
    engine::World& world = GetWorld();
    // The new body is built on its own object before the old one is touched, so a failed build has
    // only this object to destroy.
    engine::GameObject& object = world.CreateGameObject("body");
    auto& armature = object.AddComponent<engine::ArmatureComponent>();
    if (!armature.GetArmature().Build(body, body)) {
        world.Destroy(object);
        return false;
    }
    if (info->armature) {
        // Layer and order are read from the old armature, so they must be copied before its object
        // is destroyed.
        armature.SetSortingLayerName(info->armature->SortingLayerName());
        armature.SetSortingOrder(info->armature->SortingOrder());
        world.Destroy(info->armature->GetGameObject());
    }
    engine::Transform& transform = object.GetTransform();
    transform.SetParent(&info->GetTransform(), false);
    transform.SetLocalScale({1, 1, 1});
    transform.SetLocalPosition({0, 0, 0});
    info->armature = &armature;
    info->SkeletonDataName = body;
    info->AmatureName = body;
    if (RoleInScreen* screen = ris()) {
        // RoleInScreen keeps its own link to the armature, which would otherwise still refer to
        // the old one. Clearing the name keeps Start from replaying on the new body an animation
        // asked of the old.
        screen->armature = &armature;
        screen->curActName.clear();
    }
    ListenToFrameEvents();
    armature.GetArmature().Play(kHold, -1);
    return true;
}

void NPC::Move(engine::Vector3 pos) {
    Walk();
    engine::Transform& transform = GetTransform();
    // Ends a move still under way, so two tweens don't pull the same transform to different
    // places.
    engine::Tweens().KillTarget(engine::TweenKey(transform));
    const engine::Vector3 from = transform.Position();
    // One unit per second, measured in x and y alone: from (0, 0) to (3, 4) takes 5 s.
    const float seconds = std::hypot(pos.x - from.x, pos.y - from.y);
    // The tween may outlast the visitor, so its callback checks a Ref before calling Hold.
    engine::Ref<NPC> self(this);
    engine::DOMove(transform, pos, seconds).SetEase(engine::Ease::Linear).SetUpdate(true).OnComplete([self] {
        if (self) self->Hold();
    });
}

void NPC::Walk() {
    if (RoleInScreen* screen = ris()) screen->PlayAni(kWalk);
}

void NPC::Hold() {
    if (RoleInScreen* screen = ris()) screen->PlayAni(kHold);
}

void NPC::HoldAtEndOfFrame() {
    if (GetGameObject().ActiveInHierarchy()) StartCoroutine(HoldLater());
}

engine::Coroutine NPC::HoldLater() {
    co_await engine::EndOfFrame();
    Hold();
}

// ---- bubble and bar

void NPC::SetProgress(float t) {
    if (progressBar) progressBar->SetProgress(t);
}

void NPC::Talk(const std::string& talk, bool isDelay) {
    ShowFeelTalkPanel();
    if (feelTalkPanel) feelTalkPanel->ShowTalk(talk, false);
    if (isDelay) DelayedHide();
}

void NPC::Feeling(EmRoleFeelType feel, bool isDelay) {
    ShowFeelTalkPanel();
    if (feelTalkPanel) feelTalkPanel->ShowFeeling(feel);
    if (isDelay) DelayedHide();
}

void NPC::DelayedHide() {
    CancelDelayedHide();
    if (GetGameObject().ActiveInHierarchy()) hideSequence = StartCoroutine(HideLater());
}

void NPC::CancelDelayedHide() {
    if (hideSequence != 0) StopCoroutine(hideSequence);
    hideSequence = 0;
}

engine::Coroutine NPC::HideLater() {
    co_await engine::WaitForSeconds(TalkHideSeconds);
    // Cleared before hiding because HideFeelTalkPanel cancels the pending hide, and with the id
    // still set it would stop the very coroutine that is running.
    hideSequence = 0;
    HideFeelTalkPanel();
}

void NPC::ShowFeelTalkPanel() {
    if (feelTalkPanel) feelTalkPanel->GetGameObject().SetActive(true);
}

void NPC::HideFeelTalkPanel() {
    CancelDelayedHide();
    if (feelTalkPanel) feelTalkPanel->GetGameObject().SetActive(false);
}

void NPC::Show_touziRen() {
    ShowFeelTalkPanel();
}

// ---- the tap

bool NPC::TapReachesFloor() {
    const PageManager* pages = PageManager::Instance();
    return !GeneralUtils::IsTouchUI() && !SceneSilder::isSilding && !(pages && pages->IsHavePageActive());
}

void NPC::OnPointerUp(const engine::PointerEventData&) {
    if (TapReachesFloor()) OnClickPaopao();
}

void NPC::OnClickPaopao() {
    const std::optional<TapAnswer> answer = AnswerOf(npcType);
    if (!answer) return;
    NpcManager* manager = NpcManager::Instance();
    PageArgs args;
    if (npcType == EmNPCType::rank) args = PageArgs{manager ? manager->GetCurShowNPCRankID() : -1};
    // The rival's answer has no face, so its id in args isn't overwritten here. A kind with a face
    // but no built body opens its page with empty args.
    if (const engine::Armature* body = answer->face ? Body() : nullptr)
        args = PageArgs{body->DisplaySprite(answer->face)};
    ShowPage_noPool(answer->page, args);
    if (answer->leaves && manager) {
        // Several investors can stand at once, so the manager must be told which one to remove;
        // tipster and host share a single slot.
        if (npcType == EmNPCType::touzi)
            manager->HandleTouziCick(*this);
        else
            manager->HandleStockCick();
    }
    if (SoundController* sound = SoundController::Instance(); sound && answer->sound) sound->PlaySound(*answer->sound);
}
