/*
 * Starts the scene's short-lived effects. Most requests follow one path: choose a layer, take an
 * object from the pool cached for its template path, place it, look up its component and start
 * that with callbacks. The callbacks hold Ref handles and test them before use, because they run
 * after the request has returned. Overlays, the swipe hint and the fireworks are bound scene
 * objects and are started in place instead. Requests share the pool cache and the one pulse
 * sequence with its target.
 */
#include "ui/effects/EffectManager.h"

#include "core/GeneralUtils.h"
#include "core/SoundController.h"
#include "engine/components/TransformTweens.h"
#include "engine/components/TweenSystem.h"
#include "engine/platform/Log.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiPool.h"
#include "ui/effects/BombEffect.h"
#include "ui/effects/DropPropEffect.h"
#include "ui/effects/EffectParts.h"
#include "ui/effects/EffectPlacement.h"
#include "ui/effects/FlyEffect.h"
#include "ui/effects/FlyEffectEx.h"
#include "ui/effects/FlyEffect_singleImage.h"
#include "ui/effects/FullScreenEffect.h"
#include "ui/effects/PiaoZi.h"
#include "ui/effects/ScreenShake.h"
#include "ui/effects/StarClick.h"
#include "ui/effects/YanhuaEffect.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float kScreenWidth = engine::Canvas::kDesignScreen.x;

// With no SoundController the request goes on silently.
void PlaySound(EnSound sound) {
    if (SoundController* controller = SoundController::Instance()) controller->PlaySound(sound);
}

// An empty Ref is passed over, so end callbacks can call this without a check of their own.
void Recycle(const engine::Ref<engine::GameObject>& effect) {
    if (effect) GeneralUtils::RecylseToPool(*effect, true);
}

// The component a taken effect must carry; without it the effect goes back to its pool (logged).
template <class T> T* Carrying(engine::GameObject& taken, const std::string& path, const char* what) {
    // On null the object is already back in its pool, so callers just return and must not touch
    // `taken` again.
    if (T* component = taken.GetComponent<T>()) return component;
    engine::Log::Error("EffectManager: {} has no {}; not played", path, what);
    GeneralUtils::RecylseToPool(taken, true);
    return nullptr;
}

// For objects bound in the scene, not pooled ones: an unbound reference and a missing component
// both give null and a warning, and nothing is recycled.
template <class T> T* ComponentOn(const engine::Ref<engine::GameObject>& object, const char* what) {
    T* component = object ? object->GetComponent<T>() : nullptr;
    if (!component) engine::Log::Warn("EffectManager: the scene has no {}", what);
    return component;
}

} // namespace

// Scene references go through Bind and template paths through Setting. The strings are independent
// of the C++ names, so renaming a member does not rename its key.
void EffectManager::Describe(engine::ComponentFields<EffectManager>& fields) {
    fields.Bind("panel_effect_ui", &EffectManager::panel_effect_ui)
        .Bind("panel_effect_2d", &EffectManager::panel_effect_2d)
        .Bind("yanhuaEffect", &EffectManager::yanhuaEffect)
        .Setting("coin_fly_template", &EffectManager::coin_fly_template)
        .Setting("coin_spend_template", &EffectManager::coin_spend_template)
        .Setting("diamond_fly_template", &EffectManager::diamond_fly_template)
        .Setting("diamond_spend_template", &EffectManager::diamond_spend_template)
        .Setting("Caidai_template", &EffectManager::Caidai_template)
        .Setting("fullScreenEffect_template", &EffectManager::fullScreenEffect_template)
        .Setting("assetsBeyondEffect_template", &EffectManager::assetsBeyondEffect_template)
        .Setting("fullScreenCrizyEffect_template", &EffectManager::fullScreenCrizyEffect_template)
        .Setting("dropStar_template", &EffectManager::dropStar_template)
        .Setting("hetongEffect_template", &EffectManager::hetongEffect_template)
        .Setting("Fly_singleImage_template", &EffectManager::Fly_singleImage_template)
        .Setting("Fly_happyDown_template", &EffectManager::Fly_happyDown_template)
        .Setting("PiaoZi_template", &EffectManager::PiaoZi_template)
        .Setting("bomb_template", &EffectManager::bomb_template)
        .Bind("coinFlyTarget", &EffectManager::coinFlyTarget)
        .Bind("diamondFlyTarget", &EffectManager::diamondFlyTarget)
        .Bind("starFlyTarget", &EffectManager::starFlyTarget)
        .Bind("happyFlyTarget", &EffectManager::happyFlyTarget)
        .Bind("managerFlyTarget", &EffectManager::managerFlyTarget)
        .Bind("panel_xiala", &EffectManager::panel_xiala)
        .Bind("panel_crizy", &EffectManager::panel_crizy);
}

