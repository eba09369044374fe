#pragma once
// TypewriterTween: text appearing one character at a time through a text setter.
// - Eased progress p shows floor(p * characters) characters; the whole text at the end.
// - Rich-text tags are never cut (see RichTextTokens); the setter is called only when the shown text changes.
#include "engine/tween/RichTextTokens.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <string>

namespace engine {

class TypewriterTween final : public Tween {
public:
    TypewriterTween(std::function<void(const std::string&)> set, std::string_view text);

protected:
    void Apply(float eased, int loopIndex, bool notify) override;

private:
    std::function<void(const std::string&)> set;
    RichTextTokens text;
    int shown = -1;
};

} // namespace engine
