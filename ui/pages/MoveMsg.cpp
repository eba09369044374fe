/*
 * Feeds queued messages through a single text, one after another. OnPlayMoveMsg darkens the band
 * and appends to msgList; Update takes the front line when isMoving is false and gives it to
 * moveMsg, whose completion parks the text and frees the bar for the next. Park must have placed
 * the text at ParkX before a move, because the travel time is worked out from there.
 */
#include "ui/pages/MoveMsg.h"

#include "core/GeneralUtils.h"
#include "core/ObserverConfig.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UiTweens.h"

#include <utility>

namespace {

constexpr float kDarkAlpha = 0.7f;

} // namespace

void MoveMsg::Describe(engine::ComponentFields<MoveMsg>& fields) {
    fields.Bind("text_msg", &MoveMsg::text_msg).Bind("img_bg", &MoveMsg::img_bg);
}

void MoveMsg::Awake() {
    const engine::Transform* parent = GetTransform().Parent();
    if (auto* rect = parent ? engine::RectTransform::Of(parent->GetGameObject()) : nullptr)
        rect->SetAnchoredPosition({0, GeneralUtils::IsiPhoneX() ? -354.0f : -310.0f});
    Park();
}

void MoveMsg::Start() {
    if (ObserverManager* bus = ObserverManager::Instance())
        playMoveMsg = bus->AddListener(ObserverConfig::play_move_msg, this, &MoveMsg::OnPlayMoveMsg);
}

void MoveMsg::OnPlayMoveMsg(const std::string& msg) {
    SetBackgroundAlpha(kDarkAlpha);
    // PlayMoveMsg by itself only queues and leaves the band's darkness as it is.
    PlayMoveMsg(msg);
}

void MoveMsg::PlayMoveMsg(const std::string& msg) {
    msgList.push_back(msg);
}

void MoveMsg::Update() {
    if (msgList.empty() || isMoving) return;
    std::string line = std::move(msgList.front());
    msgList.pop_front();
    moveMsg(line, nullptr);
}

void MoveMsg::moveMsg(const std::string& msg, std::function<void()> complete) {
    // Returns before isMoving is set; set without a tween to clear it, the flag would block Update
    // for good.
    if (!text_msg) return;
    isMoving = true;
    text_msg->SetText(msg);
    const float width = text_msg->PreferredWidth();
    engine::RectTransform& rect = text_msg->Rect();
    // The rect is made as wide as the text, so that x = -width is where the whole line has left
    // the band.
    rect.SetSizeDelta({width, rect.SizeDelta().y});
    engine::Ref<MoveMsg> self(this);
    DOAnchorPosX(rect, -width, (width + ParkX) / Speed)
        .SetDelay(RestSeconds)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .OnComplete([self, complete = std::move(complete)] {
            if (!self) return;
            self->Park();
            self->isMoving = false;
            // While lines are waiting the band stays dark, so it does not flicker between two
            // messages.
            if (self->msgList.empty()) self->SetBackgroundAlpha(0);
            // Runs last, when the bar is parked and free, so the callback may itself start another
            // line.
            if (complete) complete();
        });
}

void MoveMsg::Park() {
    if (!text_msg) return;
    text_msg->SetText("");
    engine::RectTransform& rect = text_msg->Rect();
    rect.SetAnchoredPosition({ParkX, rect.AnchoredPosition().y});
}

void MoveMsg::SetBackgroundAlpha(float alpha) {
    if (img_bg) img_bg->SetColor({0, 0, 0, alpha});
}
