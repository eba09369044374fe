/*
 * Gives pages helpers that tolerate unbound parts, so callers need no null tests of their own.
 */
#include "ui/boosts/PageControls.h"

#include "core/GeneralUtils.h"
#include "core/LanguageManager.h"
#include "core/SoundController.h"

#include <utility>

namespace PageControls {

void OnClick(const engine::Ref<engine::Button>& button, std::function<void()> handler) {
    if (button) button->AddListener(std::move(handler));
}

void PlayClick() {
    // Silent when there is no SoundController.
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(EnSound::click_btn);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

std::string FillIn(std::string_view line, std::string_view value) {
    // Translates first, since the place to fill is in the translation: "{0} coins" with "5" gives
    // "5 coins".
    return GeneralUtils::FillPlaces(LanguageManager::GetLanguageString(line), {std::string(value)});
}

} // namespace PageControls
