/*
 * Runs a scratch-card session from the first deal to the reward page. Open starts the session in
 * GuagualeManager and deals round 1; an opened card reports back through OnCardOpen. A win is
 * booked and a delayed Refresh deals the next cards or moves to the reward page, while a bomb
 * leads to the leave layer, where an advert revives the round and a refusal closes the page. The
 * won totals live in the manager and the page only displays them. Close drops the listeners and
 * the waiting refresh before it ends the session.
 */
#include "sidegames/PageGuaguale.h"

#include "core/GeneralUtils.h"
#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "core/SoundController.h"
#include "economy/CarModelManager.h"
#include "engine/components/TweenSystem.h"
#include "engine/coro/Wait.h"
#include "engine/platform/Log.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/AdVideoManager.h"
#include "sidegames/EraseHandler.h"
#include "sidegames/GuaguaCardItem.h"
#include "sidegames/GuagualeManager.h"
#include "sidegames/guagualeBallHandler.h"
#include "ui/UiTweens.h"
#include "ui/effects/EffectManager.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/ShowPage.h"

namespace {

constexpr engine::Vector2 kTopOnTallScreens{0, 0};
constexpr engine::Vector2 kTopOtherwise{0, 40};
constexpr engine::Vector2 kHandStart{-40, -21};
// Starting from x -40, the finger travels 150 units in one kHandSeconds stroke.
constexpr float kHandEndX = 110;
constexpr float kHandSeconds = 1;

void PlayClick() {
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(EnSound::click_btn);
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool value) {
    if (button) button->SetInteractable(value);
}

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

void Listen(const engine::Ref<engine::Button>& button, std::function<void()> handler) {
    if (button) button->AddListener(std::move(handler));
}

// Keeps the receive and help buttons from reacting while a second finger is down, for example one
// still rubbing a card as the other taps.
bool FewerThanTwoTouches(const engine::World& world) {
    return EraseHandler::TouchesDown(world) < 2;
}

} // namespace

void PageGuaguale::Describe(engine::ComponentFields<PageGuaguale>& fields) {
    DescribePage(fields);
    fields.Bind("cardList", &PageGuaguale::cardList)
        .Bind("ballHandler", &PageGuaguale::ballHandler)
        .Bind("text_coin", &PageGuaguale::text_coin)
        .Bind("text_diamond", &PageGuaguale::text_diamond)
        .Bind("text_modelNum", &PageGuaguale::text_modelNum)
        .Bind("panel_top", &PageGuaguale::panel_top)
        .Bind("layer_leave", &PageGuaguale::layer_leave)
        .Bind("text_coin_leave", &PageGuaguale::text_coin_leave)
        .Bind("text_diamond_leave", &PageGuaguale::text_diamond_leave)
        .Bind("text_modelNum_leave", &PageGuaguale::text_modelNum_leave)
        .Bind("flyTarget_coin", &PageGuaguale::flyTarget_coin)
        .Bind("flyTarget_diamond", &PageGuaguale::flyTarget_diamond)
        .Bind("flyTarget_model", &PageGuaguale::flyTarget_model)
        .Bind("btn_receive", &PageGuaguale::btn_receive)
        .Bind("btn_help", &PageGuaguale::btn_help)
        .Bind("btn_refuse", &PageGuaguale::btn_refuse)
        .Bind("btn_ad", &PageGuaguale::btn_ad)
        .Bind("layer_help", &PageGuaguale::layer_help)
        .Bind("btn_help_close", &PageGuaguale::btn_help_close)
        .Bind("btn_help_ok", &PageGuaguale::btn_help_ok)
        .Bind("text_help", &PageGuaguale::text_help)
        .Bind("text_btn_help", &PageGuaguale::text_btn_help)
        .Bind("panel_img_help", &PageGuaguale::panel_img_help)
        .Bind("img_hand_gua", &PageGuaguale::img_hand_gua);
}

