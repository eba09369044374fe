/*
 * Builds a set of pooled icons under a holder of its own and animates them in one burst. Awake
 * creates the holder before the icons because CreateCurrencyObj does nothing without it;
 * ResetCurrencyObj later adjusts their number, and Play_UI sends the icons that are in
 * currencyObj. Each sequence closes with landings.Land, which runs the caller's callbacks and
 * leaves the icon hidden at the holder, ready for the next Play_UI.
 */
#include "ui/effects/FlyEffect.h"

#include "core/GeneralUtils.h"
#include "engine/components/TransformTweens.h"
#include "engine/components/TweenSystem.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiPool.h"
#include "ui/UiTweens.h"
#include "ui/effects/EffectPlacement.h"
#include "ui/effects/EffectRandom.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float kScatterSeconds = 0.5f;
constexpr float kGrowSeconds = 0.2f;
constexpr float kShortestFlight = 0.5f;
constexpr float kLongestFlight = 1.2f;

void Tilt(engine::Transform& icon) {
    icon.SetLocalRotationZ(effect_random::WholeDegrees(0, 360));
}

} // namespace

void FlyEffect::Describe(engine::ComponentFields<FlyEffect>& fields) {
    fields.Setting("iconTemplate", &FlyEffect::iconTemplate)
        .Setting("maxIcon", &FlyEffect::maxIcon)
        .Setting("minIcon", &FlyEffect::minIcon)
        .Setting("range", &FlyEffect::range);
}

void FlyEffect::Awake() {
    const int count = DrawCount();
    CreateParent();
    for (int i = 0; i < count; ++i)
        CreateCurrencyObj();
}

int FlyEffect::DrawCount() const {
    return engine::Random::Global().Range(minIcon, maxIcon);
}

void FlyEffect::CreateParent() {
    // A second call keeps the existing holder and with it the icons below it.
    if (parentOfCurrency) return;
    engine::GameObject& holder = GetWorld().CreateGameObject("parentOfCurrency", &GetTransform());
    holder.GetTransform().SetLocalPosition({0, 0, 0});
    holder.GetTransform().SetLocalScale({1, 1, 1});
    parentOfCurrency = &holder.GetTransform();
}

void FlyEffect::CreateCurrencyObj() {
    if (!parentOfCurrency) return;
    // The pool template is looked up on first use and kept for later icons.
    if (!icon.IsSet()) icon = ui_pool::PoolTemplateAt(iconTemplate);
    engine::GameObject* made = ui_pool::Take(icon, *parentOfCurrency);
    // When the pool yields nothing the list stays as it was, which is how ResetCurrencyObj notices
    // the failure.
    if (!made) return;
    made->SetActive(true);
    Tilt(made->GetTransform());
    currencyObj.emplace_back(&made->GetTransform());
}

void FlyEffect::ResetCurrencyObj() {
    // Dead refs go first, otherwise they would count towards the size compared with the new draw.
    std::erase_if(currencyObj, [](const engine::Ref<engine::Transform>& icon) { return !icon; });
    // A negative draw becomes 0 before the cast, which would otherwise turn it into a huge count.
    const std::size_t count = static_cast<std::size_t>(std::max(0, DrawCount()));
    while (currencyObj.size() < count) {
        const std::size_t before = currencyObj.size();
        CreateCurrencyObj();
        // No growth means no icon could be made; without this exit the loop would not end.
        if (currencyObj.size() == before) break;
    }
    // With 12 icons and a draw of 9, the three at the front go back to the pool.
    while (currencyObj.size() > count) {
        if (engine::Transform* surplus = currencyObj.front().Get())
            GeneralUtils::RecylseToPool(surplus->GetGameObject(), true);
        currencyObj.erase(currencyObj.begin());
    }
}

void FlyEffect::Play_UI(const engine::GameObject& target, bool, std::function<void()> callback,
                        std::function<void()> completeCallback) {
    // The loops below dereference each ref, and Begin takes the list's size as its count, so dead
    // icons are removed before both.
    std::erase_if(currencyObj, [](const engine::Ref<engine::Transform>& icon) { return !icon; });
    landings.Begin(currencyObj.size(), std::move(callback), std::move(completeCallback));
    if (currencyObj.empty()) return;
    const engine::Transform* layer = GetTransform().Parent();
    const auto* layerRect = layer ? engine::RectTransform::Of(layer->GetGameObject()) : nullptr;
    const auto point = layerRect ? effect_place::LayerPointOf(*layerRect, &target) : std::nullopt;
    const engine::Vector3 own = GetTransform().LocalPosition();
    // Icons move in the holder's space, whose origin is the burst itself, so the burst's place on
    // the layer is taken off: a target at (300, 400) and a burst at (100, 50) give (200, 350). An
    // unmapped target gives (0, 0), the burst's own point.
    const engine::Vector2 destination = point ? *point - engine::Vector2{own.x, own.y} : engine::Vector2{};

    std::vector<engine::Vector2> scatter;
    for (const auto& each : currencyObj) {
        scatter.push_back(effect_random::InsideUnitCircle() * range);
        engine::DOScale(*each, 1.0f, kGrowSeconds);
    }
    engine::Ref<FlyEffect> self(this);
    for (std::size_t i = 0; i < currencyObj.size(); ++i) {
        engine::Transform& each = *currencyObj[i];
        // Landing left the icon at scale 0; it is shown at full size again as the scatter starts.
        each.SetLocalScale({1, 1, 1});
        auto* rect = engine::RectTransform::Of(each.GetGameObject());
        if (!rect) continue;
        engine::Ref<engine::Transform> flying(&each);
        engine::Tweens()
            .CreateSequence()
            .Append(DOAnchorPos(*rect, scatter[i], kScatterSeconds).SetEase(engine::Ease::OutCirc))
            .Join(engine::DORotateZ(each, effect_random::WholeDegrees(180, 360), kScatterSeconds))
            .Append(DOAnchorPos(*rect, destination, effect_random::Between(kShortestFlight, kLongestFlight))
                        .SetEase(engine::Ease::InCirc))
            .AppendCallback([self, flying] {
                // The burst or the icon may be gone by the time the flight ends, so both refs are
                // tested here.
                if (self && flying) self->landings.Land(*flying);
            })
            .SetUpdate(true);
    }
}
