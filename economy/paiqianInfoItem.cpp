/*
 * Shows a line of text by typing it in, replacing whatever the item showed before.
 */
#include "economy/paiqianInfoItem.h"

#include "engine/components/TweenSystem.h"
#include "engine/res/ComponentFields.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"

void paiqianInfoItem::Describe(engine::ComponentFields<paiqianInfoItem>& fields) {
    fields.Bind("text_info", &paiqianInfoItem::text_info);
}

void paiqianInfoItem::SetData(const std::string& info) {
    if (!text_info) return;
    text_info->SetText("");
    text_info->SetRichText(true);
    const engine::TargetKey key = engine::TweenKey(*text_info);
    // Typing still under way is ended first, since both would write to the same text.
    engine::Tweens().KillTarget(key);
    // The callback holds this reference and checks it, as the text may be gone before typing ends.
    const engine::Ref<engine::Text> text = text_info;
    engine::Tweens().Typewriter(
        key,
        [text](const std::string& shown) {
            if (text) text->SetText(shown);
        },
        info, TypeSeconds);
}