void PageGuaguale::Awake() {
    PageBase::Awake();
    for (const auto& card : cardList)
        if (card) card->OpenEvent = [this](GuaguaCardItem& opened) { OnCardOpen(opened); };
    Listen(btn_receive, [this] { OnClick_receiveReward(); });
    Listen(btn_help, [this] { OnClick_help(); });
    Listen(btn_refuse, [this] { OnClick_refuse(); });
    Listen(btn_ad, [this] { OnClick_ad(); });
    Listen(btn_help_ok, [this] { OnClick_help_ok(); });
    Listen(btn_help_close, [this] { OnClick_close_help(); });
    help.layer = layer_help;
    help.closeButton = btn_help_close;
    help.okButton = btn_help_ok;
    help.text = text_help;
    help.buttonLabel = text_btn_help;
    help.strip = panel_img_help;
    help.pages.assign(help_text_list.begin(), help_text_list.end());
    // Keeps curHelpPage in step with the page on show; OnClick_help_ok compares it with HelpPages.
    help.onPage = [this](int page) { ShowHelpHand(page); };
}

void PageGuaguale::Start() {
    if (panel_top) panel_top->SetAnchoredPosition(GeneralUtils::IsiPhoneX() ? kTopOnTallScreens : kTopOtherwise);
}

bool PageGuaguale::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    // Empties both subscriptions first, so none is left from an earlier opening even if there is
    // no bus this time.
    StopListening();
    if (ObserverManager* bus = ObserverManager::Instance()) {
        // Both buttons go off when a stroke begins and come back when it ends, so the page cannot
        // be left or covered by the help in mid-stroke.
        const auto scratching = [this](bool interactable) {
            SetInteractable(btn_help, interactable);
            SetInteractable(btn_receive, interactable);
        };
        eraseBegin = bus->AddListener(ObserverConfig::guaguale_erase_begin, [scratching] { scratching(false); });
        eraseEnd = bus->AddListener(ObserverConfig::guaguale_erase_end, [scratching] { scratching(true); });
    }
    // A stroke cut off by the last closing may have left them off.
    SetInteractable(btn_help, true);
    SetInteractable(btn_receive, true);
    if (layer_leave) layer_leave->SetActive(false);
    GuagualeManager* game = GuagualeManager::Instance();
    if (!game) {
        engine::Log::Error("PageGuaguale: the scene has no GuagualeManager");
        return opened;
    }
    game->BeginGuaguale();
    if (ballHandler) ballHandler->AsynRefresh();
    if (const auto* cards = game->GetRoundCardList(1)) {
        // Stops at the shorter list: with three slots and two cards, the third slot is left as it
        // is.
        for (std::size_t i = 0; i < cardList.size() && i < cards->size(); ++i)
            if (cardList[i]) cardList[i]->Show((*cards)[i]);
    }
    for (const auto* total : {&text_coin, &text_diamond, &text_modelNum})
        SetText(*total, "0");
    // The flag is set after ShowHelp because ShowHelp passes it on: this first showing hands false
    // to help.Show, later ones hand true.
    if (!GlobalData::IsGuideGuaguale()) {
        ShowHelp();
        GlobalData::SetIsGuideGuaguale(true);
    }
    return opened;
}

void PageGuaguale::OnCardOpen(GuaguaCardItem& card) {
    // Remembered for Revive, which hides this card and leaves its cover alone.
    curGuaCard = &card;
    // A bomb leaves before GuaCard and before a refresh is scheduled, so it adds nothing to the
    // totals and the round stays on the table.
    if (card.cardData.cardType == EmCardType::bomb) return HitBomb(card);
    WinCard(card);
    SetCoversFinished(true);
    for (const auto& each : cardList)
        if (each) each->TurnOpen(nullptr);
    // At most one refresh waits at a time; overwriting the handle without stopping the old
    // coroutine would leave it running with no way to cancel it.
    CancelRefresh();
    pendingRefresh = StartCoroutine(RefreshLater());
    const GuagualeManager* game = GuagualeManager::Instance();
    // From totalRoundNum on, the button is switched off here; once CurRound is beyond that value,
    // the waiting Refresh opens the reward page itself.
    if (game && game->CurRound >= GuagualeManager::totalRoundNum) SetInteractable(btn_receive, false);
}

