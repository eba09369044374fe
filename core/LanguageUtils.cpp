/*
 * Records a text component's laid-out text and font size in Awake; SwitchLanguage relies on both
 * when it applies the settings for a language that is not Chinese.
 */
#include "core/LanguageUtils.h"

void LanguageUtils::OnCloned(const engine::CloneMap& map) {
    text_language = map.Remap(text_language);
}

void LanguageUtils::SwitchLanguage(SystemLanguage language) {
    engine::Text* shown = text_language.Get();
    if (!shown || IsChineseLanguage(language)) return;
    shown->SetFontSize(FontSize_en);
    if (isUse) shown->SetText(text);
}

void LanguageUtils::Describe(engine::ComponentFields<LanguageUtils>& fields) {
    fields.Setting("isUse", &LanguageUtils::isUse)
        .Bind("text_language", &LanguageUtils::text_language)
        .Setting("FontSize_en", &LanguageUtils::FontSize_en);
}

void LanguageUtils::Awake() {
    if (!text_language) text_language = GetComponent<engine::Text>();
    const engine::Text* shown = text_language.Get();
    if (!shown) return;
    text = shown->GetText();
    FontSize_cn = shown->FontSize();
    // Zero means not set: with a laid-out size of 24 and no setting, both sizes become 24.
    if (FontSize_en == 0) FontSize_en = FontSize_cn;
}
