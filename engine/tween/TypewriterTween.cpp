/*
 * Turns eased progress into a character count and passes that much of the text to the setter.
 */
#include "engine/tween/TypewriterTween.h"

#include <algorithm>

namespace engine {

TypewriterTween::TypewriterTween(std::function<void(const std::string&)> set, std::string_view text)
    : set(std::move(set)), text(text) {}

void TypewriterTween::Apply(float eased, int, bool) {
    const int total = text.CharacterCount();
    // Easing may overshoot: 1.1 of 10 characters gives 11, held to 10.
    const int count = std::clamp(static_cast<int>(eased * static_cast<float>(total)), 0, total);
    // The count starts at -1, so the first call reaches the setter even with zero characters.
    if (count == shown) return;
    shown = count;
    set(text.Shown(count));
}

} // namespace engine
