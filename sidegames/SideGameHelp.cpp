/*
 * Runs a paged help in which ShowPage does the work: it sets the label, types the text, slides the
 * strip and then calls onPage. Show resets the layer and enters at page 1, Next moves on or
 * closes, and Close stops the tweens that could still change the hidden layer.
 */
#include "sidegames/SideGameHelp.h"

#include "core/LanguageManager.h"
#include "engine/components/TweenSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UiTweens.h"

namespace {

void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
    if (button) button->SetInteractable(on);
}

} // namespace

bool SideGameHelp::IsShown() const {
    return layer && layer->ActiveSelf();
}

void SideGameHelp::Show(bool closable) {
    if (!layer) return;
    layer->SetActive(true);
    if (closeButton) closeButton->GetGameObject().SetActive(closable);
    SetInteractable(okButton, true);
    if (strip) strip->SetAnchoredPosition(StripHome);
    ShowPage(1);
}

// Pages count from 1, while the vector counts from 0. With three pages, page 3 reads pages[2],
// gets the closing label and slides the strip to x = -800.
void SideGameHelp::ShowPage(int page) {
    curHelpPage = page;
    const int last = static_cast<int>(pages.size());
    if (buttonLabel) buttonLabel->SetText(LanguageManager::GetLanguageString(page >= last ? "确定" : "下一页"));
    SetInteractable(okButton, false);
    if (text && page >= 1 && page <= last) {
        // An earlier page's typewriter would otherwise go on writing into the same text and could
        // unlock the button too soon.
        engine::Tweens().KillTarget(engine::TweenKey(*text));
        text->SetText("");
        // The callbacks hold Refs instead of this, so they do not depend on the help object
        // outliving the tween.
        const engine::Ref<engine::Text> typed = text;
        const engine::Ref<engine::Button> ok = okButton;
        engine::Tweens()
            .Typewriter(
                engine::TweenKey(*text),
                [typed](const std::string& shown) {
                    if (typed) typed->SetText(shown);
                },
                LanguageManager::GetLanguageString(pages[static_cast<std::size_t>(page - 1)]), TypeSeconds)
            .SetUpdate(true)
            .OnComplete([ok] { SetInteractable(ok, true); });
    }
    if (strip) DOAnchorPosX(*strip, static_cast<float>(page - 1) * -PageWidth, SlideSeconds).SetUpdate(true);
    if (onPage) onPage(page);
}

void SideGameHelp::Next() {
    if (curHelpPage < static_cast<int>(pages.size()))
        ShowPage(curHelpPage + 1);
    else
        Close();
}

void SideGameHelp::Close() {
    SetInteractable(okButton, true);
    if (layer) layer->SetActive(false);
    // Stopped before the strip goes home, or a running slide would move it away again.
    StopTweens();
    if (strip) strip->SetAnchoredPosition(StripHome);
}

void SideGameHelp::StopTweens() {
    if (text) engine::Tweens().KillTarget(engine::TweenKey(*text));
    if (strip) engine::Tweens().KillTarget(engine::TweenKey(strip->GetTransform()));
}
