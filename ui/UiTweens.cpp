/*
 * Builds tweens for interface parts by wrapping a getter and a setter in a Property and handing it
 * to a tween manager. The property's key decides which tweens are killed together: the Transform
 * for moves and sizes, the part itself for fades, colours and typed text. Most functions find the
 * manager through the part's world; DOValue has no part and uses the global one. The lambdas run
 * long after the function that made them has returned, so what they capture must live as long as
 * the tween.
 */
#include "ui/UiTweens.h"

#include "engine/components/TweenSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Goes through the part's own object to its world, so the tween runs where the part lives.
engine::TweenManager& ManagerOf(const engine::Component& part) {
    return engine::TweenSystem::Of(part.GetGameObject().GetWorld()).Manager();
}

// The part outlives its tweens: its destruction kills them.
engine::Property<engine::Vector2> AnchoredPosition(engine::RectTransform& r) {
    return {engine::TweenKey(r.GetTransform()), [&r] { return r.AnchoredPosition(); },
            [&r](const engine::Vector2& v) { r.SetAnchoredPosition(v); }};
}

// Tweens one coordinate, chosen by a pointer to member. The setter rereads the position and
// replaces that coordinate alone, so X and Y tweens can run together: at (10, 20), writing 50 to x
// gives (50, 20).
engine::Property<float> AnchoredAxis(engine::RectTransform& r, float engine::Vector2::*axis) {
    return {engine::TweenKey(r.GetTransform()), [&r, axis] { return r.AnchoredPosition().*axis; },
            [&r, axis](const float& value) {
                engine::Vector2 position = r.AnchoredPosition();
                position.*axis = value;
                r.SetAnchoredPosition(position);
            }};
}

engine::Property<engine::Color> ColorOf(engine::Graphic& g) {
    return {engine::TweenKey(g), [&g] { return g.GetColor(); }, [&g](const engine::Color& c) { g.SetColor(c); }};
}

} // namespace

engine::TweenHandle DOAnchorPos(engine::RectTransform& rect, engine::Vector2 end, float duration) {
    return ManagerOf(rect).To(AnchoredPosition(rect), end, duration);
}

engine::TweenHandle DOAnchorPosX(engine::RectTransform& rect, float x, float duration) {
    return ManagerOf(rect).To(AnchoredAxis(rect, &engine::Vector2::x), x, duration);
}

engine::TweenHandle DOAnchorPosY(engine::RectTransform& rect, float y, float duration) {
    return ManagerOf(rect).To(AnchoredAxis(rect, &engine::Vector2::y), y, duration);
}

// Animates the whole position, so an axis tween running on the same rect would write the same
// coordinates.
engine::TweenHandle DOJumpAnchorPos(engine::RectTransform& rect, engine::Vector2 end, float power, int count,
                                    float duration) {
    return ManagerOf(rect).Jump(AnchoredPosition(rect), end, power, count, duration);
}

engine::TweenHandle DOSizeDelta(engine::RectTransform& rect, engine::Vector2 end, float duration) {
    // Captured by reference, so the lambdas act on the caller's rect and not on a copy.
    engine::RectTransform& r = rect;
    const engine::Property<engine::Vector2> size{engine::TweenKey(r.GetTransform()), [&r] { return r.SizeDelta(); },
                                                 [&r](const engine::Vector2& v) { r.SetSizeDelta(v); }};
    return ManagerOf(rect).To(size, end, duration);
}

// Keyed by the group and not by its Transform, so stopping a move by its key leaves the fade
// running.
engine::TweenHandle DOFade(engine::CanvasGroup& group, float end, float duration) {
    engine::CanvasGroup& g = group;
    const engine::Property<float> alpha{engine::TweenKey(g), [&g] { return g.Alpha(); },
                                        [&g](const float& value) { g.SetAlpha(value); }};
    return ManagerOf(group).To(alpha, end, duration);
}

// Shares its key with DOColor on the same graphic, so killing by that key stops both.
engine::TweenHandle DOFade(engine::Graphic& graphic, float end, float duration) {
    engine::Graphic& g = graphic;
    const engine::Property<float> alpha{engine::TweenKey(g), [&g] { return g.Alpha(); },
                                        [&g](const float& value) { g.SetAlpha(value); }};
    return ManagerOf(graphic).To(alpha, end, duration);
}

engine::TweenHandle DOColor(engine::Graphic& graphic, engine::Color end, float duration) {
    return ManagerOf(graphic).To(ColorOf(graphic), end, duration);
}

// The getter returns the fixed start value, as there is no object to read from; the current number
// reaches the caller only through the setter. The caller's key is the sole handle for killing it
// by target.
engine::TweenHandle DOValue(engine::TargetKey key, float from, float to, float duration,
                            std::function<void(float)> set) {
    const engine::Property<float> value{key, [from] { return from; },
                                        [set = std::move(set)](const float& x) { set(x); }};
    return engine::Tweens().To(value, to, duration);
}

engine::TweenManager& TweensOf(const engine::Component& part) {
    return ManagerOf(part);
}

// Holds the text through a Ref tested before each write, so a step that comes after the text is
// gone does nothing.
engine::TweenHandle DOText(engine::Text& text, std::string_view shown, float duration) {
    engine::Ref<engine::Text> target(&text);
    return ManagerOf(text).Typewriter(
        engine::TweenKey(text),
        [target](const std::string& part) {
            if (target) target->SetText(part);
        },
        shown, duration);
}
