/*
 * Slides a notice panel up from its hidden position and types its message once the panel has
 * arrived. Open resets the panel and both texts, builds the sentence from the page arguments and
 * passes it to up. The down method sends the panel back, and both directions move the same panel
 * between HiddenY and 0.
 */
#include "economy/PageFactoryProfitUpTip.h"

#include "economy/EconomyUi.h"
#include "engine/components/TweenSystem.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UiTweens.h"
#include "ui/pages/PageConfig.h"

#include <fmt/format.h>

using namespace economy_ui;

void PageFactoryProfitUpTip::Describe(engine::ComponentFields<PageFactoryProfitUpTip>& fields) {
    DescribePage(fields);
    fields.Bind("panel_bg", &PageFactoryProfitUpTip::panel_bg)
        .Bind("text_talk", &PageFactoryProfitUpTip::text_talk)
        .Bind("text_tip", &PageFactoryProfitUpTip::text_tip);
}

void PageFactoryProfitUpTip::Start() {
    if (panel_bg) panel_bg->SetAnchoredPosition({0, HiddenY});
}

bool PageFactoryProfitUpTip::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    // Start has also placed the panel, but a page opened again needs it back at the hidden
    // position to slide from there.
    if (panel_bg) panel_bg->SetAnchoredPosition({0, HiddenY});
    if (text_tip) text_tip->SetAlpha(0);
    const Args sent = ArgsFrom<Args>(args);
    const std::string talk = fmt::format(fmt::runtime(Tr("老板，你投资的{0}收益率猛增<color=#ffaa00>{1}%</color>。")),
                                         sent.name, sent.percent);
    // Emptied so that an earlier message does not show while the panel slides in.
    SetText(text_talk, "");
    up(talk);
    return opened;
}

void PageFactoryProfitUpTip::up(const std::string& talk) {
    if (!panel_bg) return;
    // Ends a slide still running on the panel, so up and down do not pull it in opposite
    // directions.
    engine::Tweens().KillTarget(engine::TweenKey(panel_bg->GetTransform()));
    const engine::Ref<engine::Text> tip = text_tip;
    const engine::Ref<engine::Text> said = text_talk;
    DOAnchorPosY(*panel_bg, 0, SlideSeconds).SetUpdate(true).OnComplete([tip, said, talk] {
        if (tip) tip->SetColor({1, 1, 1, 0.5f});
        if (!said) return;
        // The message carries a colour tag around the percentage, which needs rich text to be read
        // as markup.
        said->SetRichText(true);
        engine::Tweens()
            .Typewriter(
                engine::TweenKey(*said),
                [said](const std::string& shown) {
                    if (said) said->SetText(shown);
                },
                talk, TypeSeconds)
            .SetUpdate(true);
    });
}

void PageFactoryProfitUpTip::down() {
    if (text_tip) text_tip->SetAlpha(0);
    if (!panel_bg) return;
    engine::Tweens().KillTarget(engine::TweenKey(panel_bg->GetTransform()));
    DOAnchorPosY(*panel_bg, HiddenY, SlideSeconds).SetUpdate(true);
}
