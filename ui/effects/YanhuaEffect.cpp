/*
 * Gathers the particle systems once and then drives them as one group. Awake fills ps, which
 * Start, PlayEffect and StopEffect later walk, skipping empty references. isPlaying tracks the
 * last accepted call, so repeating PlayEffect does not restart systems already running.
 */
#include "ui/effects/YanhuaEffect.h"

#include "engine/render2d/Camera.h"
#include "engine/render2d/ParticleSystem.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void YanhuaEffect::Describe(engine::ComponentFields<YanhuaEffect>& fields) {
    fields.Setting("psScaleFloat", &YanhuaEffect::psScaleFloat);
}

void YanhuaEffect::Awake() {
    for (engine::ParticleSystem* system : GetGameObject().GetComponentsInChildren<engine::ParticleSystem>())
        ps.emplace_back(system);
}

void YanhuaEffect::Start() {
    // The orthographic size is half the height of the view, so minus one size is its bottom edge
    // when the camera is centred at y 0.
    if (const engine::Camera* camera = engine::Camera::Main())
        GetTransform().SetPosition({0, -camera->OrthographicSize(), 0});
    for (const auto& system : ps) {
        if (!system) continue;
        system->SetSortingLayerName(SortingLayer);
        system->SetScalingMode(engine::ParticleScalingMode::Local);
        system->GetTransform().SetLocalScale({psScaleFloat, psScaleFloat, psScaleFloat});
    }
}

void YanhuaEffect::PlayEffect() {
    if (isPlaying) return;
    for (const auto& system : ps) {
        if (system) system->Play();
    }
    isPlaying = true;
}

void YanhuaEffect::StopEffect() {
    if (!isPlaying) return;
    for (const auto& system : ps) {
        if (system) system->Stop();
    }
    isPlaying = false;
}
