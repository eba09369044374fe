// EffectManager's number rolls: texts that count from an old amount to a new one on unscaled time.
#include "core/BigNumber.h"
#include "engine/components/TweenSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "ui/UiTweens.h"
#include "ui/effects/EffectManager.h"

#include <cmath>
#include <cstdint>
#include <string>

// The tween runs a fraction from 0 to 1, and each tick works out the shown amount afresh from
// oldNum, so rounding errors do not pile up.
void EffectManager::NumberRollEffect(engine::Text& textUI, const std::string& tweenID, int oldNum, int newNum,
                                     float delay) {
    // Widened before the subtraction: from -2000000000 to 2000000000 the difference is 4000000000,
    // which would overflow a 32-bit int.
    const std::int64_t d = static_cast<std::int64_t>(newNum) - oldNum;
    engine::Ref<engine::Text> text(&textUI);
    DOValue(engine::TweenKey(textUI), 0, 1, RollSeconds,
            [text, d, oldNum](float x) {
                // Truncation goes towards zero, so the count does not run ahead: from 10 to 13, x
                // = 0.5 gives 1.5, cut to 1, and shows 11.
                const auto step = static_cast<std::int64_t>(std::trunc(x * static_cast<float>(d)));
                if (text) text->SetText(std::to_string(step + oldNum));
            })
        .SetId(tweenID)
        .SetDelay(delay)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .OnComplete([text, newNum] {
            // A float holds whole numbers exactly only up to 16777216, so the last text comes from
            // newNum itself.
            if (text) text->SetText(std::to_string(newNum));
        });
}

void EffectManager::NumberRollEffect_delay(engine::Text& textUI, const std::string& tweenID, const BigNumber& oldNum,
                                           const BigNumber& newNum, float delay) {
    BigNumberRoll(textUI, tweenID, oldNum, newNum, delay, RollSeconds);
}

void EffectManager::NumberRollEffect_duration(engine::Text& textUI, const std::string& tweenID, const BigNumber& oldNum,
                                              const BigNumber& newNum, float duration) {
    // Stops a roll still running under this id, so that the two do not write to the text in turn.
    engine::Tweens().KillById(tweenID);
    BigNumberRoll(textUI, tweenID, oldNum, newNum, 0, duration);
}

void EffectManager::BigNumberRoll(engine::Text& textUI, const std::string& tweenID, const BigNumber& oldNum,
                                  const BigNumber& newNum, float delay, float duration) {
    const bool down = oldNum > newNum;
    // The step is kept non-negative and the direction apart: from 500 to 200 it is 300, and at x =
    // 0.5 the text shows 500 - 150 = 350.
    const BigNumber step = down ? oldNum - newNum : newNum - oldNum;
    engine::Ref<engine::Text> text(&textUI);
    DOValue(engine::TweenKey(textUI), 0, 1, duration,
            [text, step, oldNum, down](float x) {
                const BigNumber part = step * static_cast<double>(x);
                if (text) text->SetText((down ? oldNum - part : oldNum + part).ToString());
            })
        .SetId(tweenID)
        .SetDelay(delay)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .OnComplete([text, newNum] {
            if (text) text->SetText(newNum.ToString());
        });
}
