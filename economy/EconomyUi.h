#pragma once
// EconomyUi: the few interface calls the economy's buttons, cards and pages share.
// - Every call tolerates an absent part (an unbound field, no toast manager, no sound): it does nothing then.
// - Texts shown pass through the translation hook where the caller says so (Tr); sprites come from the atlas by name.
#include "core/BigNumber.h"
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Graphic;
class Image;
class Text;
} // namespace engine

namespace economy_ui {

inline constexpr engine::Color White{1, 1, 1, 1};
inline constexpr engine::Color Black{0, 0, 0, 1};
inline constexpr engine::Color Clear{1, 1, 1, 0};
inline constexpr engine::Color Green{0, 1, 0, 1};
inline constexpr engine::Color Red{1, 0, 0, 1};
// The names in the texts that say where a manager was sent: dark enough to read on the result page's light panels.
inline constexpr std::string_view DispatchNameColour = "#B74123";

std::string Tr(std::string_view text);
void Click();
void Toast(const std::string& text);
void Spend();

void SetText(const engine::Ref<engine::Text>& text, const std::string& value);
void SetColor(const engine::Ref<engine::Text>& text, engine::Color color);
void Show(const engine::Ref<engine::GameObject>& object, bool shown);
// Sets the sprite at its native size; the image's object is named after it when `nameObject`.
void SetSprite(const engine::Ref<engine::Image>& image, const std::string& sprite, bool nameObject = false);
// Photos and the card's pictures keep the size their template gives them: the pictures are drawn larger than
// their slots.
void SetPhoto(const engine::Ref<engine::Image>& image, const std::string& sprite, bool nameObject = false);
// The scene's coins per minute; zero without a factory manager.
BigNumber CoinSpeedNow();
// The factory's name from the factory table; empty without a row.
std::string FactoryName(int fid);

} // namespace economy_ui