// ---- taking effects

engine::RectTransform* EffectManager::Layer(bool is2D) const {
    // Can be null when the scene binds no such layer; Take checks for that, so callers pass the
    // result on unchecked.
    return is2D ? panel_effect_2d.Get() : panel_effect_ui.Get();
}

// Null has two causes: no layer, which is logged here, or nothing obtained from the pool. Callers
// treat both alike and end the request.
engine::GameObject* EffectManager::Take(const std::string& path, engine::RectTransform* layer) {
    if (!layer) {
        engine::Log::Warn("EffectManager: no layer for {}; not played", path);
        return nullptr;
    }
    return ui_pool::Take(PoolFor(path), layer->GetTransform());
}

// Creates the template for a path on its first request and reuses it afterwards. Elements of a
// std::map do not move on insertion, so the returned reference stays valid while further paths are
// added.
const PoolTemplate& EffectManager::PoolFor(const std::string& path) {
    auto found = pools.find(path);
    if (found == pools.end()) found = pools.emplace(path, ui_pool::PoolTemplateAt(path)).first;
    return found->second;
}

engine::GameObject* EffectManager::TakeAt(const std::string& path, bool is2D, const engine::GameObject* origin) {
    engine::RectTransform* layer = Layer(is2D);
    engine::GameObject* taken = Take(path, layer);
    if (!taken) return nullptr;
    // A taken object proves that the layer is not null, so it can be dereferenced here. If the
    // origin yields no point on the layer, the effect is still returned, only without being
    // placed.
    if (const auto point = effect_place::LayerPointOf(*layer, origin)) effect_place::PlaceAt(*taken, *point);
    return taken;
}

engine::GameObject* EffectManager::TakeCovering(const std::string& path, engine::RectTransform* layer) {
    engine::GameObject* taken = Take(path, layer);
    if (!taken) return nullptr;
    // An object without a RectTransform is handed back unstretched; that does not count as a
    // failure.
    if (auto* rect = engine::RectTransform::Of(*taken)) rect->Stretch();
    return taken;
}

// ---- flights

void EffectManager::PlayFlyCoin_UI(engine::GameObject* flyTarget, engine::GameObject* origin, bool is2D) {
    // A negative number tells PlayCurrency to keep the icon range the burst already has.
    PlayCurrency(coin_fly_template, -1, flyTarget, origin, is2D);
    PlaySound(EnSound::money_get);
}

void EffectManager::PlayFlyCoin_UI(int num, engine::GameObject* flyTarget, engine::GameObject* origin, bool is2D) {
    PlayCurrency(coin_fly_template, num, flyTarget, origin, is2D);
    PlaySound(EnSound::money_get);
}

void EffectManager::PlayFlyDiamond_UI(engine::GameObject* flyTarget, engine::GameObject* origin, bool is2D) {
    PlayCurrency(diamond_fly_template, -1, flyTarget, origin, is2D);
    PlaySound(EnSound::diamond_get);
}

// Shared by the coin and diamond flights. The target is checked before anything is taken, so that
// early return leaves no object to give back to a pool.
void EffectManager::PlayCurrency(const std::string& path, int num, engine::GameObject* flyTarget,
                                 engine::GameObject* origin, bool is2D) {
    if (!flyTarget) {
        engine::Log::Warn("EffectManager: {} has no target; not played", path);
        return;
    }
    engine::GameObject* taken = TakeAt(path, is2D, origin);
    FlyEffect* burst = taken ? Carrying<FlyEffect>(*taken, path, "FlyEffect") : nullptr;
    if (!burst) return;
    // From zero up, num sets the icon range: 5 gives minIcon 5 and maxIcon 7. ResetCurrencyObj
    // comes after both assignments so that it sees the new range.
    if (num >= 0) {
        burst->minIcon = num;
        burst->maxIcon = num + 2;
        burst->ResetCurrencyObj();
    }
    // Both callbacks run later than this call, so they capture Refs in place of the raw pointers.
    // The first pulses the target if it and the manager still exist; the second returns the burst
    // to its pool.
    engine::Ref<EffectManager> self(this);
    engine::Ref<engine::GameObject> target(flyTarget), effect(taken);
    burst->Play_UI(
        *flyTarget, is2D,
        [self, target] {
            if (self && target) self->PlayJumpEffec(target->GetTransform());
        },
        [effect] { Recycle(effect); });
}

