/*
 * Fills a banner with an icon and two lines when a tip event arrives, then drops it in and takes
 * it back up. The event handler sets the content and calls playEffect; a tap goes to OnClick. Both
 * call Stop before they start a new movement, so only one drives the banner.
 */
#include "ui/pages/Panel_target_tip.h"

#include "core/GeneralUtils.h"
#include "core/ObserverConfig.h"
#include "engine/components/TweenSystem.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UiTweens.h"

void Panel_target_tip::Describe(engine::ComponentFields<Panel_target_tip>& fields) {
    fields.Bind("img_icon", &Panel_target_tip::img_icon)
        .Bind("text_info_up", &Panel_target_tip::text_info_up)
        .Bind("text_info_down", &Panel_target_tip::text_info_down)
        .Bind("btn_tip", &Panel_target_tip::btn_tip);
}

void Panel_target_tip::Awake() {
    if (ObserverManager* bus = ObserverManager::Instance())
        triggerTopTip = bus->AddListener(ObserverConfig::trigger_top_tip, this, &Panel_target_tip::onHandleShowTip);
    if (btn_tip) btn_tip->AddListener([this] { OnClick(); });
}

void Panel_target_tip::onHandleShowTip(const std::string& icon, const std::string& info_up,
                                       const std::string& info_down) {
    if (img_icon) img_icon->SetSprite(icon);
    if (text_info_up) text_info_up->SetText(info_up);
    if (text_info_down) text_info_down->SetText(info_down);
    playEffect();
}

// Ends the stored sequence or tween as well as whatever else is keyed to this transform.
void Panel_target_tip::Stop() {
    move.Kill();
    engine::Tweens().KillTarget(engine::TweenKey(GetTransform()));
}

void Panel_target_tip::playEffect() {
    auto* rect = engine::RectTransform::Of(GetGameObject());
    if (!rect) return;
    Stop();
    // A tip arriving mid-movement would otherwise start its drop from wherever the banner was
    // stopped.
    rect->SetAnchoredPosition({0, 0});
    const float drop = GeneralUtils::IsiPhoneX() ? -160.0f : -120.0f;
    // The steps run in turn, 0.3 + 2 + 0.3 = 2.6 seconds in all.
    move = engine::Tweens()
               .CreateSequence()
               .Append(DOAnchorPosY(*rect, drop, DropSeconds).SetEase(engine::Ease::OutBack))
               .AppendInterval(ShowSeconds)
               .Append(DOAnchorPosY(*rect, 0, DropSeconds).SetEase(engine::Ease::Linear))
               .SetUpdate(true);
}

void Panel_target_tip::OnClick() {
    auto* rect = engine::RectTransform::Of(GetGameObject());
    if (!rect) return;
    Stop();
    // Rises from the current height without a jump, even when tapped during the drop.
    move = DOAnchorPosY(*rect, 0, DropSeconds).SetEase(engine::Ease::Linear).SetUpdate(true);
}
