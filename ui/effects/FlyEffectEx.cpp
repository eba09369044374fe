/*
 * Creates its ribbon pieces once in Awake and throws them on each Play. The pieces are plain
 * instances kept in currencyObj rather than pooled ones, so a new burst reuses the same objects: a
 * landing puts a piece back at the holder, shrunk to nothing, and Play restores its scale and
 * colour for the next throw. Motion is in world coordinates, unlike FlyEffect, which moves its
 * icons in the holder's space.
 */
#include "ui/effects/FlyEffectEx.h"

#include "core/GameContext.h"
#include "engine/components/TransformTweens.h"
#include "engine/components/TweenSystem.h"
#include "engine/platform/Random.h"
#include "engine/res/ComponentFields.h"
#include "engine/res/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "ui/UiTweens.h"
#include "ui/effects/EffectRandom.h"

#include <string>
#include <utility>

namespace {

constexpr float kScatterSeconds = 0.5f;
constexpr float kGrowSeconds = 0.2f;
constexpr float kGrownScale = 1.5f;
constexpr float kShortestFall = 0.5f;
constexpr float kLongestFall = 1.5f;
constexpr int kRibbonSprites = 10;

} // namespace

void FlyEffectEx::Describe(engine::ComponentFields<FlyEffectEx>& fields) {
    fields.Setting("iconTemplate", &FlyEffectEx::iconTemplate).Setting("range", &FlyEffectEx::range);
}

void FlyEffectEx::Awake() {
    _startPos = GetTransform().Position();
    engine::GameObject& holder = GetWorld().CreateGameObject("parentOfCurrency", &GetTransform());
    holder.GetTransform().SetPosition(_startPos);
    parentOfCurrency = &holder.GetTransform();
    engine::Templates* templates = GameContext::GetTemplates();
    const auto build = templates ? templates->Builder(iconTemplate) : std::nullopt;
    // Without a template the holder stands empty, and Play then completes at once because it
    // begins a flight of 0 pieces.
    if (!build) return;
    for (int i = 0; i < Pieces; ++i) {
        engine::GameObject& piece = GetWorld().Instantiate(*build, &holder.GetTransform());
        piece.SetActive(true);
        piece.GetTransform().SetLocalPosition({0, 0, 0});
        piece.GetTransform().SetLocalScale({1, 1, 1});
        piece.GetTransform().SetLocalRotationZ(effect_random::WholeDegrees(0, 360));
        if (auto* image = piece.GetComponent<engine::Image>()) {
            // The upper bound of the whole-number draw is exclusive, hence the + 1: Range(1, 11)
            // gives 1 to 10.
            image->SetSprite("caidai" + std::to_string(engine::Random::Global().Range(1, kRibbonSprites + 1)));
            // Sized after the sprite is set, since the native size is that picture's.
            image->SetNativeSize();
        }
        currencyObj.emplace_back(&piece.GetTransform());
    }
}

void FlyEffectEx::Play(std::function<void()> callback, std::function<void()> completeCallback) {
    // Dead pieces leave the list before its size becomes the count that completion waits for.
    std::erase_if(currencyObj, [](const engine::Ref<engine::Transform>& piece) { return !piece; });
    landings.Begin(currencyObj.size(), std::move(callback), std::move(completeCallback));
    engine::Ref<FlyEffectEx> self(this);
    for (const auto& each : currencyObj) {
        engine::Transform& piece = *each;
        const engine::Vector3 at = piece.Position();
        // range stretches the unit circle: with 300, a draw of (0.5, -0.2) shifts the piece by
        // (150, -60).
        const engine::Vector2 offset = effect_random::InsideUnitCircle() * range;
        engine::DOScale(piece, kGrownScale, kGrowSeconds);
        piece.SetLocalScale({1, 1, 1});
        auto* image = piece.GetGameObject().GetComponent<engine::Image>();
        // The previous fall faded the picture to alpha 0, so it is made opaque again.
        if (image) image->SetColor({1, 1, 1, 1});
        // One draw times the fall, the spin and the fade, so all three end together just before
        // the landing.
        const float fall = effect_random::Between(kShortestFall, kLongestFall);
        auto sequence = engine::Tweens().CreateSequence();
        sequence
            .Append(engine::DOMove(piece, {at.x + offset.x, at.y + offset.y, at.z}, kScatterSeconds)
                        .SetEase(engine::Ease::OutCirc))
            .Join(engine::DORotateZ(piece, effect_random::WholeDegrees(180, 360), kScatterSeconds))
            .Append(engine::DOMoveY(piece, 0, fall).SetEase(engine::Ease::InCirc))
            .Join(engine::DORotateZ(piece, effect_random::WholeDegrees(0, 360), fall));
        // A piece without an image still falls and lands, only without the fade.
        if (image) sequence.Join(DOFade(*image, 0, fall).SetEase(engine::Ease::InCirc));
        engine::Ref<engine::Transform> falling(&piece);
        sequence
            .AppendCallback([self, falling] {
                if (self && falling) self->landings.Land(*falling);
            })
            .SetUpdate(true);
    }
}
