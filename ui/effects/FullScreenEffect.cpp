/*
 * Runs a showcase over a dimmed screen: a picture or figure appears large, settles, then flies to
 * a target. CommonStart sets caption, dimming and light; the picture forms then fill slots and
 * send each through FlyPicture, while PlayEffect_2dActor borrows a live figure and Lifted records
 * what must be handed back. Both routes finish in End, which runs the completion and returns the
 * object to its pool. Because the object is reused, a start has to set again what an earlier run
 * left faded, shrunk or hidden.
 */
#include "ui/effects/FullScreenEffect.h"

#include "core/GeneralUtils.h"
#include "economy/FactoryStageObjFix.h"
#include "engine/components/ArmatureComponent.h"
#include "engine/components/BehaviorTreeComponent.h"
#include "engine/components/TransformTweens.h"
#include "engine/components/TweenSystem.h"
#include "engine/platform/Log.h"
#include "engine/render2d/Camera.h"
#include "engine/render2d/SortingGroup.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Property.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "floor/AutoUpdateSortingOrder.h"
#include "ui/UiTweens.h"
#include "ui/effects/EffectPlacement.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace {

constexpr float kLightScale = 2;
constexpr float kLightGrowSeconds = 0.7f;
constexpr float kShowScale = 6;
constexpr float kHeldScale = 2;
constexpr float kStepSeconds = 1;
constexpr float kHoldSeconds = 0.5f;
constexpr float kFadeSeconds = 0.3f;
// Equals both steps and the hold between them, 1 + 0.5 + 1, the moment the pictures arrive.
constexpr float kLightOffDelay = 2.5f;
constexpr float kRowStep = 120;
constexpr float kManyPicturesScale = 0.5f;
constexpr int kLiftedOrder = 100;
// Floor sprites count up from 50 and figure parts from 100 on the same layer, so up to 50 floor
// sprites stay beneath the figure.
constexpr int kLiftedFloorOrder = 50;
constexpr int kTitleOverFigureOrder = 1000;
constexpr int kRestoredFloorDisplayOrder = 10;
// Equals the first step and the hold, 1 + 0.5, the moment the figure starts towards its place.
constexpr float kDecorationReturnDelay = 1.5f;
constexpr engine::Color kDim{0, 0, 0, 0.7f};

// A missing group is skipped, and without an order only the layer changes.
void PutOn(engine::SortingGroup* group, const char* layer, std::optional<int> order = std::nullopt) {
    if (!group) return;
    group->SetSortingLayerName(layer);
    if (order) group->SetSortingOrder(*order);
}

// A group added here stays on the object after the showcase; Restore changes only its layer and
// order.
engine::SortingGroup& GroupOn(engine::GameObject& object) {
    if (auto* group = object.GetComponent<engine::SortingGroup>()) return *group;
    return object.AddComponent<engine::SortingGroup>();
}

// The figure's scale and place, tweened under the showcase's own key: the figure's own work stopping the tweens on
// it (a waiter sent back to serve walks off) cannot cut the showcase short and leave the figure half enlarged.
engine::Property<engine::Vector3> ScaleOf(const engine::Object& showcase,
                                          const engine::Ref<engine::Transform>& figure) {
    // With the figure gone the getter yields zeros and the setter does nothing, so the sequence
    // can still run on to its closing callback.
    return {engine::TweenKey(showcase), [figure] { return figure ? figure->LocalScale() : engine::Vector3{}; },
            [figure](const engine::Vector3& scale) {
                if (figure) figure->SetLocalScale(scale);
            }};
}

engine::Property<engine::Vector3> PlaceOf(const engine::Object& showcase,
                                          const engine::Ref<engine::Transform>& figure) {
    return {engine::TweenKey(showcase), [figure] { return figure ? figure->Position() : engine::Vector3{}; },
            [figure](const engine::Vector3& place) {
                if (figure) figure->SetPosition(place);
            }};
}

} // namespace

// What the figure showcase changed on its figure, to hand back at the end.
struct FullScreenEffect::Lifted {
    engine::Ref<engine::GameObject> actor;
    engine::Ref<engine::BehaviorTreeComponent> tree;
    // Set when the figure itself carries a sorter; floorDisplay is filled only when this is empty.
    engine::Ref<AutoUpdateSortingOrder> ownSorter;
    engine::Ref<engine::SortingGroup> floorDisplay;
    std::vector<engine::Ref<AutoUpdateSortingOrder>> sorters;
    // Each floor sprite with the order it had before the lift, which Restore has no other way to
    // know.
    std::vector<std::pair<engine::Ref<engine::SpriteRenderer>, int>> floorSprites;
    // Holds only groups that were enabled, so Restore does not switch on one that was already off.
    std::vector<engine::Ref<engine::SortingGroup>> silencedGroups;