void EffectManager::PlaySpendCoinEffec(engine::GameObject* origin, bool is2D) {
    PlaySpend(coin_spend_template, origin, is2D);
    PlaySound(EnSound::money);
}

void EffectManager::PlaySpendDiamondEffec(engine::GameObject* origin, bool is2D) {
    PlaySpend(diamond_spend_template, origin, is2D);
    PlaySound(EnSound::diamond);
}

// Taking and placing is all that happens here: no component is started and no end callback is set,
// since the spend burst returns itself to its pool.
void EffectManager::PlaySpend(const std::string& path, engine::GameObject* origin, bool is2D) {
    TakeAt(path, is2D, origin);
}

// Builds the landing callback shared by the single-icon flights. The sound plays in any case, the
// pulse only while both the manager and the target still exist. A fresh callback is built for each
// flight because it holds that flight's target.
std::function<void()> EffectManager::Arrival(engine::GameObject* flyTarget) {
    engine::Ref<EffectManager> self(this);
    engine::Ref<engine::GameObject> target(flyTarget);
    return [self, target] {
        PlaySound(EnSound::prop_fly);
        if (self && target) self->PlayJumpEffec(target->GetTransform());
    };
}

// The start is an anchored position on the layer, so no origin is projected and Take is used
// directly. The icon begins at a random angle.
void EffectManager::PlaySingleFly(const std::string& img, engine::GameObject* flyTarget, engine::Vector2 pos,
                                  bool is2D) {
    if (!flyTarget) return;
    engine::GameObject* taken = Take(Fly_singleImage_template, Layer(is2D));
    auto* icon =
        taken ? Carrying<FlyEffect_singleImage>(*taken, Fly_singleImage_template, "FlyEffect_singleImage") : nullptr;
    if (!icon) return;
    taken->GetTransform().SetLocalRotationZ(static_cast<float>(engine::Random::Global().Range(0, 360)));
    if (auto* rect = engine::RectTransform::Of(*taken)) rect->SetAnchoredPosition(pos);
    engine::Ref<engine::GameObject> effect(taken);
    icon->Play_ui(img, *flyTarget, is2D, Arrival(flyTarget), [effect] { Recycle(effect); });
}

// Starts at the origin, or at the pointer when origin is null; in that case the icon also keeps
// the rotation it came with.
void EffectManager::PlaySingleFly(const std::string& img, engine::GameObject* flyTarget, engine::GameObject* origin,
                                  bool is2D) {
    if (!flyTarget) return;
    engine::GameObject* taken = TakeAt(Fly_singleImage_template, is2D, origin);
    auto* icon =
        taken ? Carrying<FlyEffect_singleImage>(*taken, Fly_singleImage_template, "FlyEffect_singleImage") : nullptr;
    if (!icon) return;
    // Reads and writes RotationZ, not the local rotation, because the origin and the layer may
    // hang under differently turned parents.
    if (origin) taken->GetTransform().SetRotationZ(origin->GetTransform().RotationZ());
    engine::Ref<engine::GameObject> effect(taken);
    icon->Play_ui(img, *flyTarget, is2D, Arrival(flyTarget), [effect] { Recycle(effect); });
}

// Differs from the origin form of PlaySingleFly in two ways: the origin's rotation is not copied,
// and the icon is started through PlayPath_ui.
void EffectManager::PlaySingleFlyPath(const std::string& img, engine::GameObject* flyTarget, engine::GameObject* origin,
                                      bool is2D) {
    if (!flyTarget) return;
    engine::GameObject* taken = TakeAt(Fly_singleImage_template, is2D, origin);
    auto* icon =
        taken ? Carrying<FlyEffect_singleImage>(*taken, Fly_singleImage_template, "FlyEffect_singleImage") : nullptr;
    if (!icon) return;
    engine::Ref<engine::GameObject> effect(taken);
    icon->PlayPath_ui(img, *flyTarget, is2D, Arrival(flyTarget), [effect] { Recycle(effect); });
}

