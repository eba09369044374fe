#pragma once
// DestoryableSelf: an effect that takes itself away (back to its pool, or destroyed) when it is done.
// - ANIMTION_CALL: when its animation calls CallToDestory. PHYISC_2D_SLEEP: when its 2D body comes to rest,
//   after its sprite fades out over 0.5 s of real time. PARTICLE: when its particles have died, checked every
//   0.5 s of game time.
// - Removal starts once per use. Recycling the object (by anyone) stops its checks and its fade, so a reused
//   effect is never taken away by a fade of its previous use.
// - Without a 2D body, a PHYISC_2D_SLEEP effect logs "Rig2D is null" at every fixed step and stays.
#include "core/RecyclableObject.h"
#include "engine/components/ParticleEmitter.h"
#include "engine/components/PhysicsBody2D.h"
#include "engine/components/TintedRenderer.h"
#include "engine/coro/Coroutine.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class GameObject;
} // namespace engine

class DestoryableSelf : public RecyclableObject {
public:
    enum class TYPE { ANIMTION_CALL = 0, PHYISC_2D_SLEEP = 1, PARTICLE = 2 };

    // --- set on the template
    bool isUseObjectPool = false;
    engine::Ref<engine::ParticleEmitter> mFX;
    engine::Ref<engine::PhysicsBody2D> mRig2D;
    engine::Ref<engine::TintedRenderer> mSp;
    engine::Ref<engine::GameObject> target; // its own object when not set
    TYPE type = TYPE::ANIMTION_CALL;

    // Removes it now (its animation calls this).
    void CallToDestory();

    void OnCloned(const engine::CloneMap& map) override;

protected:
    void Initialize() override;
    void OnRestore() override;
    void OnRecyle() override;
    void FixedUpdate() override;

private:
    engine::Coroutine CheckAlive();
    void DoDestory();
    void StopBodyAndRemove();
    void Remove();

    bool removing = false;
    engine::TweenHandle fade;
};
