/*
 * Fills one list row from a title's record and switches its look between selected and unselected.
 * Describe ties the three widget references to their field names; the setters skip any that is
 * unset.
 */
#include "progression/TitleItem.h"

#include "core/BigNumber.h"
#include "engine/res/ComponentFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/TitleTable.h"

namespace {

constexpr engine::Color kBlack{0, 0, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};

} // namespace

void TitleItem::Describe(engine::ComponentFields<TitleItem>& fields) {
    fields.Bind("text_title", &TitleItem::text_title)
        .Bind("text_need", &TitleItem::text_need)
        .Bind("img_bg", &TitleItem::img_bg);
}

void TitleItem::SetData(const TitleInfo& info) {
    TitleID = info.id;
    if (text_title) text_title->SetText(info.name);
    if (text_need) text_need->SetText(BigNumber(info.exp).ToString());
}

void TitleItem::SetIsSelect(bool value) {
    isSelect = value;
    // The sprite is set only when it differs from the one shown; the text colours are written on
    // each call.
    if (img_bg && img_bg->SpriteName() != (value ? "panel_d_" : "panel_d"))
        img_bg->SetSprite(value ? "panel_d_" : "panel_d");
    // The array holds the addresses of the references, so the inner test checks the widget, not
    // the pointer.
    for (const auto* text : {&text_title, &text_need}) {
        if (*text) (*text)->SetColor(value ? kBlack : kWhite);
    }
}