// Uses its own template and component and passes no image name; landing and return work as for the
// single icons.
void EffectManager::PlayFlyHappyDownEffect(engine::GameObject* flyTarget, engine::GameObject* origin, bool is2D) {
    if (!flyTarget) return;
    engine::GameObject* taken = TakeAt(Fly_happyDown_template, is2D, origin);
    auto* icon =
        taken ? Carrying<FlyEffect_happy_downEffect>(*taken, Fly_happyDown_template, "FlyEffect_happy_downEffect")
              : nullptr;
    if (!icon) return;
    engine::Ref<engine::GameObject> effect(taken);
    icon->PlayPath_ui(*flyTarget, is2D, Arrival(flyTarget), [effect] { Recycle(effect); });
}

// ---- texts, stars and bursts

void EffectManager::PlayPiaoZiEffect(const std::string& info, const engine::GameObject* origin, bool isShowCoinIcon,
                                     int fontSize) {
    PlayPiaoZi(info, origin, isShowCoinIcon, fontSize, false);
}

void EffectManager::PlayPiaoZiEffect_ui(const std::string& info, const engine::GameObject* origin, bool isShowCoinIcon,
                                        int fontSize) {
    PlayPiaoZi(info, origin, isShowCoinIcon, fontSize, true);
}

// Both text requests end here, and both use the 2D layer whatever `ui` says. The flag decides just
// two things: whether the text is raised above its origin, and which of the two play methods of
// PiaoZi is started.
void EffectManager::PlayPiaoZi(const std::string& info, const engine::GameObject* origin, bool isShowCoinIcon,
                               int fontSize, bool ui) {
    engine::RectTransform* layer = Layer(true);
    engine::GameObject* taken = Take(PiaoZi_template, layer);
    PiaoZi* text = taken ? Carrying<PiaoZi>(*taken, PiaoZi_template, "PiaoZi") : nullptr;
    if (!text) return;
    // Over a world figure the text stands one world unit higher.
    auto screen = origin ? effect_place::ScreenPointOf(*origin, ui ? 0.0f : 1.0f)
                         : std::optional<engine::Vector2>(effect_place::PointerScreenPoint());
    // Without a screen point the text is still played, only not placed.
    if (screen) {
        // A number over a guest at the screen's side stands in as far as it must to show whole.
        const float half = std::min(text->HalfWidth(info, isShowCoinIcon, fontSize), kScreenWidth / 2);
        // Capping half at half the screen keeps the lower bound from passing the upper one, which
        // std::clamp requires. A text with a half-width of 100 over a guest at x 20 moves to 100;
        // a text wider than the screen ends up centred.
        screen->x = std::clamp(screen->x, half, kScreenWidth - half);
        if (const auto point = effect_place::LayerPoint(*layer, *screen)) effect_place::PlaceAt(*taken, *point);
    }
    if (ui)
        text->PlayPiaoZi_ui(info, isShowCoinIcon, fontSize);
    else
        text->PlayPiaoZi(info, isShowCoinIcon, fontSize);
}

// The star hangs under the caller's transform, not an effect layer, and takes the origin's world
// position directly with no trip through screen coordinates. The caller gets the running star, or
// null if none could be taken or it lacks a component.
engine::GameObject* EffectManager::PlayDropStar(const engine::GameObject& origin, engine::Transform& parent,
                                                std::function<void(engine::GameObject&)> recylseCallback) {
    engine::GameObject* star = ui_pool::Take(PoolFor(dropStar_template), parent);
    if (!star) return nullptr;
    star->GetTransform().SetPosition(origin.GetTransform().Position());
    auto* drop = star->GetComponent<DropPropEffect>();
    auto* click = star->GetComponent<StarClick>();
    // Both components are checked before either is given a callback, so a star that is sent back
    // has not been changed by this request beyond its parent and position.
    if (!drop || !click) {
        engine::Log::Error("EffectManager: {} lacks DropPropEffect or StarClick; not played", dropStar_template);
        GeneralUtils::RecylseToPool(*star, true);
        return nullptr;
    }
    // Copied into the first component and moved into the second; in the other order the copy would
    // be made from a moved-from function.
    drop->RecylseCallback = recylseCallback;
    click->RecylseCallback = std::move(recylseCallback);
    drop->PlayEffect();
    return star;
}

void EffectManager::PlayCaidai(const engine::GameObject& origin, std::function<void()> finishCallback) {
    engine::GameObject* taken = Take(Caidai_template, Layer(false));
    FlyEffectEx* ribbons = taken ? Carrying<FlyEffectEx>(*taken, Caidai_template, "FlyEffectEx") : nullptr;
    if (!ribbons) return;
    // Layer(false) cannot be null here, because Take has just succeeded with it.
    if (const auto point = effect_place::LayerPointOf(*Layer(false), &origin)) effect_place::PlaceAt(*taken, *point);
    engine::Ref<engine::GameObject> effect(taken);
    // The ribbons are back in their pool before finishCallback runs, so the callback must not
    // count on them still being shown.
    ribbons->Play(nullptr, [effect, finishCallback = std::move(finishCallback)] {
        Recycle(effect);
        if (finishCallback) finishCallback();
    });
}

