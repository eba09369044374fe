/*
 * Draws a claim button from a table with one row per look. For turns the two flags into a look,
 * Show applies that row's sprite, size and label, and Shows compares the button's sprite name with
 * the row's, so the button itself holds the state.
 */
#include "progression/ClaimButton.h"

#include "core/GeneralUtils.h"
#include "core/LanguageManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

struct Look {
    const char* sprite;
    const char* label;
    engine::Vector2 size;
};

const Look& LookOf(ClaimLook look) {
    static const Look looks[] = {
        {ClaimButton::InProgressSprite, "进行中", {120, 54}},
        {ClaimButton::ClaimableSprite, "领取", {120, 54}},
        {ClaimButton::ClaimedSprite, "", {68, 58}},
    };
    // The enum value is the row index, so the rows must stay in the order of ClaimLook.
    return looks[static_cast<int>(look)];
}

} // namespace

void ClaimButton::Show(engine::Image* button, engine::Text* label, ClaimLook look) {
    const Look& shown = LookOf(look);
    // Stands before the early return, so the text is written even when the sprite already matches;
    // an empty label skips the translation.
    if (label) label->SetText(*shown.label ? LanguageManager::GetLanguageString(shown.label) : std::string());
    if (!button || button->SpriteName() == shown.sprite) return;
    button->SetSprite(shown.sprite);
    if (engine::RectTransform* rect = engine::RectTransform::Of(button->GetGameObject()))
        rect->SetSizeDelta(shown.size);
}

bool ClaimButton::Shows(const engine::Image* button, ClaimLook look) {
    return button && button->SpriteName() == LookOf(look).sprite;
}

ClaimLook ClaimButton::For(bool claimed, bool reached) {
    if (claimed) return ClaimLook::Claimed;
    return reached ? ClaimLook::Claimable : ClaimLook::InProgress;
}

std::string ClaimButton::Fill(std::string_view format, std::string_view value) {
    return GeneralUtils::FillPlaces(std::string(format), {std::string(value)});
}
