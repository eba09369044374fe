#pragma once
// What the business-war pages share: texts and pictures set only where the template holds them, a picture at its
// native size fitted to its slot, and the war's toasts.
#include "engine/scene/Ref.h"
#include "ui/ImageFit.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace BattlePageParts {

void SetText(const engine::Ref<engine::Text>& text, std::string value);
// The sprite at its native size, kept inside the slot the template gave it; nothing for an empty name.
void SetPicture(const engine::Ref<engine::Image>& image, ImageFit& fit, const std::string& sprite);
void Toast(const std::string& text);

} // namespace BattlePageParts