// Parented to the caller's rect and not to a layer, so the explosion follows that rect.
void EffectManager::PlayBombEffect(engine::RectTransform& parent, std::function<void()> completeCallback) {
    engine::GameObject* taken = Take(bomb_template, &parent);
    BombEffect* bomb = taken ? Carrying<BombEffect>(*taken, bomb_template, "BombEffect") : nullptr;
    if (!bomb) return;
    // Position and scale are set on each use because a pooled object can still carry those of an
    // earlier one.
    if (auto* rect = engine::RectTransform::Of(*taken)) rect->SetAnchoredPosition({0, 0});
    taken->GetTransform().SetLocalScale({1, 1, 0});
    engine::Ref<engine::GameObject> effect(taken);
    // Here the caller's callback comes first and the return to the pool last, the reverse of
    // PlayCaidai.
    bomb->PlayEffect([effect, completeCallback = std::move(completeCallback)] {
        if (completeCallback) completeCallback();
        Recycle(effect);
    });
    // Reached only when the explosion could be taken. If its BombEffect has no animation bound,
    // completeCallback has already run by now.
    PlayScreenShake();
}

void EffectManager::PlayScreenShake() {
    // Raises a static flag and nothing else, so no reference to a shaking object is needed here.
    ScreenShake::isshakeCamera = true;
}

void EffectManager::PlayHetongEffect(const std::string& myName, const std::string& rankName,
                                     const std::string& buildName, std::function<void()> completeCallback) {
    engine::GameObject* taken = TakeCovering(hetongEffect_template, Layer(false));
    auto* stamp = taken ? Carrying<ContractStamp>(*taken, hetongEffect_template, "contract stamp") : nullptr;
    if (!stamp) return;
    engine::Ref<engine::GameObject> effect(taken);
    // As with the ribbons, the stamp is returned first and completeCallback runs afterwards.
    stamp->Play(myName, rankName, buildName, [effect, completeCallback = std::move(completeCallback)] {
        Recycle(effect);
        if (completeCallback) completeCallback();
    });
}

void EffectManager::PlayAssetsBeyondEffect(std::function<void()> callback) {
    engine::GameObject* taken = TakeCovering(assetsBeyondEffect_template, Layer(true));
    auto* overtaking =
        taken ? Carrying<AssetsOvertaking>(*taken, assetsBeyondEffect_template, "assets-overtaking animation")
              : nullptr;
    if (!overtaking) return;
    engine::Ref<engine::GameObject> effect(taken);
    // Set before InitData so that the completion is in place before the animation is prepared. The
    // callback runs while the object is still out of its pool.
    overtaking->SetCompleteCallback([effect, callback = std::move(callback)] {
        if (callback) callback();
        Recycle(effect);
    });
    overtaking->InitData();
}

// ---- showcases, the hot sale, hints and fireworks

FullScreenEffect* EffectManager::buildFullScreenEffect() {
    // Hands out a showcase that covers the UI layer but is not started; the caller must call one
    // of its play methods. Null when none could be taken or the component is missing.
    engine::GameObject* taken = TakeCovering(fullScreenEffect_template, Layer(false));
    return taken ? Carrying<FullScreenEffect>(*taken, fullScreenEffect_template, "FullScreenEffect") : nullptr;
}

// Same template, and so the same pool entry, as buildFullScreenEffect; only the covered layer
// differs.
FullScreenEffect* EffectManager::buildFullScreenEffect_2d() {
    engine::GameObject* taken = TakeCovering(fullScreenEffect_template, Layer(true));
    return taken ? Carrying<FullScreenEffect>(*taken, fullScreenEffect_template, "FullScreenEffect") : nullptr;
}

void EffectManager::PlayFullScreenEffect(const std::string& spriteName, engine::GameObject* target,
                                         const std::string& text, std::function<void()> completeCallback) {
    // No return to the pool is arranged, since the showcase returns itself. If none can be taken,
    // nothing plays and completeCallback does not run.
    if (FullScreenEffect* showcase = buildFullScreenEffect())
        showcase->PlayEffect(spriteName, target, text, std::move(completeCallback));
}

