/*
 * Flies one image to a target and reports the arrival. The play methods build a movement tween and
 * a shrink tween and hand both to Finish, which runs them together and then calls back. The canvas
 * forms move the anchored position to a point on the parent layer, while the world forms move the
 * transform to the target's screen point. FlyEffect_happy_downEffect goes straight to the shared
 * Jump step and leaves the picture alone.
 */
#include "ui/effects/FlyEffect_singleImage.h"

#include "engine/components/TransformTweens.h"
#include "engine/components/TweenSystem.h"
#include "engine/platform/Random.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiTweens.h"
#include "ui/effects/EffectPlacement.h"

#include <utility>
#include <vector>

namespace {

constexpr int kPathResolution = 10;

// An object with no screen point gives (0, 0); depth is passed through so the flight ends at the z
// the caller chose.
engine::Vector3 ScreenTargetOf(const engine::GameObject& target, float depth) {
    const auto point = effect_place::ScreenPointOf(target).value_or(engine::Vector2{});
    return {point.x, point.y, depth};
}

} // namespace

void FlyEffect_singleImage::Describe(engine::ComponentFields<FlyEffect_singleImage>& fields) {
    fields.Setting("timeToCollect", &FlyEffect_singleImage::timeToCollect);
}

void FlyEffect_singleImage::Awake() {
    img_fly = GetComponent<engine::Image>();
}

bool FlyEffect_singleImage::ShowSprite(const std::string& img) {
    // The object's name records which picture is showing, so a request for the same one skips the
    // sprite and size work.
    if (GetGameObject().Name() == img) return false;
    SetSprite(img);
    GetGameObject().SetName(img);
    return true;
}

void FlyEffect_singleImage::SetSprite(const std::string& img) {
    if (!img_fly) return;
    img_fly->SetSprite(img);
    img_fly->SetNativeSize();
}

// The two tweens run side by side and the callbacks wait for the longer one: with timeToCollect 2,
// a jump of 1 s is over while the shrink still runs, and the callbacks come at 2 s. The closure
// holds only the callbacks, not the component.
void FlyEffect_singleImage::Finish(engine::TweenHandle& move, engine::TweenHandle shrink,
                                   std::function<void()> callback, std::function<void()> completeCallback) {
    engine::Tweens()
        .CreateSequence()
        .Append(move)
        .Join(shrink.SetEase(engine::Ease::InCirc))
        .AppendCallback([callback = std::move(callback), completeCallback = std::move(completeCallback)] {
            if (callback) callback();
            if (completeCallback) completeCallback();
        })
        .SetUpdate(true);
}

void FlyEffect_singleImage::Play_ui(const std::string& img, const engine::GameObject& target, bool,
                                    std::function<void()> callback, std::function<void()> completeCallback) {
    ShowSprite(img);
    // A finished flight leaves the icon at scale 0, so full size is restored even when the picture
    // is unchanged.
    GetTransform().SetLocalScale({1, 1, 0});
    auto* rect = engine::RectTransform::Of(GetGameObject());
    if (!rect) return;
    auto move = DOAnchorPos(*rect, effect_place::TargetOnLayer(GetGameObject(), target), timeToCollect)
                    .SetEase(engine::Ease::OutCirc);
    Finish(move, engine::DOScale(GetTransform(), 0.0f, timeToCollect), std::move(callback),
           std::move(completeCallback));
}

void FlyEffect_singleImage::PlayPath_ui(const std::string& img, const engine::GameObject& target, bool,
                                        std::function<void()> callback, std::function<void()> completeCallback) {
    // The scale is reset only together with the picture; a repeat of the same picture starts from
    // the scale the icon has.
    if (ShowSprite(img)) GetTransform().SetLocalScale({1, 1, 0});
    Jump(target, engine::Ease::OutSine, std::move(callback), std::move(completeCallback));
}

void FlyEffect_singleImage::Jump(const engine::GameObject& target, engine::Ease ease, std::function<void()> callback,
                                 std::function<void()> completeCallback) {
    auto* rect = engine::RectTransform::Of(GetGameObject());
    if (!rect) return;
    auto jump = DOJumpAnchorPos(*rect, effect_place::TargetOnLayer(GetGameObject(), target), JumpPower, 1, JumpSeconds)
                    .SetEase(ease);
    // The shrink is timed by timeToCollect, not by JumpSeconds, so the two last equally long only
    // when timeToCollect is 1.
    Finish(jump, engine::DOScale(GetTransform(), 0.5f, timeToCollect), std::move(callback),
           std::move(completeCallback));
}

void FlyEffect_singleImage::Play(const std::string& img, const engine::GameObject& target, bool,
                                 std::function<void()> callback, std::function<void()> completeCallback) {
    SetSprite(img);
    engine::Transform& transform = GetTransform();
    transform.SetLocalScale({1, 1, 0});
    // The present z goes in as the depth, so only x and y change during the flight.
    auto move = engine::DOMove(transform, ScreenTargetOf(target, transform.Position().z), timeToCollect)
                    .SetEase(engine::Ease::InCirc);
    Finish(move, engine::DOScale(transform, 0.0f, timeToCollect), std::move(callback), std::move(completeCallback));
}

void FlyEffect_singleImage::PlayPath(const std::string& img, const engine::GameObject& target, bool,
                                     std::function<void()> callback, std::function<void()> completeCallback) {
    SetSprite(img);
    engine::Transform& transform = GetTransform();
    transform.SetLocalScale({1, 1, 0});
    const engine::Vector3 from = transform.Position();
    // The draw is 0 or 1, so the first point lies at x 0 or x 640 with an even chance.
    const float firstX = engine::Random::Global().Range(0, 2) == 0 ? 0.0f : 640.0f;
    // The middle point sits at half the height of the first, 568 of 1136, at the icon's starting
    // x; the last is the target at the icon's own depth.
    std::vector<engine::Vector3> curve{{firstX, 1136, 0}, {from.x, 568, 0}, ScreenTargetOf(target, from.z)};
    auto path =
        engine::DOPath(transform, std::move(curve), timeToCollect, engine::PathType::CubicBezier, kPathResolution)
            .SetEase(engine::Ease::Linear);
    Finish(path, engine::DOScale(transform, 0.0f, timeToCollect), std::move(callback), std::move(completeCallback));
}

// Hides the base's PlayPath_ui rather than overriding it: neither is virtual, and this one takes
// no sprite name.
void FlyEffect_happy_downEffect::PlayPath_ui(const engine::GameObject& target, bool, std::function<void()> callback,
                                             std::function<void()> completeCallback) {
    Jump(target, engine::Ease::Linear, std::move(callback), std::move(completeCallback));
}