    void Lift(engine::GameObject& figure);
    void Restore();

private:
    void SilenceEnclosingGroups(const engine::Transform& transform);
};

// A sorting group above the figure draws the figure at the group's place whatever the figure's own layer, so a
// chef or manager at its station would stay under the dimming. The groups are switched off for the showcase
// rather than the figure taken out of them: the station's work keeps its figure where it expects it.
void FullScreenEffect::Lifted::SilenceEnclosingGroups(const engine::Transform& transform) {
    for (const engine::Transform* at = transform.Parent(); at; at = at->Parent()) {
        auto* group = at->GetGameObject().GetComponent<engine::SortingGroup>();
        if (!group || !group->Enabled()) continue;
        group->SetEnabled(false);
        silencedGroups.emplace_back(group);
    }
}

void FullScreenEffect::Lifted::Lift(engine::GameObject& figure) {
    actor = &figure;
    if (auto* found = figure.GetComponent<engine::BehaviorTreeComponent>()) {
        tree = found;
        found->SetEnabled(false);
    }
    engine::Transform& transform = figure.GetTransform();
    // A movement still running on the transform would pull the figure away from the centre set
    // below.
    engine::Tweens().KillTarget(engine::TweenKey(transform));
    SilenceEnclosingGroups(transform);
    if (const engine::Camera* camera = engine::Camera::Main()) {
        const engine::Vector3 centre = camera->GetTransform().Position();
        // Only x and y come from the camera and z becomes 0. Without a camera the figure is shown
        // where it stands.
        transform.SetPosition({centre.x, centre.y, 0});
    }
    ownSorter = figure.GetComponent<AutoUpdateSortingOrder>();
    if (!ownSorter) {
        const auto displays = figure.GetComponentsInChildren<engine::ArmatureComponent>(true);
        // Only the first display is looked at, and it is lifted through a group only when it is
        // tagged as floor.
        if (!displays.empty() && displays.front()->GetGameObject().Tag() == FloorTag) {
            floorDisplay = &GroupOn(displays.front()->GetGameObject());
            PutOn(floorDisplay.Get(), LiftedLayer, kLiftedOrder);
        }
    }
    int k = 0;
    for (AutoUpdateSortingOrder* sorter : figure.GetComponentsInChildren<AutoUpdateSortingOrder>(true)) {
        sorter->SetEnabled(false);
        // Consecutive orders keep the parts apart in the order they are found: three sorters get
        // 100, 101 and 102.
        PutOn(sorter->sortingGroup.Get(), LiftedLayer, kLiftedOrder + k++);
        sorters.emplace_back(sorter);
    }
    int j = 0;
    for (engine::SpriteRenderer* sprite : figure.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        if (sprite->GetGameObject().Tag() != FloorTag) continue;
        // The order has to be read here, before it is overwritten below.
        floorSprites.emplace_back(sprite, sprite->SortingOrder());
        sprite->SetSortingLayerName(LiftedLayer);
        sprite->SetSortingOrder(kLiftedFloorOrder + j++);
    }
}

void FullScreenEffect::Lifted::Restore() {
    // These groups belong to the figure's parents, so they are switched on again even when the
    // figure itself is gone.
    for (const auto& group : silencedGroups)
        if (group) group->SetEnabled(true);
    if (!actor) return;
    if (!ownSorter) PutOn(floorDisplay.Get(), FloorLayer, kRestoredFloorDisplayOrder);
    for (const auto& sorter : sorters) {
        if (!sorter) continue;
        // No order is given, because the sorter is switched on and refreshed right after.
        PutOn(sorter->sortingGroup.Get(), FigureLayer);
        sorter->SetEnabled(true);
        sorter->Refresh();
    }
    for (const auto& [sprite, order] : floorSprites) {
        if (!sprite) continue;
        // The layer goes back to the fixed floor layer, while the order is the recorded one.
        sprite->SetSortingLayerName(FloorLayer);
        sprite->SetSortingOrder(order);
    }
    // Comes last, so the figure's behaviour resumes with its drawing already restored.
    if (tree) tree->SetEnabled(true);
}

void FullScreenEffect::Describe(engine::ComponentFields<FullScreenEffect>& fields) {
    fields.Bind("img_bg", &FullScreenEffect::img_bg)
        .Bind("img_light", &FullScreenEffect::img_light)
        .Bind("panel_pic", &FullScreenEffect::panel_pic)
        .Bind("pic_list", &FullScreenEffect::pic_list)
        .Bind("text_title", &FullScreenEffect::text_title);
}