// Books the card in each case, with or without effects, so a scene lacking an EffectManager still
// counts the win. The old total is read before GuaCard because the rolling number needs its
// starting point: 200 coins held and 50 won roll from 200 to 250.
void PageGuaguale::WinCard(GuaguaCardItem& card) {
    GuagualeManager* game = GuagualeManager::Instance();
    if (!game) return;
    EffectManager* effects = EffectManager::Instance();
    engine::GameObject* origin = &card.GetGameObject();
    // A copy, so the amount rolled after GuaCard is the amount that was booked.
    const CardData data = card.cardData;
    switch (data.cardType) {
    case EmCardType::coin: {
        if (effects) effects->PlayFlyCoin_UI(flyTarget_coin.Get(), origin, false);
        const BigNumber old = game->GetRewardCoin();
        game->GuaCard(data);
        if (effects && text_coin)
            effects->NumberRollEffect_delay(*text_coin, "guagualeCoinRoll", old, old + data.coin, 1);
        break;
    }
    case EmCardType::diamond: {
        if (effects) effects->PlayFlyDiamond_UI(flyTarget_diamond.Get(), origin, false);
        const int old = game->GetRewardDiamond();
        game->GuaCard(data);
        if (effects && text_diamond)
            effects->NumberRollEffect(*text_diamond, "guagualeDiamondRoll", old, old + data.diamond, 1);
        break;
    }
    case EmCardType::model: {
        if (effects)
            effects->PlaySingleFlyPath(CarModelManager::GetModelIcon(data.modelID), flyTarget_model.Get(), origin,
                                       false);
        // A model card counts as one whichever model it shows, hence old + 1 below.
        const int old = game->GetRewardModelNum();
        game->GuaCard(data);
        if (effects && text_modelNum)
            effects->NumberRollEffect(*text_modelNum, "guagualeModelNumRoll", old, old + 1, 0.4f);
        break;
    }
    default:
        // Other card types are booked without a flight or a roll.
        game->GuaCard(data);
        break;
    }
}

void PageGuaguale::HitBomb(GuaguaCardItem& card) {
    SetCoversFinished(true);
    // Off while the bomb effect plays; the callback below turns it on again with the leave layer.
    SetInteractable(btn_receive, false);
    // Alpha 0 makes the icon invisible while its object stays active.
    if (card.img_icon) card.img_icon->SetColor({1, 1, 1, 0});
    // The effect may finish after the page has closed or gone, so the callback holds a Ref and
    // tests it instead of relying on a bare `this`.
    const engine::Ref<PageGuaguale> page(this);
    const auto bombed = [page] {
        if (!page || page->IsClose) return;
        page->ShowLeaveLayer();
        SetInteractable(page->btn_receive, true);
    };
    EffectManager* effects = EffectManager::Instance();
    // With no effect to wait for, the callback runs at once, so the bomb still reaches the leave
    // layer.
    if (effects && card.rt)
        effects->PlayBombEffect(*card.rt, bombed);
    else
        bombed();
}

void PageGuaguale::ShowLeaveLayer() {
    const GuagualeManager* game = GuagualeManager::Instance();
    if (!layer_leave || !game) return;
    layer_leave->SetActive(true);
    // The bomb was not booked, so these are the winnings from before it.
    SetText(text_coin_leave, game->GetRewardCoin().ToString());
    SetText(text_diamond_leave, std::to_string(game->GetRewardDiamond()));
    SetText(text_modelNum_leave, std::to_string(game->GetRewardModelNum()));
}

void PageGuaguale::SetCoversFinished(bool finished) {
    for (const auto& card : cardList)
        if (card) card->SetCoverFinished(finished);
}

engine::Coroutine PageGuaguale::RefreshLater() {
    co_await engine::WaitForSeconds(RefreshSeconds);
    // Cleared before Refresh, which may call Close and through it CancelRefresh; with the handle
    // still set, the coroutine would be told to stop itself while running.
    pendingRefresh = 0;
    Refresh();
}

void PageGuaguale::CancelRefresh() {
    if (pendingRefresh) StopCoroutine(pendingRefresh);
    pendingRefresh = 0;
}

void PageGuaguale::Refresh() {
    const GuagualeManager* game = GuagualeManager::Instance();
    if (!game) return;
    // The last round itself is still dealt: if totalRoundNum were 5, round 5 would go on below and
    // 6 would end the game.
    if (game->CurRound > GuagualeManager::totalRoundNum) {
        // The reward page is opened before Close, because Close ends the session through
        // OverGuaguale.
        ShowPage_noPool(PageConfig::PageGuagualeReward);
        Close(false);
        return;
    }
    if (ballHandler) ballHandler->Refresh();
    if (const auto* cards = game->GetCurRoundCardList()) {
        for (std::size_t i = 0; i < cardList.size() && i < cards->size(); ++i)
            if (cardList[i]) cardList[i]->Change((*cards)[i]);
    }
    // Writes the totals straight from the manager, which also corrects a display that no roll
    // effect has updated.
    SetTotals();
}

