/*
 * Offers two ways to settle a complaint, which share one claim per opening and both end in
 * Settled. The advert goes through the base's Answer, which calls Grant and closes the page; the
 * coin payment does its own claiming, charging and closing in OnClick_peiqian.
 */
#include "sidegames/PageComplaint.h"

#include "core/Announce.h"
#include "core/GameManager.h"
#include "core/LocalSave.h"
#include "core/ObserverConfig.h"
#include "economy/FactoryManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "floor/NpcManager.h"
#include "ui/boosts/PageControls.h"
#include "ui/effects/EffectManager.h"

void PageComplaint::Describe(engine::ComponentFields<PageComplaint>& fields) {
    DescribeOffer(fields);
    fields.Bind("img_pic", &PageComplaint::img_pic)
        .Bind("text_coin", &PageComplaint::text_coin)
        .Bind("text_happy", &PageComplaint::text_happy)
        .Bind("img_happy", &PageComplaint::img_happy)
        .Bind("btn_peiqian", &PageComplaint::btn_peiqian);
}

void PageComplaint::Awake() {
    OfferPage::Awake();
    PageControls::OnClick(btn_peiqian, [this] { OnClick_peiqian(); });
}

bool PageComplaint::Open(const PageArgs& args) {
    const bool opened = OfferPage::Open(args);
    ShowVisitorFace(img_pic, args);
    const FactoryManager* factories = FactoryManager::Instance();
    // Without a FactoryManager the price is zero, so a scene with zero coins can still pay.
    paiCoin = factories ? factories->GetIncome(PaySeconds) : BigNumber::Zero;
    if (text_coin) text_coin->SetText(paiCoin.ToString());
    const GameSceneData* scene = GameManager::CurGameSceneData;
    if (btn_peiqian) btn_peiqian->SetInteractable(scene && scene->Coin() >= paiCoin);
    return opened;
}

void PageComplaint::OnClick_peiqian() {
    // Holds the charge and what Settled sets off in one commit, as Answer does for the advert.
    const LocalSave::OneCommit commit;
    GameSceneData* scene = GameManager::CurGameSceneData;
    // Coins are checked before ClaimOpening, so a press that cannot pay leaves the claim for the
    // advert: 499 coins against a price of 500 return here, 500 go on.
    if (!scene || scene->Coin() < paiCoin || !ClaimOpening()) return;
    scene->SetCoin(scene->Coin() - paiCoin);
    if (EffectManager* effects = EffectManager::Instance()) effects->PlaySpendCoinEffec(nullptr, false);
    Close(true);
    PageControls::PlayClick();
    Settled();
}

void PageComplaint::Grant() {
    RaiseReputation(ReputationGain, img_happy);
    Settled();
}

void PageComplaint::Settled() {
    if (NpcManager* visitors = NpcManager::Instance()) visitors->HandleTousuClick();
    Announce(ObserverConfig::check_task, SettledTask, 1);
}
