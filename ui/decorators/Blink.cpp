#include "ui/decorators/Blink.h"

#include "engine/components/ArmatureComponent.h"
#include "engine/components/TweenSystem.h"
#include "engine/platform/Random.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "floor/RoleArmatureInfo.h"
#include "floor/RoleInScreen.h"

void Blink::Describe(engine::ComponentFields<Blink>& fields) {
    fields.Setting("time_blink", &Blink::time_blink).Setting("time_blink_span", &Blink::time_blink_span);
}

void Blink::Update() {
    if (!Eyes() || !OnScreen()) return;
    time_blink += GetWorld().GetTime().UnscaledDeltaTime();
    if (time_blink < time_blink_span) return;
    time_blink = 0;
    time_blink_span = engine::Random::Global().Range(MinSpan, MaxSpan);
    ShowEye(false);
    // Keyed on the transform, so Pause holds the eyes shut with everything else.
    engine::Ref<Blink> self(this);
    engine::TweenSystem::Of(GetWorld())
        .Manager()
        .CreateSequence()
        .AppendInterval(ClosedSeconds)
        .AppendCallback([self] {
            if (self) self->ShowEye(true);
        })
        .SetTarget(engine::TweenKey(GetTransform()));
}

void Blink::Pause() {
    if (RoleArmatureInfo* info = GetGameObject().GetComponent<RoleArmatureInfo>(); info && info->armature)
        info->armature->GetArmature().Stop();
    engine::TweenSystem::Of(GetWorld()).Manager().PauseTarget(engine::TweenKey(GetTransform()));
}

void Blink::Play() {
    if (RoleArmatureInfo* info = GetGameObject().GetComponent<RoleArmatureInfo>(); info && info->armature)
        info->armature->GetArmature().Play();
    engine::TweenSystem::Of(GetWorld()).Manager().PlayTarget(engine::TweenKey(GetTransform()));
}

RoleArmatureInfo* Blink::Eyes() const {
    RoleArmatureInfo* info = GetGameObject().GetComponent<RoleArmatureInfo>();
    return info && info->armature && !info->eyeSolt.empty() ? info : nullptr;
}

bool Blink::OnScreen() const {
    const RoleInScreen* gate = GetGameObject().GetComponent<RoleInScreen>();
    return !gate || gate->IsInScreen();
}

void Blink::ShowEye(bool open) {
    RoleArmatureInfo* info = Eyes();
    if (!info) return;
    engine::Armature& body = info->armature->GetArmature();
    body.SwapSlotDisplay(info->eyeSolt, info->SkeletonDataName, info->AmatureName,
                         open ? info->eyeOpenPathName : info->eyeClosePathName);
}