void PageGuaguale::SetTotals() {
    const GuagualeManager* game = GuagualeManager::Instance();
    if (!game) return;
    SetText(text_coin, game->GetRewardCoin().ToString());
    SetText(text_diamond, std::to_string(game->GetRewardDiamond()));
    SetText(text_modelNum, std::to_string(game->GetRewardModelNum()));
}

void PageGuaguale::StopListening() {
    eraseBegin = Subscription();
    eraseEnd = Subscription();
}

void PageGuaguale::Close(bool isEnableObserverClose) {
    StopListening();
    // A refresh left waiting would deal cards or open the reward page after the page has closed.
    CancelRefresh();
    // A bomb or the last rounds may have switched it off.
    SetInteractable(btn_receive, true);
    PageBase::Close(isEnableObserverClose);
    for (const auto& card : cardList)
        if (card) card->Recovery();
    if (layer_leave) layer_leave->SetActive(false);
    CloseHelp();
    // Comes last, after the cards, the leave layer and the help have been reset.
    if (GuagualeManager* game = GuagualeManager::Instance()) game->OverGuaguale();
}

// --- controls

void PageGuaguale::OnClick_receiveReward() {
    // IsClose drops a second press made after the first has closed the page, so the reward page is
    // not opened twice.
    if (!FewerThanTwoTouches(GetWorld()) || IsClose) return;
    ShowPage_noPool(PageConfig::PageGuagualeReward);
    Close(false);
    PlayClick();
}

void PageGuaguale::OnClick_refuse() {
    if (layer_leave) layer_leave->SetActive(false);
    Close(true);
    PlayClick();
}

void PageGuaguale::OnClick_ad() {
    AdVideoManager::ViewVideoFor(
        *this, [this] { Revive(); }, {}, "Ad_lottery_revive");
    PlayClick();
}

void PageGuaguale::Revive() {
    // An active leave layer is the sign that a bomb still waits for an answer. If the page was
    // refused during the advert, Close has hidden the layer and the late reward does nothing here.
    if (!layer_leave || !layer_leave->ActiveSelf()) return;
    layer_leave->SetActive(false);
    // The bomb is hidden and then skipped below, so its cover stays finished while the others can
    // be rubbed again.
    if (curGuaCard) curGuaCard->Hide();
    // The covers still on, not one opened earlier in the round (a first bomb of two).
    for (const auto& card : cardList)
        if (card && card != curGuaCard && card->IsCovered()) card->SetCoverFinished(false);
}

void PageGuaguale::OnClick_closeLeaveLayer() {
    if (layer_leave) layer_leave->SetActive(false);
    PlayClick();
}

// --- help

void PageGuaguale::OnClick_help() {
    if (FewerThanTwoTouches(GetWorld())) ShowHelp();
}

void PageGuaguale::ShowHelp() {
    if (!layer_help) return;
    help.Show(GlobalData::IsGuideGuaguale());
}

// Page 1 shows the finger rubbing a card; the other pages leave it still.
void PageGuaguale::ShowHelpHand(int page) {
    curHelpPage = page;
    if (!img_hand_gua) return;
    // The stroke loops without end, so it is killed before the finger is put back; otherwise it
    // would go on moving the finger on the other pages.
    engine::Tweens().KillTarget(engine::TweenKey(img_hand_gua->GetTransform()));
    img_hand_gua->SetAnchoredPosition(kHandStart);
    if (page != 1) return;
    DOAnchorPosX(*img_hand_gua, kHandEndX, kHandSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetUpdate(true);
}

void PageGuaguale::OnClick_help_ok() {
    // If HelpPages were 3, a press on page 1 or 2 would turn the page and a press on 3 would close
    // the help.
    if (curHelpPage < HelpPages)
        help.Next();
    else
        CloseHelp();
}

void PageGuaguale::OnClick_close_help() {
    CloseHelp();
    // The page and the pager each keep a page number; both go back to 1 so they agree.
    curHelpPage = 1;
    help.curHelpPage = 1;
}

void PageGuaguale::CloseHelp() {
    help.Close();
    // The endless stroke has to be stopped here too, or it would keep running behind the closed
    // help.
    if (img_hand_gua) engine::Tweens().KillTarget(engine::TweenKey(img_hand_gua->GetTransform()));
}
