#pragma once
// EffectManager: the one entry point of the scene's transient effects.
// - Each request takes its effect from the shared pools (templates by path), parents it to a layer (the UI
//   layer, or the 2D layer for requests with is2D), places it and hands it to its component. Effects placed at
//   an origin start where the origin shows on the screen (an interface rect by its canvas, a world object
//   through the game camera); with no origin, at the pointer. Full-screen effects cover their layer.
// - Bursts, single icons, the contract stamp, ribbons and explosions go back to their pools when they end;
//   floating texts, showcases and spend bursts return themselves; the dropped star goes back through its owner.
// - An effect template missing, or without its component, is logged and the request ends (its object goes back
//   to its pool); an empty callback is skipped.
// - One arrival pulse for all targets: a new pulse stops the running one and puts its target back to scale 1.
// - Number rolls write a text on unscaled time: the integer roll and the delayed big-number roll run beside
//   earlier rolls of the same id; the duration roll stops them first, without their final text.
#include "core/BigNumber.h"
#include "core/SingletonMoonBehaviour.h"
#include "core/ZarnObjectPool.h"
#include "engine/math/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenHandle.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
template <class T> class ComponentFields;
class RectTransform;
class Text;
class Transform;
} // namespace engine
class FullScreenEffect;
class YanhuaEffect;

class EffectManager : public SingletonMoonBehaviour<EffectManager> {
public:
    static constexpr float RollSeconds = 0.8f;
    static constexpr float PulseScale = 3;
    static constexpr float PulseSeconds = 0.2f;

    engine::Ref<engine::RectTransform> panel_effect_ui;
    engine::Ref<engine::RectTransform> panel_effect_2d;
    engine::Ref<YanhuaEffect> yanhuaEffect;
    std::string coin_fly_template = "Prefab/UI/Effect/FlyCoin";
    std::string coin_spend_template = "Prefab/UI/Effect/SpendCoin";
    std::string diamond_fly_template = "Prefab/UI/Effect/FlyDiamond";
    std::string diamond_spend_template = "Prefab/UI/Effect/SpendDiamond";
    std::string Caidai_template = "Prefab/UI/Effect/Caidai";
    std::string fullScreenEffect_template = "Prefab/UI/Effect/FullScreenEffect";
    std::string assetsBeyondEffect_template = "Prefab/UI/Effect/AssetsBeyondEffect";
    std::string fullScreenCrizyEffect_template = "Prefab/UI/Effect/FullScreenCrizyEffect";
    std::string dropStar_template = "Prefab/UI/Effect/DropStar";
    std::string hetongEffect_template = "Prefab/UI/Effect/HetongEffect";
    std::string Fly_singleImage_template = "Prefab/UI/Effect/FlySingleImage";
    std::string Fly_happyDown_template = "Prefab/UI/Effect/FlyHappyDown";
    std::string PiaoZi_template = "Prefab/UI/Effect/PiaoZi";
    std::string bomb_template = "Prefab/UI/Effect/Bomb";
    engine::Ref<engine::GameObject> coinFlyTarget;
    engine::Ref<engine::GameObject> diamondFlyTarget;
    engine::Ref<engine::GameObject> starFlyTarget;
    engine::Ref<engine::GameObject> happyFlyTarget;
    engine::Ref<engine::GameObject> managerFlyTarget;
    engine::Ref<engine::GameObject> panel_xiala;
    engine::Ref<engine::GameObject> panel_crizy;
    engine::TweenHandle se;

    // --- flights to the counters and panels
    void PlayFlyCoin_UI(engine::GameObject* flyTarget, engine::GameObject* origin, bool is2D);
    void PlayFlyCoin_UI(int num, engine::GameObject* flyTarget, engine::GameObject* origin, bool is2D);
    void PlayFlyDiamond_UI(engine::GameObject* flyTarget, engine::GameObject* origin, bool is2D);
    void PlaySpendCoinEffec(engine::GameObject* origin, bool is2D = false);
    void PlaySpendDiamondEffec(engine::GameObject* origin, bool is2D = false);
    void PlaySingleFly(const std::string& img, engine::GameObject* flyTarget, engine::Vector2 pos, bool is2D);
    void PlaySingleFly(const std::string& img, engine::GameObject* flyTarget, engine::GameObject* origin, bool is2D);
    void PlaySingleFlyPath(const std::string& img, engine::GameObject* flyTarget, engine::GameObject* origin,
                           bool is2D);
    void PlayFlyHappyDownEffect(engine::GameObject* flyTarget, engine::GameObject* origin, bool is2D);

