/*
 * Wraps the sound, toast, effect, text and image calls so that an economy screen can use them
 * without first testing whether a service exists or a field is bound. No state is kept here: a
 * service is looked up again on each call, so one that appears later is picked up.
 */
#include "economy/EconomyUi.h"

#include "core/LanguageManager.h"
#include "core/SoundController.h"
#include "economy/FactoryManager.h"
#include "economy/FactoryTable.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/effects/EffectManager.h"
#include "ui/pages/FlyMsgManager.h"

namespace economy_ui {

std::string Tr(std::string_view text) {
    return LanguageManager::GetLanguageString(text);
}

void Click() {
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(EnSound::click_btn);
}

void Toast(const std::string& text) {
    if (FlyMsgManager* toasts = FlyMsgManager::Instance()) toasts->PlayFlyMsg(text, FlyMsgManager::Delay);
}

void Spend() {
    if (EffectManager* effects = EffectManager::Instance()) effects->PlaySpendCoinEffec(nullptr, false);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetColor(const engine::Ref<engine::Text>& text, engine::Color color) {
    if (text) text->SetColor(color);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The sprite has to be set before SetNativeSize, since the native size comes from the sprite the
// image holds at that moment.
void SetSprite(const engine::Ref<engine::Image>& image, const std::string& sprite, bool nameObject) {
    if (!image) return;
    image->SetSprite(sprite);
    image->SetNativeSize();
    if (nameObject) image->GetGameObject().SetName(sprite);
}

void SetPhoto(const engine::Ref<engine::Image>& image, const std::string& sprite, bool nameObject) {
    if (!image) return;
    image->SetSprite(sprite);
    if (nameObject) image->GetGameObject().SetName(sprite);
}

// Zero stands both for no income and for no manager; a caller cannot tell the two apart.
BigNumber CoinSpeedNow() {
    const FactoryManager* factories = FactoryManager::Instance();
    return factories ? factories->CoinSpeed() : BigNumber::Zero;
}

// The name is returned as the table holds it; it has not been through Tr.
std::string FactoryName(int fid) {
    const FactoryInfo* info = FactoryTable::Instance().GetFactoryInfo(fid);
    return info ? info->name : std::string();
}

} // namespace economy_ui
