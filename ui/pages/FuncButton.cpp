/*
 * Applies a look, a caption and a progress value to the bound parts of an upgrade button.
 * ChangeButtonState maps the look to a sprite through ButtonSprite, then switches the panel,
 * strip, icon and text colours on the single question of whether the look is blue. Unbound parts
 * are skipped, so a template may leave some out.
 */
#include "ui/pages/FuncButton.h"

#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

constexpr engine::Color kYellow{1, 0.92f, 0.016f, 1};
constexpr engine::Color kBlack{0, 0, 0, 1};

const char* ButtonSprite(emFuncButtonState state) {
    switch (state) {
    case emFuncButtonState::grey:
        return FuncButton::button_grey_file_name;
    case emFuncButtonState::green:
        return FuncButton::button_green_file_name;
    case emFuncButtonState::yellow:
        return FuncButton::button_yellow_file_name;
    case emFuncButtonState::blue:
        return FuncButton::button_blue_file_name;
    }
    // Reached only by a value outside the four enumerators, which then draws as grey.
    return FuncButton::button_grey_file_name;
}

} // namespace

void FuncButton::Describe(engine::ComponentFields<FuncButton>& fields) {
    fields.Bind("text_func_name", &FuncButton::text_func_name)
        .Bind("text_level", &FuncButton::text_level)
        .Bind("text_needCoin", &FuncButton::text_needCoin)
        .Bind("text_attrib_type", &FuncButton::text_attrib_type)
        .Bind("text_attrib", &FuncButton::text_attrib)
        .Bind("img_bg", &FuncButton::img_bg)
        .Bind("img_btn_bg", &FuncButton::img_btn_bg)
        .Bind("img_progress", &FuncButton::img_progress)
        .Bind("panel_progress", &FuncButton::panel_progress)
        .Bind("img_btn_icon", &FuncButton::img_btn_icon)
        .Bind("btn", &FuncButton::btn);
}

void FuncButton::ChangeFuncName(const std::string& n) {
    if (text_func_name) text_func_name->SetText(n);
}

void FuncButton::setProgress(float t) {
    // With t = 0.5 the strip is 92 wide; t = 1.3 is clamped to 1 and gives 184.
    if (img_progress) img_progress->SetSizeDelta({std::clamp(t, 0.0f, 1.0f) * ProgressWidth, ProgressHeight});
}

void FuncButton::ChangeButtonState(emFuncButtonState look) {
    state = look;
    const bool top = look == emFuncButtonState::blue;
    const std::string sprite = ButtonSprite(look);
    // The image object's name serves as the record of the sprite it shows. Code that renames the
    // object or swaps its sprite elsewhere must keep the two in step, or this test skips a needed
    // change.
    if (img_btn_bg && img_btn_bg->GetGameObject().Name() != sprite) {
        img_btn_bg->SetSprite(sprite);
        img_btn_bg->GetGameObject().SetName(sprite);
    }
    if (img_bg) img_bg->SetSprite(top ? bg_blue_file_name : bg_grey_file_name);
    if (panel_progress) panel_progress->SetActive(!top);
    if (img_btn_icon) img_btn_icon->SetActive(!top);
    for (const auto& text : {text_attrib_type, text_attrib}) {
        if (text) text->SetColor(top ? kBlack : kYellow);
    }
}