void EffectManager::PlayFullScreenEffect(std::vector<std::string> pics, engine::GameObject* target,
                                         const std::string& text, std::function<void()> completeCallback) {
    // The list arrives by value and is moved on, so a caller passing a temporary causes no copy of
    // the names.
    if (FullScreenEffect* showcase = buildFullScreenEffect())
        showcase->PlayEffect(std::move(pics), target, text, std::move(completeCallback));
}

void EffectManager::PlayFullScreenEffect_2dActor(engine::GameObject& actor, engine::Vector2 targetPos,
                                                 const std::string& text, std::function<void()> completeCallback) {
    // Goes through the 2D builder, so the actor's showcase covers the 2D layer, unlike the two
    // picture forms.
    if (FullScreenEffect* showcase = buildFullScreenEffect_2d())
        showcase->PlayEffect_2dActor(actor, targetPos, text, std::move(completeCallback));
}

// Chains two stages: the showcase plays first, and its completion runs the caller's callback and
// then turns on the hot-sale overlay. The overlay is skipped if the manager is gone by then, while
// the callback still runs.
void EffectManager::PlayFullScreenCrizyEffect(std::function<void()> callback) {
    engine::GameObject* taken = TakeCovering(fullScreenCrizyEffect_template, Layer(false));
    auto* showcase =
        taken ? Carrying<CrizyShowcase>(*taken, fullScreenCrizyEffect_template, "hot-sale showcase") : nullptr;
    if (!showcase) return;
    engine::Ref<EffectManager> self(this);
    showcase->PlayEffect([self, callback = std::move(callback)] {
        if (callback) callback();
        if (self) self->PlayCrizyEffect();
    });
}

void EffectManager::PlayCrizyEffect() {
    if (auto* panel = ComponentOn<CrizyPanel>(panel_crizy, "hot-sale overlay")) {
        // Activated before PlayEffect, while StopCrizyEffect deactivates after StopEffect, so both
        // component calls are made on an active object. ComponentOn has already shown that
        // panel_crizy is bound.
        panel_crizy->SetActive(true);
        panel->PlayEffect();
    }
}

void EffectManager::StopCrizyEffect() {
    if (auto* panel = ComponentOn<CrizyPanel>(panel_crizy, "hot-sale overlay")) {
        panel->StopEffect();
        panel_crizy->SetActive(false);
    }
}

void EffectManager::PlayXiala(const std::string& info) {
    if (auto* hint = ComponentOn<SwipeHint>(panel_xiala, "swipe-down hint")) {
        // Activated before Open, in the same order as the overlay. This class has no request that
        // closes the hint again.
        panel_xiala->SetActive(true);
        hint->Open(info);
    }
}

void EffectManager::PlayYanhuaEffect() {
    // Unlike the overlay and the hint, unbound fireworks are passed over without a warning.
    if (yanhuaEffect) yanhuaEffect->PlayEffect();
}

void EffectManager::StopYanhuaEffect() {
    if (yanhuaEffect) yanhuaEffect->StopEffect();
}

// ---- the arrival pulse

void EffectManager::PlayJumpEffec(engine::Transform& target) {
    // Killed before any scale is written, or the old sequence could go on scaling its target. It
    // may stop anywhere between scale 1 and 3, so the previous target is put back by hand.
    se.Kill();
    if (pulsed) pulsed->SetLocalScale({1, 1, 1});
    // Icons landing in quick succession usually share a target; starting from 1 keeps an
    // interrupted pulse from feeding its size into the next. The reset also fixes the resting
    // scale, so a target is expected to rest at 1.
    target.SetLocalScale({1, 1, 1});
    pulsed = &target;
    // Grows from 1 to 3 in 0.2 s and shrinks back in another 0.2 s, 0.4 s in all. The handle is
    // stored so that the next pulse can kill this one.
    se = engine::Tweens()
             .CreateSequence()
             .Append(engine::DOScale(target, PulseScale, PulseSeconds))
             .Append(engine::DOScale(target, 1.0f, PulseSeconds));
}

// The point is converted at z 0 and the unnamed flag has no effect. When the conversion gives no
// value, the caller receives a default-constructed vector, not an error.
engine::Vector2 EffectManager::WorldToCanvasPos(const engine::RectTransform& canvas, engine::Vector2 world,
                                                bool) const {
    return GeneralUtils::WorldToCanvasPos(canvas, {world.x, world.y, 0}).value_or(engine::Vector2{});
}
