/*
 * Fills one chat line, leaving out whichever of the text and the box is not bound.
 */
#include "sidegames/zhiboItem.h"

#include "engine/res/ComponentFields.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

void zhiboItem::Describe(engine::ComponentFields<zhiboItem>& fields) {
    fields.Bind("text_info", &zhiboItem::text_info).Bind("img_box", &zhiboItem::img_box);
}

void zhiboItem::SetInfo(const std::string& text, bool isShowBox) {
    if (text_info) text_info->SetText(text);
    if (img_box) img_box->SetActive(isShowBox);
}

// A further reference to an object inside the line would need the same remapping.
void zhiboItem::OnCloned(const engine::CloneMap& map) {
    text_info = map.Remap(text_info);
    img_box = map.Remap(img_box);
}
