/*
 * Runs one scratch card: puts a dealt card's picture and texts on its face, renews the cover over
 * it and animates the card with tweens. Show and Change go through SetFace and PopTo, while the
 * cover's finish travels back through eraseFinishEvent to OpenEvent. Scale tweens are keyed by the
 * transform and the dissolve by its component, so stopping one kind leaves the other running. The
 * bound parts are optional: each is tested before use.
 */
#include "sidegames/GuaguaCardItem.h"

#include "core/LanguageManager.h"
#include "economy/CarModelManager.h"
#include "engine/components/TransformTweens.h"
#include "engine/components/TweenSystem.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Dissolve.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sidegames/EraseHandler.h"
#include "ui/UiTweens.h"

void GuaguaCardItem::Describe(engine::ComponentFields<GuaguaCardItem>& fields) {
    fields.Setting("sprite_icon_coin", &GuaguaCardItem::sprite_icon_coin)
        .Setting("sprite_icon_diamond", &GuaguaCardItem::sprite_icon_diamond)
        .Setting("sprite_icon_bomb", &GuaguaCardItem::sprite_icon_bomb)
        .Bind("img_icon", &GuaguaCardItem::img_icon)
        .Bind("text_name", &GuaguaCardItem::text_name)
        .Bind("text_num", &GuaguaCardItem::text_num)
        .Bind("effectHandler", &GuaguaCardItem::effectHandler)
        .Bind("dissolve", &GuaguaCardItem::dissolve);
}

// The card starts at scale 0, unseen until Show pops it in. The lambda looks OpenEvent up when the
// cover finishes, so it may be set or replaced after Awake.
void GuaguaCardItem::Awake() {
    rt = engine::RectTransform::Of(GetGameObject());
    GetTransform().SetLocalScale({0, 0, 1});
    if (effectHandler)
        effectHandler->eraseFinishEvent = [this] {
            if (OpenEvent) OpenEvent(*this);
        };
}

void GuaguaCardItem::SetFace(const CardData& data) {
    cardData = data;
    const auto face = [this](const std::string& sprite, const char* name, const std::string& num) {
        if (img_icon) img_icon->SetSprite(sprite);
        if (text_name) text_name->SetText(LanguageManager::GetLanguageString(name));
        if (text_num) text_num->SetText(num);
    };
    switch (data.cardType) {
    case EmCardType::coin:
        face(sprite_icon_coin, "钞票", "x" + data.coin.ToString());
        break;
    case EmCardType::diamond:
        face(sprite_icon_diamond, "钻石", "x" + std::to_string(data.diamond));
        break;
    case EmCardType::model:
        // A manager card has no amount, so the number text shows the model's name instead.
        face(CarModelManager::GetModelPhoto(data.modelID), "经理", CarModelManager::GetModelName(data.modelID));
        break;
    case EmCardType::bomb:
        face(sprite_icon_bomb, "炸弹", "");
        break;
    case EmCardType::none:
        break;
    }
    // The last round's dissolve may still run (the next round is dealt on game time, which the frenzy doubles).
    if (dissolve) engine::Tweens().KillTarget(engine::TweenKey(*dissolve));
    // Must follow the kill above, or a tween still running would write its own factor over this 0.
    SetDissolve(0);
    if (effectHandler) effectHandler->Init();
    // Comes after the sprite is set, as the native size is that of the current picture.
    if (img_icon) img_icon->SetNativeSize();
}

void GuaguaCardItem::SetDissolve(float factor) {
    if (dissolve) dissolve->effectFactor = factor;
}

void GuaguaCardItem::PopTo(float scale, float seconds, std::function<void()> done) {
    engine::Tweens().KillTarget(engine::TweenKey(GetTransform()));
    engine::DOScale(GetTransform(), scale, seconds).SetUpdate(true).OnComplete(std::move(done));
}

void GuaguaCardItem::Show(const CardData& data) {
    SetFace(data);
    if (img_icon) img_icon->SetColor({1, 1, 1, 1});
    PopTo(1, PopSeconds);
}

void GuaguaCardItem::Change(const CardData& data) {
    if (img_icon) img_icon->SetColor({1, 1, 1, 1});
    // The face is swapped at scale 0, where the change can't be seen; the whole change takes 0.5 +
    // 0.5 = 1 s. The card data is captured by value because the caller's reference may be gone by
    // then.
    PopTo(0, PopSeconds, [this, data] {
        SetFace(data);
        PopTo(1, PopSeconds);
    });
}

void GuaguaCardItem::Hide() {
    PopTo(0, HideSeconds);
}

void GuaguaCardItem::TurnOpen(std::function<void()> done) {
    // With nothing to dissolve, done runs at once inside this call, so a caller waiting on it
    // still goes on.
    if (!dissolve) {
        if (done) done();
        return;
    }
    engine::Tweens().KillTarget(engine::TweenKey(*dissolve));
    DOValue(engine::TweenKey(*dissolve), 0, 1, TurnOpenSeconds, [this](float factor) { SetDissolve(factor); })
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .OnComplete(std::move(done));
}

void GuaguaCardItem::Recovery() {
    // Both tweens stop first, or their next step would undo the scale and factor set below.
    engine::Tweens().KillTarget(engine::TweenKey(GetTransform()));
    if (dissolve) engine::Tweens().KillTarget(engine::TweenKey(*dissolve));
    SetDissolve(0);
    if (effectHandler) effectHandler->Init();
    GetTransform().SetLocalScale({0, 0, 1});
}

void GuaguaCardItem::SetCoverFinished(bool finished) {
    if (effectHandler) effectHandler->isFinish = finished;
}

bool GuaguaCardItem::IsCovered() const {
    // A finished cover is hidden, so an active object means it is still to be scratched; a card
    // with no handler counts as uncovered.
    return effectHandler && effectHandler->GetGameObject().ActiveSelf();
}
