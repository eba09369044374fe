#pragma once
// What the boost and reward pages share: wiring a bound button to its handler, the click sound, and the "{0}"
// of a translated line filled in.
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

#include <functional>
#include <string>
#include <string_view>

namespace PageControls {

// Nothing when the template left the button out.
void OnClick(const engine::Ref<engine::Button>& button, std::function<void()> handler);
void PlayClick();
// Nothing when the template left the object out.
void Show(const engine::Ref<engine::GameObject>& object, bool shown);
// The translation of `line` with every "{0}" replaced by `value`; a translation without it is shown as it is.
std::string FillIn(std::string_view line, std::string_view value);

} // namespace PageControls
