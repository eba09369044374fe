/*
 * Turns a tap or an automatic pickup into one more star. Both paths share Collect, which raises
 * the count before announcing it, so that listeners can read the new value, then starts the flying
 * icon and stops the drop effect. The object goes back to its pool only after that, because the
 * icon takes it as its starting point.
 */
#include "ui/effects/StarClick.h"

#include "core/Announce.h"
#include "core/GameManager.h"
#include "core/GeneralUtils.h"
#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "core/SoundController.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "progression/GuideManager.h"
#include "services/AnalyticsManager.h"
#include "ui/effects/DropPropEffect.h"
#include "ui/effects/EffectManager.h"
#include "ui/pages/PageManager.h"

void StarClick::Describe(engine::ComponentFields<StarClick>& fields) {
    fields.Bind("click_trigger_img", &StarClick::click_trigger_img);
}

void StarClick::Awake() {
    if (click_trigger_img) click_trigger_img->AddListener([this] { OnClick(); });
}

void StarClick::OnClick() {
    const PageManager* pages = PageManager::Instance();
    if (pages && pages->IsHavePageActive()) return;
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(EnSound::star);
    engine::GameObject& object = GetGameObject();
    // A copy, so the function being run stays alive even if the callback replaces or clears
    // RecylseCallback; it also runs before the object returns to the pool.
    const auto callback = RecylseCallback;
    Collect();
    if (callback) callback(object);
    GeneralUtils::RecylseToPool(object, true);
    if (GlobalData::GuideStage() == DropPropEffect::TapDroppedStarStep) {
        if (GuideManager* guide = GuideManager::Instance()) guide->NextStep();
        AnalyticsManager::Track("Guide_06");
    }
}

void StarClick::AutoPickup() {
    Collect();
    GeneralUtils::RecylseToPool(GetGameObject(), true);
}

void StarClick::Collect() {
    if (GameSceneData* scene = GameManager::CurGameSceneData) scene->SetCurStarNum(scene->CurStarNum() + 1);
    Announce(ObserverConfig::star_change);
    if (EffectManager* effects = EffectManager::Instance())
        effects->PlaySingleFlyPath("icon_star", effects->starFlyTarget.Get(), &GetGameObject(), true);
    // The drop effect is optional: a star without one is collected just the same.
    if (auto* drop = GetComponent<DropPropEffect>()) drop->StopEffect();
}
