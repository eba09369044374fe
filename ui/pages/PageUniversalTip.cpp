/*
 * Plays a two-step animation, first the panel's slide and then the typing, and uses isCanClose to
 * decide what a tap means. Open resets the panel and hands the message to up, whose completion
 * callbacks chain the steps. OnClickClose either jumps to the end state or passes the tap to the
 * base page.
 */
#include "ui/pages/PageUniversalTip.h"

#include "engine/components/TweenSystem.h"
#include "engine/res/ComponentFields.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UiTweens.h"

void PageUniversalTip::Describe(engine::ComponentFields<PageUniversalTip>& fields) {
    DescribePage(fields);
    fields.Bind("panel_bg", &PageUniversalTip::panel_bg)
        .Bind("text_talk", &PageUniversalTip::text_talk)
        .Bind("text_tip", &PageUniversalTip::text_tip);
}

void PageUniversalTip::Start() {
    if (panel_bg) panel_bg->SetAnchoredPosition({0, HiddenY});
}

bool PageUniversalTip::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    // Pages are reused, so each opening has to park the panel again; Start alone would not cover
    // the second one.
    if (panel_bg) panel_bg->SetAnchoredPosition({0, HiddenY});
    SetTipAlpha(0);
    text = ArgsFrom<Args>(args).text;
    if (text_talk) text_talk->SetText("");
    up(text);
    return opened;
}

void PageUniversalTip::up(const std::string& talk) {
    isCanClose = false;
    StopPanel();
    if (!panel_bg) return;
    // The callbacks can fire after the page is gone; the reference then tests empty and they do
    // nothing.
    engine::Ref<PageUniversalTip> self(this);
    DOAnchorPosY(*panel_bg, 0, SlideSeconds).SetUpdate(true).OnComplete([self, talk] {
        if (!self) return;
        self->SetTipAlpha(TipAlpha);
        if (!self->text_talk) {
            // With no label there is nothing to type, so the page can be closed right away.
            self->isCanClose = true;
            return;
        }
        engine::Ref<engine::Text> target = self->text_talk;
        self->typing = engine::Tweens()
                           .Typewriter(
                               engine::TweenKey(*target),
                               [target](const std::string& shown) {
                                   if (target) target->SetText(shown);
                               },
                               talk, TypeSeconds)
                           .SetUpdate(true)
                           .OnComplete([self] {
                               if (self) self->isCanClose = true;
                           });
    });
}

void PageUniversalTip::OnClickClose() {
    if (isCanClose) {
        PageBase::OnClickClose();
        return;
    }
    SetTipAlpha(TipAlpha);
    StopPanel();
    if (panel_bg) panel_bg->SetAnchoredPosition({0, 0});
    typing.Kill();
    // Set after the typing is stopped, so no later typing step can cut the full message short
    // again.
    if (text_talk) text_talk->SetText(text);
    isCanClose = true;
}

void PageUniversalTip::down() {
    SetTipAlpha(0);
    StopPanel();
    if (panel_bg) DOAnchorPosY(*panel_bg, HiddenY, SlideSeconds).SetUpdate(true);
}

void PageUniversalTip::StopPanel() {
    // Finds the slide by its target, not by a stored handle, so one call covers the slides of both
    // up and down.
    if (panel_bg) engine::Tweens().KillTarget(engine::TweenKey(panel_bg->GetTransform()));
}

void PageUniversalTip::SetTipAlpha(float alpha) {
    if (text_tip) text_tip->SetAlpha(alpha);
}
