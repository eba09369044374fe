/*
 * Runs two tweens side by side on the ring, one for its growth and one for its sprite's alpha.
 * Only the growth tween, on its completion, destroys the object.
 */
#include "ui/decorators/Ripple.h"

#include "engine/components/TransformTweens.h"
#include "engine/components/TweenSystem.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"

void Ripple::Start() {
    engine::GameObject& ring = GetGameObject();
    ring.GetTransform().SetLocalScale({0, 0, 0});
    engine::Ref<engine::GameObject> self(&ring);
    // This tween runs on unscaled time, so the ring lives 0.5 s of real time however fast the game
    // clock runs.
    engine::DOScale(ring.GetTransform(), EndScale, Seconds).SetUpdate(true).OnComplete([self] {
        if (self) self->GetWorld().Destroy(*self);
    });
    engine::SpriteRenderer* sprite = ring.GetComponent<engine::SpriteRenderer>();
    // Without a sprite the ring still goes away, because the growth tween is already running.
    if (!sprite) return;
    sprite->SetColor({1, 1, 1, 1});
    engine::Ref<engine::SpriteRenderer> fading(sprite);
    const engine::Property<float> alpha{engine::TweenKey(ring.GetTransform()),
                                        [fading] { return fading ? fading->GetColor().a : 0.0f; },
                                        [fading](const float& a) {
                                            if (fading) fading->SetColor({1, 1, 1, a});
                                        }};
    engine::TweenSystem::Of(GetWorld()).Manager().To(alpha, 0.0f, Seconds);
}
