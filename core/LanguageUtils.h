#pragma once
// LanguageUtils: an interface text as laid out, with its font sizes for Chinese and for other languages.
// - When created it remembers its text component (the bound one, else the Text on its object), that text and
//   its font size as FontSize_cn; FontSize_en takes the same size when it was left 0.
// - SwitchLanguage, for a language other than the three Chinese ones, sets FontSize_en and, with isUse, puts the
//   remembered text back; nothing calls it, so the text on screen stays as laid out.
#include "core/GeneralUtils.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

#include <string>

class LanguageUtils : public engine::Behaviour {
public:
    bool isUse = false;
    engine::Ref<engine::Text> text_language;
    std::string text;
    int FontSize_cn = 0;
    int FontSize_en = 0;

    void SwitchLanguage(SystemLanguage language);
    void OnCloned(const engine::CloneMap& map) override;
    static void Describe(engine::ComponentFields<LanguageUtils>& fields);

protected:
    void Awake() override;
};
