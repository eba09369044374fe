/*
 * Takes an object away once its end condition is met. An outside call, the particle check and the
 * fixed-step sleep test all lead into DoDestory. From there a physics effect fades its sprite and
 * is removed when the tween completes, while the other types go straight to Remove, which recycles
 * or destroys the target.
 */
#include "core/DestoryableSelf.h"

#include "core/GeneralUtils.h"
#include "engine/components/TweenSystem.h"
#include "engine/coro/Wait.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace {
constexpr double kAliveCheckSeconds = 0.5;
constexpr float kFadeSeconds = 0.5f;
constexpr engine::Color kOpaqueWhite{1, 1, 1, 1};
} // namespace

void DestoryableSelf::OnCloned(const engine::CloneMap& map) {
    mFX = map.Remap(mFX);
    mRig2D = map.Remap(mRig2D);
    mSp = map.Remap(mSp);
    target = map.Remap(target);
}

void DestoryableSelf::Initialize() {
    if (!target) target = &GetGameObject();
    if (type == TYPE::PHYISC_2D_SLEEP) mRig2D = GetComponent<engine::PhysicsBody2D>();
    if (type == TYPE::PARTICLE) mFX = GetComponent<engine::ParticleEmitter>();
    mSp = GetComponent<engine::TintedRenderer>();
}

void DestoryableSelf::OnRestore() {
    removing = false;
    // With the default target, the previous use may have ended faded to alpha 0; a reused sprite
    // would stay invisible.
    if (mSp) mSp->SetColor(kOpaqueWhite);
    if (type == TYPE::PARTICLE) StartCoroutine(CheckAlive());
}

void DestoryableSelf::OnRecyle() {
    StopAllCoroutines();
    fade.Kill();
}

void DestoryableSelf::FixedUpdate() {
    if (type != TYPE::PHYISC_2D_SLEEP) return;
    if (!mRig2D) {
        engine::Log::Warn("Rig2D is null");
        return;
    }
    if (!removing && mRig2D->IsSleeping()) DoDestory();
}

engine::Coroutine DestoryableSelf::CheckAlive() {
    // An unset emitter ends the loop at once, so the object is removed without waiting.
    while (mFX && mFX->IsAlive())
        co_await engine::WaitForSeconds(kAliveCheckSeconds);
    DoDestory();
}

void DestoryableSelf::CallToDestory() {
    DoDestory();
}

void DestoryableSelf::DoDestory() {
    if (!target) target = &GetGameObject();
    if (type != TYPE::PHYISC_2D_SLEEP) {
        Remove();
        return;
    }
    // Set before the fade: the body still sleeps while it runs, and each fixed step would
    // otherwise start another one.
    removing = true;
    engine::TintedRenderer* sprite = target->GetComponent<engine::TintedRenderer>();
    if (!sprite) {
        StopBodyAndRemove(); // nothing to fade
        return;
    }
    engine::Property<float> alpha{engine::TweenKey(*sprite), [sprite] { return sprite->GetColor().a; },
                                  [sprite](const float& a) {
                                      engine::Color color = sprite->GetColor();
                                      color.a = a;
                                      sprite->SetColor(color);
                                  }};
    // The callback can run after this component is gone, so it holds a checked reference instead
    // of a bare this.
    const engine::Ref<DestoryableSelf> self(this);
    fade =
        engine::TweenSystem::Of(GetWorld()).Manager().To(alpha, 0.0f, kFadeSeconds).SetUpdate(true).OnComplete([self] {
            if (self) self->StopBodyAndRemove();
        });
}

void DestoryableSelf::StopBodyAndRemove() {
    // A pooled body is used again and must not carry its old motion into the next use.
    if (isUseObjectPool && mRig2D) mRig2D->SetVelocity({0, 0});
    Remove();
}

void DestoryableSelf::Remove() {
    if (!target) return;
    if (isUseObjectPool) {
        GeneralUtils::RecylseToPool(*target, true);
        return;
    }
    GetWorld().Destroy(*target);
    target.Reset();
}
