/*
 * Counts a figure's time on screen and, when the span is up, swaps its eye slot to the closed
 * picture and queues a short sequence that swaps it back. Start fetches what Update needs each
 * frame, while Pause and Play go through Body instead. The screen, the armature and the eye slot
 * are tested again on each frame, so a blink happens only when all of them allow it.
 */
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

void Blink::Start() {
    clock = &GetWorld().GetTime();
    info = GetGameObject().GetComponent<RoleArmatureInfo>();
    gate = GetGameObject().GetComponent<RoleInScreen>();
}

void Blink::Update() {
    // The screen test first: most figures are off screen, and it is the cheaper one.
    if (!OnScreen()) {
        // OnScreen is true when there is no gate, so gate is set on this path. The blink rests
        // only if WakeOnView returns true; otherwise Update keeps testing the screen each frame.
        if (gate->WakeOnView(*this)) SetResting(true);
        return;
    }
    if (!Eyes()) return;
    time_blink += clock->UnscaledDeltaTime();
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
            // The sequence belongs to the transform's key, not to this component, so the component
            // may be gone when the callback runs.
            if (self) self->ShowEye(true);
        })
        .SetTarget(engine::TweenKey(GetTransform()));
}

// Looked up, not cached: the floor pauses decorations that have not started yet.
engine::Armature* Blink::Body() const {
    const RoleArmatureInfo* figure = GetGameObject().GetComponent<RoleArmatureInfo>();
    return figure && figure->armature ? &figure->armature->GetArmature() : nullptr;
}

void Blink::Pause() {
    if (engine::Armature* body = Body()) body->Stop();
    engine::TweenSystem::Of(GetWorld()).Manager().PauseTarget(engine::TweenKey(GetTransform()));
}

void Blink::Play() {
    if (engine::Armature* body = Body()) body->Play();
    engine::TweenSystem::Of(GetWorld()).Manager().PlayTarget(engine::TweenKey(GetTransform()));
}

RoleArmatureInfo* Blink::Eyes() const {
    // Tested on each call, so a figure that gets its armature or slot name after Start blinks from
    // then on. Until it does, Update returns before adding to time_blink.
    return info && info->armature && !info->eyeSolt.empty() ? info.Get() : nullptr;
}

bool Blink::OnScreen() const {
    // A figure without a RoleInScreen counts as on screen all the time.
    return !gate || gate->IsInScreen();
}

void Blink::ShowEye(bool open) {
    RoleArmatureInfo* eyes = Eyes();
    if (!eyes) return;
    eyes->armature->GetArmature().SwapSlotDisplay(eyes->eyeSolt, eyes->SkeletonDataName, eyes->AmatureName,
                                                  open ? eyes->eyeOpenPathName : eyes->eyeClosePathName);
}
