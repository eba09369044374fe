/*
 * Builds one endless sequence that rocks a rectangle through a table of angles, hops it through a
 * table of heights and then holds it still. Awake chooses the rectangle and records the height
 * that PlayEffect measures from, so it has to run first. The sequence carries the transform's
 * tween key, by which StopEffect finds and kills it.
 */
#include "ui/decorators/HuangDongTiaoEffect.h"

#include "engine/components/TweenSystem.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "ui/decorators/LoopingMotion.h"

namespace {

// One leg of the sway: the angle (in units of offset_angle) or the hop (in units of offset_y) to reach.
struct Leg {
    float to;
    float seconds;
};

// The middle legs cover twice the angle in twice the time, so the rocking keeps an even pace: with
// offset_angle 30, 30° in 0.1 s, then 60° in 0.2 s. The last leg returns to 0 so that the next
// loop starts without a jump.
constexpr Leg kRock[] = {{1, 0.1f}, {-1, 0.2f}, {1, 0.2f}, {-1, 0.2f}, {0, 0.1f}};
constexpr Leg kHop[] = {{1, 0.1f}, {0, 0.1f}, {1, 0.1f}, {0, 0.1f}};

} // namespace

void HuangDongTiaoEffect::Describe(engine::ComponentFields<HuangDongTiaoEffect>& fields) {
    fields.Bind("rt_target", &HuangDongTiaoEffect::rt_target)
        .Setting("offset_y", &HuangDongTiaoEffect::offset_y)
        .Setting("offset_angle", &HuangDongTiaoEffect::offset_angle)
        .Setting("duration", &HuangDongTiaoEffect::duration);
}

void HuangDongTiaoEffect::Awake() {
    if (!rt_target) rt_target = GetGameObject().GetComponent<engine::RectTransform>();
    // Recorded once, before any hop, since a later reading could catch the rectangle in mid-air
    // and raise the base.
    if (rt_target) old_y = rt_target->AnchoredPosition().y;
}

void HuangDongTiaoEffect::PlayEffect() {
    StopEffect();
    if (!rt_target) return;
    engine::Transform& t = rt_target->GetTransform();
    engine::RectTransform& rect = *rt_target;
    // StopEffect may have cut a sway short, so angle and height are put back before the new one
    // begins.
    t.SetLocalRotationZ(0);
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, old_y});

    // The rectangle outlives its tweens: they are keyed on its transform, which kills them when it goes.
    const engine::TargetKey key = engine::TweenKey(t);
    const engine::Property<float> angle{key, [&t] { return t.LocalRotationZ(); },
                                        [&t](const float& z) { t.SetLocalRotationZ(z); }};
    const engine::Property<float> height{key, [&rect] { return rect.AnchoredPosition().y; },
                                         [&rect](const float& y) {
                                             // x is read afresh on each step, so the hop does not
                                             // undo a horizontal move made meanwhile.
                                             rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
                                         }};
    engine::TweenManager& tweens = engine::TweenSystem::Of(GetWorld()).Manager();
    engine::SequenceHandle sway = tweens.CreateSequence();
    for (const Leg& leg : kRock)
        sway.Append(tweens.To(angle, leg.to * offset_angle, leg.seconds));
    // The heights are absolute: with old_y 100 and offset_y 20 the legs reach 120, 100, 120 and
    // 100, so repeated loops do not drift.
    for (const Leg& leg : kHop)
        sway.Append(tweens.To(height, old_y + leg.to * offset_y, leg.seconds));
    sway.AppendInterval(duration);
    sway.SetTarget(key);
    sway.SetLoops(-1).SetUpdate(true);
}

void HuangDongTiaoEffect::StopEffect() {
    if (rt_target) LoopingMotion::Stop(rt_target->GetTransform());
}
