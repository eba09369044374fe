/*
 * Plays a looping pull-down hint, a stretching tip image and a moving hand, until any press hides
 * it. The press listener is held only between OnEnable and OnDisable. Calling play does not
 * activate the object.
 */
#include "ui/pages/Panel_xiala.h"

#include "engine/components/TransformTweens.h"
#include "engine/components/TweenSystem.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UiTweens.h"

void Panel_xiala::Describe(engine::ComponentFields<Panel_xiala>& fields) {
    fields.Bind("img_xiala_tip", &Panel_xiala::img_xiala_tip)
        .Bind("img_hand", &Panel_xiala::img_hand)
        .Bind("text_info", &Panel_xiala::text_info);
}

void Panel_xiala::OnEnable() {
    if (auto* events = GetWorld().FindSystem<engine::EventSystem>())
        anyPress = events->OnAnyPress([this] { OnClickSelf(); });
}

void Panel_xiala::OnDisable() {
    anyPress.Disconnect();
}

void Panel_xiala::play(const std::string& info) {
    if (text_info) text_info->SetText(info);
    // The loops have no end of their own, so old ones are stopped before new ones start.
    stop();
    if (img_xiala_tip) {
        // A stopped loop leaves the image part-way stretched, so the scale is reset; the hand's
        // position is reset below for the same reason.
        img_xiala_tip->GetTransform().SetLocalScale({1, 1, 1});
        engine::DOScale(img_xiala_tip->GetTransform(), {1, 2, 1}, LoopSeconds).SetLoops(-1).SetUpdate(true);
    }
    if (img_hand) {
        img_hand->SetAnchoredPosition({0, 0});
        DOAnchorPosY(*img_hand, HandDrop, LoopSeconds).SetLoops(-1).SetUpdate(true);
    }
}

void Panel_xiala::stop() {
    for (const auto* part : {&img_xiala_tip, &img_hand}) {
        if (*part) engine::Tweens().KillTarget(engine::TweenKey((*part)->GetTransform()));
    }
}

void Panel_xiala::OnClickSelf() {
    stop();
    GetGameObject().SetActive(false);
}