void FullScreenEffect::CommonStart(const std::string& text, bool figureLifted) {
    if (text_title) {
        text_title->SetText(text);
        KeepTitleOverFigure(figureLifted);
    }
    // The closing fade leaves img_bg at alpha 0, so a reused showcase needs its dimming back.
    if (img_bg) img_bg->SetColor(kDim);
    if (img_light) {
        // The light grows from nothing on each run and is full after 0.7 s, within the first step
        // of 1 s.
        img_light->GetTransform().SetLocalScale({0, 0, 0});
        engine::DOScale(img_light->GetTransform(), kLightScale, kLightGrowSeconds).SetUpdate(true);
    }
}

// A tall lifted figure (the mascot at twice its size) would otherwise hide the caption: the caption then draws
// on the figure's layer, above it.
void FullScreenEffect::KeepTitleOverFigure(bool figureLifted) {
    // text_title must be set; CommonStart tests it before the call.
    engine::GameObject& title = text_title->GetGameObject();
    auto* canvas = title.GetComponent<engine::Canvas>();
    // A canvas added for a figure stays on the reused title, so a picture run must go on from here
    // to switch its override off. A title without a canvas needs nothing then.
    if (!canvas && !figureLifted) return;
    if (!canvas) canvas = &title.AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(figureLifted);
    canvas->SetSortingLayerName(LiftedLayer);
    canvas->SetSortingOrder(kTitleOverFigureOrder);
}

engine::Vector2 FullScreenEffect::TargetPoint(const engine::GameObject* target) const {
    return target ? effect_place::TargetOnLayer(GetGameObject(), *target) : engine::Vector2{};
}

void FullScreenEffect::End(const std::function<void()>& completeCallback) {
    // The completion runs while this object is still out of the pool, so an effect requested from
    // inside it cannot be handed this one.
    if (completeCallback) completeCallback();
    GeneralUtils::RecylseToPool(GetGameObject(), true);
}

// Slots and names are paired by index: with five slots and three names, slots 0 to 2 are filled
// and 3 and 4 switched off. Names past the last slot, or at an empty ref, are dropped, so the
// callers go by the size of shown and not by the number of names.
void FullScreenEffect::ShowSlots(const std::vector<std::string>& spriteNames, std::vector<engine::Image*>& shown) {
    for (std::size_t i = 0; i < pic_list.size(); ++i) {
        engine::Image* slot = pic_list[i].Get();
        if (!slot) continue;
        const bool show = i < spriteNames.size();
        slot->GetGameObject().SetActive(show);
        if (!show) continue;
        slot->SetSprite(spriteNames[i]);
        slot->SetColor({1, 1, 1, 1});
        slot->SetNativeSize();
        shown.push_back(slot);
    }
}

// Over the first second the picture fades in and shrinks from 6 to 2, it holds until 1.5 s, and it
// reaches target and endScale at 2.5 s. The dimming then fades until 2.8 s before landed runs;
// without img_bg landed runs at 2.5 s.
void FullScreenEffect::FlyPicture(engine::Image& picture, engine::Vector2 at, engine::Vector2 target, float endScale,
                                  std::function<void()> landed) {
    engine::RectTransform& rect = picture.Rect();
    engine::Transform& transform = picture.GetTransform();
    rect.SetAnchoredPosition(at);
    // Tweens left on a reused slot would fight the start values set below. The scale and the fade
    // run under different keys, so both are cleared.
    engine::Tweens().KillTarget(engine::TweenKey(transform));
    engine::Tweens().KillTarget(engine::TweenKey(picture));
    transform.SetLocalScale({kShowScale, kShowScale, 1});
    picture.SetColor({1, 1, 1, 0});
    auto sequence = engine::Tweens().CreateSequence();
    sequence.Append(DOFade(picture, 1, kStepSeconds))
        .Join(engine::DOScale(transform, kHeldScale, kStepSeconds))
        .AppendInterval(kHoldSeconds)
        .Append(engine::DOScale(transform, endScale, kStepSeconds))
        .Join(DOAnchorPos(rect, target, kStepSeconds));
    if (img_light) sequence.Join(engine::DOScale(img_light->GetTransform(), 0.0f, kStepSeconds));
    if (img_bg) sequence.Append(DOFade(*img_bg, 0, kFadeSeconds));
    sequence.AppendCallback(std::move(landed)).SetUpdate(true);
}

void FullScreenEffect::PlayEffect(const std::string& spriteName, const engine::GameObject* target,
                                  const std::string& text, std::function<void()> completeCallback) {
    if (panel_pic) panel_pic->SetActive(true);
    CommonStart(text, false);
    std::vector<engine::Image*> shown;
    ShowSlots({spriteName}, shown);
    // With no slot filled there is no sequence to call End later, so it is called here; otherwise
    // the object would stay out of its pool.
    if (shown.empty()) {
        End(completeCallback);
        return;
    }
    engine::Ref<FullScreenEffect> self(this);
    FlyPicture(*shown.front(), {0, 0}, TargetPoint(target), 1, [self, completeCallback = std::move(completeCallback)] {
        if (self) self->End(completeCallback);
    });
}

