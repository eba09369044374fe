/*
 * Shows the bonus of a finished hot sale and lets an advert pay it once more. The amount sits in
 * GlobalData::HotSaleCoin, which Open displays, Grant pays, and both the confirm button and
 * AfterGrant reset.
 */
#include "sidegames/PageHotSale.h"

#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "core/SoundController.h"
#include "engine/ui/Text.h"
#include "ui/boosts/PageControls.h"
#include "ui/effects/EffectManager.h"

void PageHotSale::Describe(engine::ComponentFields<PageHotSale>& fields) {
    DescribeOffer(fields);
    fields.Bind("text_reward", &PageHotSale::text_reward).Bind("btn_ok", &PageHotSale::btn_ok);
}

void PageHotSale::Awake() {
    OfferPage::Awake();
    PageControls::OnClick(btn_ok, [this] { OnClick_ok(); });
}

bool PageHotSale::Open(const PageArgs& args) {
    const bool opened = OfferPage::Open(args);
    if (text_reward) text_reward->SetText(GlobalData::HotSaleCoin.ToString());
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(EnSound::reward);
    if (EffectManager* effects = EffectManager::Instance()) effects->PlayYanhuaEffect();
    return opened;
}

void PageHotSale::Close(bool isEnableObserverClose) {
    OfferPage::Close(isEnableObserverClose);
    if (EffectManager* effects = EffectManager::Instance()) effects->StopYanhuaEffect();
}

void PageHotSale::OnClick_ok() {
    // Confirming claims the opening too, so it competes with the advert for the same single claim;
    // when the claim fails, nothing below runs.
    if (!ClaimOpening()) return;
    Close(true);
    GlobalData::HotSaleCoin = BigNumber::Zero;
    PageControls::PlayClick();
}

// Reads the shared amount at the moment of payment, so it must run before AfterGrant sets that
// amount to zero.
void PageHotSale::Grant() {
    GameManager::AddCoin(GlobalData::HotSaleCoin, true, true, true, false, nullptr);
}

void PageHotSale::AfterGrant() {
    GlobalData::HotSaleCoin = BigNumber::Zero;
}
