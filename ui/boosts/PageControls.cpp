#include "ui/boosts/PageControls.h"

#include "core/LanguageManager.h"
#include "core/SoundController.h"

#include <utility>

namespace PageControls {

void OnClick(const engine::Ref<engine::Button>& button, std::function<void()> handler) {
    if (button) button->AddListener(std::move(handler));
}

void PlayClick() {
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(EnSound::click_btn);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

std::string FillIn(std::string_view line, std::string_view value) {
    std::string text = LanguageManager::GetLanguageString(line);
    constexpr std::string_view slot = "{0}";
    for (std::size_t at = text.find(slot); at != std::string::npos; at = text.find(slot, at + value.size()))
        text.replace(at, slot.size(), value);
    return text;
}

} // namespace PageControls
