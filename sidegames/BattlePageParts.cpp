/*
 * Helpers that each check for their text, picture or toast manager first and do nothing without
 * it. The sprite is set before the fit, because the native size comes from the picture shown.
 */
#include "sidegames/BattlePageParts.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/pages/FlyMsgManager.h"

#include <utility>

namespace BattlePageParts {

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

void SetPicture(const engine::Ref<engine::Image>& image, ImageFit& fit, const std::string& sprite) {
    if (!image || sprite.empty()) return;
    image->SetSprite(sprite);
    fit.SetNativeSize(*image);
}

void Toast(const std::string& text) {
    if (FlyMsgManager* toasts = FlyMsgManager::Instance()) toasts->PlayFlyMsg(text, FlyMsgManager::Delay);
}

} // namespace BattlePageParts
