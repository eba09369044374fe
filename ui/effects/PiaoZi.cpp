/*
 * Shows a text, lifts it, fades it and hands its object back to the pool. Both public play forms
 * share one private routine and differ only in the height of the rise. Rise and fade are separate
 * tweens started together; the fade's delay equals the rise's length, so it begins as the rise
 * ends, and its completion returns the object.
 */
#include "ui/effects/PiaoZi.h"

#include "core/GeneralUtils.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UiTweens.h"

void PiaoZi::Describe(engine::ComponentFields<PiaoZi>& fields) {
    fields.Bind("rt_piaoZi", &PiaoZi::rt_piaoZi)
        .Bind("text_piaoZi", &PiaoZi::text_piaoZi)
        .Bind("img_coin_icon", &PiaoZi::img_coin_icon)
        .Bind("cg_piaoZi", &PiaoZi::cg_piaoZi);
}

void PiaoZi::Awake() {
    if (cg_piaoZi) cg_piaoZi->SetAlpha(0);
}

void PiaoZi::PlayPiaoZi(const std::string& info, bool isShowCoinIcon, int fontSize) {
    Play(info, isShowCoinIcon, fontSize, Rise);
}

void PiaoZi::PlayPiaoZi_ui(const std::string& info, bool isShowCoinIcon, int fontSize) {
    Play(info, isShowCoinIcon, fontSize, RiseUi);
}

float PiaoZi::HalfWidth(const std::string& info, bool isShowCoinIcon, int fontSize) {
    if (!text_piaoZi) return 0;
    // Measuring writes to the live label, so the width is that of this text at this size. A
    // preferred width of 100 with the coin gives 50 + 46 + 40 = 136.
    text_piaoZi->SetFontSize(fontSize);
    text_piaoZi->SetText(info);
    const float icon = isShowCoinIcon && img_coin_icon ? CoinRoom : 0;
    return text_piaoZi->PreferredWidth() / 2 + icon + RowRoom;
}

void PiaoZi::Play(const std::string& info, bool isShowCoinIcon, int fontSize, float rise) {
    if (text_piaoZi) {
        text_piaoZi->SetFontSize(fontSize);
        text_piaoZi->SetText(info);
    }
    if (img_coin_icon) img_coin_icon->SetActive(isShowCoinIcon);
    if (!rt_piaoZi || !cg_piaoZi) return;
    cg_piaoZi->SetAlpha(1);
    // The rise is relative to the current position, so the object must be placed before the play
    // starts.
    DOAnchorPosY(*rt_piaoZi, rt_piaoZi->AnchoredPosition().y + rise, StepSeconds).SetUpdate(true);
    engine::Ref<PiaoZi> self(this);
    DOFade(*cg_piaoZi, 0, StepSeconds)
        .SetDelay(StepSeconds)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .OnComplete([self] {
            if (!self) return;
            if (self->cg_piaoZi) self->cg_piaoZi->SetAlpha(0);
            GeneralUtils::RecylseToPool(self->GetGameObject(), true);
        });
}
