/*
 * Plays the contract stamp as one tween sequence. Awake works out the off-screen positions from
 * the screen width, and Play fills the text, puts the parts at their start and chains the moves.
 * The completion is the last step, about 3.6 seconds after the start.
 */
#include "progression/hetongEffect.h"

#include "core/LanguageManager.h"
#include "core/SoundController.h"
#include "engine/components/TweenSystem.h"
#include "engine/res/ComponentFields.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UiTweens.h"
#include "ui/pages/GameUI.h"

#include <fmt/format.h>

namespace {

constexpr float kFallbackWidth = 720;

float ScreenWidth() {
    // GameUIWidth of zero or less falls back to 720, which would put img_0 at x -720 and img_2 at
    // x 720, each a full width from its centre position.
    return GameUI::GameUIWidth > 0 ? GameUI::GameUIWidth : kFallbackWidth;
}

} // namespace

void hetongEffect::Describe(engine::ComponentFields<hetongEffect>& fields) {
    fields.Bind("img_0", &hetongEffect::img_0)
        .Bind("img_1", &hetongEffect::img_1)
        .Bind("img_2", &hetongEffect::img_2)
        .Bind("text_info", &hetongEffect::text_info);
}

void hetongEffect::Awake() {
    pos0_1 = {-ScreenWidth(), 0};
    pos2_3 = {ScreenWidth(), 105};
}

void hetongEffect::Play(const std::string& myName, const std::string& rankName, const std::string& buildName,
                        std::function<void()> completeCallback) {
    // Stopped first, so an older sequence cannot go on moving the same parts or run its
    // completion.
    sequence.Kill();
    if (text_info)
        text_info->SetText(fmt::format(
            fmt::runtime(LanguageManager::GetLanguageString(
                "<color=#ff0000>{0}</color>收购\n<color=#ff0000>{1}</color>名下的\n<color=#ff0000>{2}</color>！")),
            myName, rankName, buildName));
    // Without all the parts there is nothing to animate; the completion runs inside this call, so
    // a caller waiting for it still continues.
    if (!img_0 || !img_1 || !img_2) {
        if (completeCallback) completeCallback();
        return;
    }
    img_0->SetAnchoredPosition(pos0_1);
    img_2->SetAnchoredPosition(pos2_3);
    // The sequence leaves img_1 at full alpha, so a replay has to hide it again here.
    img_1->SetAlpha(0);
    engine::Ref<hetongEffect> self(this);
    sequence = TweensOf(*this).CreateSequence();
    sequence.Append(DOAnchorPos(*img_0, pos0_2, 0.5f).SetEase(engine::Ease::OutCirc).SetUpdate(true))
        .Append(DOAnchorPos(*img_2, pos2_1, 0.5f).SetEase(engine::Ease::OutCirc).SetUpdate(true))
        .Append(DOAnchorPos(*img_2, pos2_2, 0.1f).SetEase(engine::Ease::InCirc).SetUpdate(true))
        .AppendCallback([] {
            if (SoundController* sound = SoundController::Instance()) sound->PlaySound(EnSound::gaizhang);
        })
        .Append(DOFade(*img_1, 1, 0.3f).SetUpdate(true))
        .AppendInterval(1)
        .Append(DOAnchorPos(*img_2, pos2_1, 0.2f).SetEase(engine::Ease::OutCirc).SetUpdate(true))
        .Append(DOAnchorPos(*img_2, pos2_3, 0.5f).SetEase(engine::Ease::InCirc).SetUpdate(true))
        .Append(DOAnchorPos(*img_0, pos0_1, 0.5f).SetEase(engine::Ease::InCirc).SetUpdate(true))
        .AppendCallback([self, done = std::move(completeCallback)] {
            // The reference is tested when the sequence ends, and the completion is skipped if it
            // no longer holds the component.
            if (self && done) done();
        });
    sequence.SetUpdate(true);
}
