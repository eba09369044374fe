/*
 * Dresses an upgrade button for one of four looks. ChangeButtonState picks the face, then derives
 * panel, strip, icon and text colours from whether the look is blue. The helpers skip unbound
 * parts, so a button lacking some of them still works. Progress and caption are set separately and
 * do not depend on the look.
 */
#include "ui/widgets/FuncButton.h"

#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr engine::Color kAttributeYellow{1, 0.922f, 0.016f, 1};
constexpr engine::Color kAttributeBlack{0, 0, 0, 1};

// Comparing names first lets a caller repeat the same look without setting the sprite again.
void SetSpriteIfOther(const engine::Ref<engine::Image>& image, const std::string& name) {
    if (image && image->SpriteName() != name) image->SetSprite(name);
}

// Same idea for visibility: SetActive is called only when the state really changes.
void ShowIfOther(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

void Colour(const engine::Ref<engine::Text>& text, engine::Color colour) {
    if (text) text->SetColor(colour);
}

} // namespace

void FuncButton::Describe(engine::ComponentFields<FuncButton>& fields) {
    fields.Bind("text_needCoin", &FuncButton::text_needCoin)
        .Bind("text_level", &FuncButton::text_level)
        .Bind("text_attrib_type", &FuncButton::text_attrib_type)
        .Bind("text_attrib", &FuncButton::text_attrib)
        .Bind("img_progress", &FuncButton::img_progress)
        .Bind("img_btn_bg", &FuncButton::img_btn_bg)
        .Bind("img_bg", &FuncButton::img_bg)
        .Bind("text_func_name", &FuncButton::text_func_name)
        .Bind("panel_progress", &FuncButton::panel_progress)
        .Bind("img_btn_icon", &FuncButton::img_btn_icon)
        .Bind("btn", &FuncButton::btn);
}

void FuncButton::ChangeButtonState(emFuncButtonState look) {
    const char* face = nullptr;
    switch (look) {
    case emFuncButtonState::grey:
        face = button_grey_file_name;
        break;
    case emFuncButtonState::green:
        face = button_green_file_name;
        break;
    case emFuncButtonState::yellow:
        face = button_yellow_file_name;
        break;
    case emFuncButtonState::blue:
        face = button_blue_file_name;
        break;
    // A value outside the enum leaves the button and its stored state untouched, since state is
    // written only after the switch.
    default:
        return;
    }
    state = look;
    // Blue is the sole look that differs beyond its face; grey, green and yellow share all that
    // follows except the face name.
    const bool top = look == emFuncButtonState::blue;
    changeButtonBg(face);
    changeBg(top ? bg_blue_file_name : bg_grey_file_name);
    ShowIfOther(panel_progress, !top);
    ShowIfOther(img_btn_icon, !top);
    Colour(text_attrib_type, top ? kAttributeBlack : kAttributeYellow);
    Colour(text_attrib, top ? kAttributeBlack : kAttributeYellow);
}

void FuncButton::setProgress(float t) {
    // Half progress gives 184 * 0.5 = 92. The value is not limited here, so a caller must keep t
    // within 0..1 for the strip to stay inside its full width.
    if (img_progress) img_progress->SetSizeDelta({ProgressWidth * t, ProgressHeight});
}

void FuncButton::ChangeFuncName(const std::string& n) {
    if (text_func_name) text_func_name->SetText(n);
}

void FuncButton::changeButtonBg(const std::string& bgFile) {
    SetSpriteIfOther(img_btn_bg, bgFile);
}

void FuncButton::changeBg(const std::string& bgFile) {
    SetSpriteIfOther(img_bg, bgFile);
}
