#pragma once
// Tweens on interface parts, made on the tween engine of the part's world.
// - Moves and sizes act on a RectTransform and are keyed by its object's Transform, so KillTarget on the
//   Transform (or the object's destruction) stops them together with the Transform's own tweens.
// - Fades and colours are keyed by the graphic or the group they change.
// - DOValue runs a number from one value to another through a setter, keyed by `key`.
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/Property.h"
#include "engine/tween/TweenHandle.h"

#include <functional>
#include <string_view>

namespace engine {
class CanvasGroup;
class Graphic;
class RectTransform;
class Component;
class Text;
class TweenManager;
} // namespace engine

engine::TweenHandle DOAnchorPos(engine::RectTransform& rect, engine::Vector2 end, float duration);
engine::TweenHandle DOAnchorPosX(engine::RectTransform& rect, float x, float duration);
engine::TweenHandle DOAnchorPosY(engine::RectTransform& rect, float y, float duration);
engine::TweenHandle DOJumpAnchorPos(engine::RectTransform& rect, engine::Vector2 end, float power, int count,
                                    float duration);
engine::TweenHandle DOSizeDelta(engine::RectTransform& rect, engine::Vector2 end, float duration);
engine::TweenHandle DOFade(engine::CanvasGroup& group, float end, float duration);
engine::TweenHandle DOFade(engine::Graphic& graphic, float end, float duration);
engine::TweenHandle DOColor(engine::Graphic& graphic, engine::Color end, float duration);
engine::TweenHandle DOValue(engine::TargetKey key, float from, float to, float duration,
                            std::function<void(float)> set);
// The tween engine of the part's world (the current world may be another one while a scene loads).
engine::TweenManager& TweensOf(const engine::Component& part);
// Types `shown` into the text from empty (colour tags never cut), keyed by the text.
engine::TweenHandle DOText(engine::Text& text, std::string_view shown, float duration);