void FullScreenEffect::PlayEffect(const std::vector<std::string>& spriteNames, const engine::GameObject* target,
                                  const std::string& text, std::function<void()> completeCallback) {
    if (panel_pic) panel_pic->SetActive(true);
    CommonStart(text, false);
    const engine::Vector2 to = TargetPoint(target);
    std::vector<engine::Image*> shown;
    ShowSlots(spriteNames, shown);
    if (shown.empty()) {
        End(completeCallback);
        return;
    }
    const auto n = static_cast<int>(shown.size());
    // The closures share one counter and one completion: each landing adds 1, and the one that
    // reaches n ends the showcase.
    auto completed = std::make_shared<int>(0);
    engine::Ref<FullScreenEffect> self(this);
    auto callback = std::make_shared<std::function<void()>>(std::move(completeCallback));
    for (int i = 0; i < n; ++i) {
        // Centres the row on 0 with 120 between neighbours: three pictures stand at -120, 0 and
        // 120, two at -60 and 60.
        const engine::Vector2 at{static_cast<float>(n - 1) * -kRowStep / 2 + kRowStep * static_cast<float>(i), 0};
        FlyPicture(*shown[static_cast<std::size_t>(i)], at, to, kManyPicturesScale, [self, completed, n, callback] {
            if (++*completed == n && self) self->End(*callback);
        });
    }
    if (img_light)
        engine::DOScale(img_light->GetTransform(), 0.0f, kStepSeconds).SetDelay(kLightOffDelay).SetUpdate(true);
}

void FullScreenEffect::PlayEffect_2dActor(engine::GameObject& actor, engine::Vector2 targetPos, const std::string& text,
                                          std::function<void()> completeCallback) {
    CommonStart(text, true);
    if (panel_pic) panel_pic->SetActive(false);
    engine::Transform& figure = actor.GetTransform();
    const engine::Vector3 scale = figure.LocalScale();
    // The closing steps set scale 1 and not the scale read here, so a different starting scale is
    // reported but not kept.
    if (scale.x != 1 || scale.y != 1 || scale.z != 1)
        engine::Log::Warn("FullScreenEffect: {} is not at scale 1; it ends at scale 1", actor.Name());
    auto lifted = std::make_shared<Lifted>();
    // Must come before the sequence is built: it stops the figure's own tweens and puts it at the
    // centre, where its flight begins.
    lifted->Lift(actor);
    figure.SetLocalScale({kShowScale, kShowScale, 1});
    FactoryStageObjFix* decoration = actor.GetComponent<FactoryStageObjFix>();
    if (decoration) decoration->ToCenter();

    engine::Ref<FullScreenEffect> self(this);
    const engine::Ref<engine::Transform> held(&figure);
    // targetPos is used as a world position, unlike the layer point that the picture forms work
    // out from their target.
    const engine::Vector3 place{targetPos.x, targetPos.y, 0};
    engine::TweenManager& tweens = engine::Tweens();
    auto sequence = tweens.CreateSequence();
    // Keeps the beat of the pictures: from 6 to 2 in 1 s, held for 0.5 s, then to scale 1 and into
    // place by 2.5 s.
    sequence.Append(tweens.To(ScaleOf(*this, held), {kHeldScale, kHeldScale, kHeldScale}, kStepSeconds))
        .AppendInterval(kHoldSeconds)
        .Append(tweens.To(ScaleOf(*this, held), {1, 1, 1}, kStepSeconds))
        .Join(tweens.To(PlaceOf(*this, held), place, kStepSeconds));
    if (img_light) sequence.Join(engine::DOScale(img_light->GetTransform(), 0.0f, kStepSeconds));
    if (img_bg) sequence.Append(DOFade(*img_bg, 0, kFadeSeconds));
    // The closure shares ownership of the Lifted record, which keeps it alive after this method
    // returns.
    sequence
        .AppendCallback([self, held, place, lifted, completeCallback = std::move(completeCallback)] {
            if (held) {
                held->SetLocalScale({1, 1, 1});
                held->SetPosition(place);
            }
            // Restore comes before End, so the completion finds the figure back on its own layers,
            // and it runs whether or not the showcase still exists.
            lifted->Restore();
            if (self) self->End(completeCallback);
        })
        .SetUpdate(true);
    if (decoration) decoration->PlayEffect(kDecorationReturnDelay);
}
