/*
 * Shows the coin speed and rolls the text to each new value. The handler compares the speed from
 * FactoryManager with old, starts the roll, arrow and flash, and stores the new speed at once, so
 * old holds the target of the roll rather than the number on screen.
 */
#include "ui/pages/Panel_speed.h"

#include "core/CoinSpeedText.h"
#include "core/ObserverConfig.h"
#include "economy/FactoryManager.h"
#include "engine/components/TweenSystem.h"
#include "engine/coro/Wait.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UiTweens.h"

namespace {

constexpr engine::Color kRise{1, 0, 0, 1};
constexpr engine::Color kFall{0, 1, 0, 1};
constexpr engine::Color kNoFlash{0, 0, 0, 0};

BigNumber CurrentSpeed() {
    const FactoryManager* factories = FactoryManager::Instance();
    return factories ? factories->CoinSpeed() : BigNumber::Zero;
}

} // namespace

void Panel_speed::Describe(engine::ComponentFields<Panel_speed>& fields) {
    fields.Bind("img_arrow", &Panel_speed::img_arrow)
        .Bind("flashEffect", &Panel_speed::flashEffect)
        .Bind("text_speed", &Panel_speed::text_speed);
}

void Panel_speed::Start() {
    if (ObserverManager* bus = ObserverManager::Instance())
        coinSpeedChange =
            bus->AddListener(ObserverConfig::coinSpeed_change, this, &Panel_speed::onHandleCoinSpeedChange);
    StartCoroutine(ShowAtEndOfFrame());
}

// Waits for the end of the frame so that speed changes made during it are included in the first
// value shown.
engine::Coroutine Panel_speed::ShowAtEndOfFrame() {
    co_await engine::EndOfFrame();
    old = CurrentSpeed();
    ShowSpeed(old);
    SetArrow(NoArrow, 0);
}

void Panel_speed::onHandleCoinSpeedChange() {
    const BigNumber speed = CurrentSpeed();
    CoinTextRollEffect(old, speed);
    old = speed;
}

void Panel_speed::CoinTextRollEffect(const BigNumber& oldNum, const BigNumber& newNum) {
    // A roll still running would go on writing its own numbers into the same text.
    engine::Tweens().KillById(RollId);
    const bool rises = newNum > oldNum;
    FlashDecorator* flash = Flash();
    if (rises)
        SetArrow(kRise, 0);
    else if (newNum < oldNum)
        SetArrow(kFall, 180);
    else
        SetArrow(NoArrow, 0);
    if (flash) {
        flash->SetFlashColor(rises ? kRise : newNum < oldNum ? kFall : kNoFlash);
        flash->PlayFlash();
    }
    // The difference is kept positive and rises picks the direction. From 100 to 160, cha is 60
    // and x = 0.5 shows 130; from 160 to 100, the middle is again 160 - 30 = 130.
    const BigNumber cha = rises ? newNum - oldNum : oldNum - newNum;
    engine::Ref<Panel_speed> self(this);
    DOValue(engine::TweenKey(*this), 0, 1, RollSeconds,
            [self, oldNum, cha, rises](float x) {
                if (self) self->ShowSpeed(rises ? oldNum + cha * x : oldNum - cha * x);
            })
        .SetId(RollId)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .OnComplete([self, newNum] {
            if (!self) return;
            self->SetArrow(NoArrow, 0);
            // Writes the exact target, free of any rounding from the multiplication by x.
            self->ShowSpeed(newNum);
            if (FlashDecorator* done = self->Flash()) done->StopFlash();
        });
}

void Panel_speed::ShowSpeed(const BigNumber& value) {
    if (text_speed) text_speed->SetText(CoinSpeedText(value));
}

void Panel_speed::SetArrow(engine::Color color, float rotation) {
    if (!img_arrow) return;
    img_arrow->SetColor(color);
    img_arrow->GetTransform().SetLocalRotationZ(rotation);
}

// FlashDecorator is not an engine component type, so each component is tested by dynamic_cast and
// the first match is used. Null means no flash.
FlashDecorator* Panel_speed::Flash() const {
    if (!flashEffect) return nullptr;
    for (engine::Component* component : flashEffect->GetComponents<engine::Component>()) {
        if (auto* flash = dynamic_cast<FlashDecorator*>(component)) return flash;
    }
    return nullptr;
}