    // --- texts, stars and bursts
    // Null origin: at the pointer.
    void PlayPiaoZiEffect(const std::string& info, const engine::GameObject* origin, bool isShowCoinIcon, int fontSize);
    void PlayPiaoZiEffect_ui(const std::string& info, const engine::GameObject* origin, bool isShowCoinIcon,
                             int fontSize);
    engine::GameObject* PlayDropStar(const engine::GameObject& origin, engine::Transform& parent,
                                     std::function<void(engine::GameObject&)> recylseCallback);
    void PlayCaidai(const engine::GameObject& origin, std::function<void()> finishCallback);
    void PlayBombEffect(engine::RectTransform& parent, std::function<void()> completeCallback);
    void PlayScreenShake();
    void PlayHetongEffect(const std::string& myName, const std::string& rankName, const std::string& buildName,
                          std::function<void()> completeCallback);
    void PlayAssetsBeyondEffect(std::function<void()> callback);

    // --- showcases, the hot sale, hints and fireworks
    void PlayFullScreenEffect(const std::string& spriteName, engine::GameObject* target, const std::string& text,
                              std::function<void()> completeCallback);
    void PlayFullScreenEffect(std::vector<std::string> pics, engine::GameObject* target, const std::string& text,
                              std::function<void()> completeCallback);
    void PlayFullScreenEffect_2dActor(engine::GameObject& actor, engine::Vector2 targetPos, const std::string& text,
                                      std::function<void()> completeCallback);
    FullScreenEffect* buildFullScreenEffect();
    FullScreenEffect* buildFullScreenEffect_2d();
    void PlayFullScreenCrizyEffect(std::function<void()> callback);
    void PlayCrizyEffect();
    void StopCrizyEffect();
    void PlayXiala(const std::string& info);
    void PlayYanhuaEffect();
    void StopYanhuaEffect();

    // --- the arrival pulse and number rolls
    void PlayJumpEffec(engine::Transform& target);
    void NumberRollEffect(engine::Text& textUI, const std::string& tweenID, int oldNum, int newNum, float delay);
    void NumberRollEffect_delay(engine::Text& textUI, const std::string& tweenID, const BigNumber& oldNum,
                                const BigNumber& newNum, float delay);
    void NumberRollEffect_duration(engine::Text& textUI, const std::string& tweenID, const BigNumber& oldNum,
                                   const BigNumber& newNum, float duration);
    engine::Vector2 WorldToCanvasPos(const engine::RectTransform& canvas, engine::Vector2 world, bool is2d) const;

    static void Describe(engine::ComponentFields<EffectManager>& fields);

private:
    engine::RectTransform* Layer(bool is2D) const;
    const PoolTemplate& PoolFor(const std::string& path);
    // The effect from the pool of `path` under `layer`, or null (logged).
    engine::GameObject* Take(const std::string& path, engine::RectTransform* layer);
    engine::GameObject* TakeAt(const std::string& path, bool is2D, const engine::GameObject* origin);
    engine::GameObject* TakeCovering(const std::string& path, engine::RectTransform* layer);
    void PlayCurrency(const std::string& path, int num, engine::GameObject* flyTarget, engine::GameObject* origin,
                      bool is2D);
    void PlaySpend(const std::string& path, engine::GameObject* origin, bool is2D);
    // The single-icon hooks: the sound and the pulse, then the return to the pool.
    std::function<void()> Arrival(engine::GameObject* flyTarget);
    void PlayPiaoZi(const std::string& info, const engine::GameObject* origin, bool isShowCoinIcon, int fontSize,
                    bool ui);
    void BigNumberRoll(engine::Text& textUI, const std::string& tweenID, const BigNumber& oldNum,
                       const BigNumber& newNum, float delay, float duration);

    std::map<std::string, PoolTemplate, std::less<>> pools;
    engine::Ref<engine::Transform> pulsed;
};
