/*
 * Runs a share-trading game in which the player stakes coins or watches an advert, then buys and
 * sells along a moving price line. Either way in leads through ShowChartPanel to StartGame, and
 * after a short wait in Update, Run sets the round going. From then on Update advances the round,
 * which calls back at waypoints and at the end, and FollowDot draws its current state. The round
 * holds the cash, price and path, while staked, over and runWait track the page's phase. Over
 * closes the page and hands the cash to the result page.
 */
#include "sidegames/PageStock.h"

#include "core/GameManager.h"
#include "core/GameSceneData.h"
#include "core/GeneralUtils.h"
#include "core/GlobalData.h"
#include "core/LanguageManager.h"
#include "core/LocalSave.h"
#include "core/ObserverConfig.h"
#include "core/ObserverManager.h"
#include "core/SaturatingAdd.h"
#include "economy/FactoryManager.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/AdVideoManager.h"
#include "sidegames/PageStockResult.h"
#include "sidegames/StockPosEffect.h"
#include "ui/boosts/PageControls.h"
#include "ui/effects/EffectManager.h"
#include "ui/pages/FlyMsgManager.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/ShowPage.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/UILineDrawer.h"

namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
    if (button) button->SetInteractable(on);
}

void ShowButton(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->GetGameObject().SetActive(shown);
}

// Without factories the stake and the target are both zero, so the game can still be opened and
// played.
BigNumber Income(int seconds) {
    const FactoryManager* factories = FactoryManager::Instance();
    if (!factories) engine::Log::Warn("PageStock: no factories in this scene, the game is played for nothing");
    return factories ? factories->GetIncome(seconds) : BigNumber::Zero;
}

// Shifts a path point into the coordinates of the dot and the red line. The drawn line takes path
// points unshifted.
engine::Vector2 ChartPoint(engine::Vector2 path) {
    return {path.x - StockRound::offset.x, path.y - StockRound::offset.y};
}

} // namespace

void PageStock::Describe(engine::ComponentFields<PageStock>& fields) {
    DescribePage(fields);
    fields.Bind("text_coin", &PageStock::text_coin)
        .Bind("text_coin_invest", &PageStock::text_coin_invest)
        .Bind("text_coin_top", &PageStock::text_coin_top)
        .Bind("text_coin_cur", &PageStock::text_coin_cur)
        .Bind("text_greenDot_coin", &PageStock::text_greenDot_coin)
        .Bind("img_progress", &PageStock::img_progress)
        .Bind("text_right_list", &PageStock::text_right_list)
        .Bind("btn_buy", &PageStock::btn_buy)
        .Bind("btn_sell", &PageStock::btn_sell)
        .Bind("btn_invest", &PageStock::btn_invest)
        .Bind("btn_invest_ad", &PageStock::btn_invest_ad)
        .Bind("text_btn_invest", &PageStock::text_btn_invest)
        .Bind("text_btn_invest_ad", &PageStock::text_btn_invest_ad)
        .Bind("panel_top", &PageStock::panel_top)
        .Bind("panel_1", &PageStock::panel_1)
        .Bind("panel_2", &PageStock::panel_2)
        .Bind("panel_btn", &PageStock::panel_btn)
        .Bind("rt_redLine", &PageStock::rt_redLine)
        .Bind("line", &PageStock::line)
        .Bind("green_dot", &PageStock::green_dot)
        .Bind("green_dot_effect", &PageStock::green_dot_effect);
}

void PageStock::Awake() {
    PageBase::Awake();
    PageControls::OnClick(btn_invest, [this] { OnClick_invest(); });
    PageControls::OnClick(btn_invest_ad, [this] { OnClick_ad(); });
    PageControls::OnClick(btn_buy, [this] { OnClick_in(); });
    PageControls::OnClick(btn_sell, [this] { OnClick_out(); });
    // The round reports back through these two callbacks, which are set once here and not at each
    // Start.
    round.onWaypoint = [this](int point) { OnWaypoint(point); };
    round.onOver = [this] { Over(); };
}

void PageStock::Start() {
    if (panel_top)
        panel_top->SetAnchoredPosition(GeneralUtils::IsiPhoneX() ? engine::Vector2{0, 0} : engine::Vector2{0, 40});
}

bool PageStock::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    staked = false;
    over = false;
    // A negative runWait means that no start is pending.
    runWait = -1;
    const BigNumber coins = GameManager::CurGameSceneData ? GameManager::CurGameSceneData->Coin() : BigNumber::Zero;
    // The path is still empty: this Start only gives the round its stake and target, so they can
    // be shown and compared. The real path is drawn in StartGame, once the player is in.
    round.Start(Income(StakeSeconds), Income(TargetSeconds), {});
    SetText(text_coin, coins.ToString());
    SetText(text_btn_invest, round.Stake().ToString());
    SetText(text_btn_invest_ad, round.Stake().ToString());
    SetText(text_coin_invest, "0");
    SetText(text_coin_top, round.Target().ToString());
    SetText(text_coin_cur, "0");
    if (img_progress) img_progress->SetProgressValue(0);
    if (green_dot) green_dot->GetGameObject().SetActive(false);
    ShowButton(btn_close, true);
    PageControls::Show(panel_1, true);
    PageControls::Show(panel_2, false);
    PageControls::Show(panel_btn, false);
    // Having exactly the stake is enough: with 500 coins and a stake of 500 the button is on, with
    // 499 it is off.
    SetInteractable(btn_invest, !(coins < round.Stake()));
    return opened;
}

void PageStock::OnClick_invest() {
    const LocalSave::OneCommit commit;
    GameSceneData* scene = GameManager::CurGameSceneData;
    // The coins are checked again because they may have changed since Open set the button. The
    // staked flag keeps a second tap from paying twice.
    if (IsClose || staked || !scene || scene->Coin() < round.Stake()) return;
    const BigNumber before = scene->Coin();
    scene->SetCoin(before - round.Stake());
    Roll(text_coin, "PageStock_text_coin_roll", before, scene->Coin());
    if (EffectManager* effects = EffectManager::Instance()) effects->PlaySpendCoinEffec(nullptr, false);
    ShowChartPanel();
    PageControls::PlayClick();
}

void PageStock::OnClick_ad() {
    if (IsClose || staked) return;
    AdVideoManager::ViewVideoFor(
        *this,
        [this] {
            // Checked again when the advert answers, because the player may have staked coins in
            // the meantime. The round keeps the same stake, but no coins are taken for it.
            if (!staked) ShowChartPanel();
        },
        {}, "Ad_shares_free");
    PageControls::PlayClick();
}

// Common to the paid and the advert entry. It marks the round as staked, uses up one of the day's
// games, and hides the close button while the round is played.
void PageStock::ShowChartPanel() {
    staked = true;
    GlobalData::SetDailyCanStockNum(GlobalData::DailyCanStockNum() - 1);
    ShowButton(btn_close, false);
    PageControls::Show(panel_1, false);
    PageControls::Show(panel_2, true);
    PageControls::Show(panel_btn, true);
    StartGame();
}

void PageStock::StartGame() {
    // Draws come from the page's own generator if one is set, which makes the path repeatable with
    // a known generator.
    engine::Random& draws = random ? *random : engine::Random::Global();
    // Passes the round's own stake and target back in, so the amounts shown on the first panel
    // stay in force and only the path is new.
    round.Start(round.Stake(), round.Target(), StockRound::MakePath(draws));
    Roll(text_coin_invest, "PageStock_text_coin_invest_roll", BigNumber::Zero, round.Cash());
    for (std::size_t i = 0; i < text_right_list.size(); ++i)
        SetText(text_right_list[i], round.AxisLabel(static_cast<int>(i) + 1).ToStringEx("f1"));
    SetInteractable(btn_buy, false);
    SetInteractable(btn_sell, false);
    if (rt_redLine) rt_redLine->GetGameObject().SetActive(false);
    if (green_dot) green_dot->SetAnchoredPosition(StockRound::offset);
    if (line) line->ClearPoint();
    // Starts the wait that Update counts down; Run follows when it drops below zero.
    runWait = RunDelay;
}

void PageStock::Update() {
    if (IsClose) return;
    // Run is called once: when 0.01 s is left and a frame takes 0.016 s, runWait becomes -0.006,
    // and this test fails from then on. The wait follows game time, while the round itself
    // advances in unscaled time.
    if (runWait >= 0) {
        runWait -= static_cast<float>(GetWorld().GetTime().DeltaTime());
        if (runWait < 0) Run();
        return;
    }
    if (!round.Running()) return;
    round.Advance(GetWorld().GetTime().UnscaledDeltaTime());
    // Advance can end the round and call Over, which closes the page; there is then nothing left
    // to draw.
    if (!over) FollowDot();
}

void PageStock::Run() {
    // Cleared before the round runs, so that its waypoints build up from an empty line.
    if (line) line->ClearPoint();
    if (green_dot) green_dot->GetGameObject().SetActive(true);
    if (green_dot_effect) green_dot_effect->PlayEffect();
    round.Run();
    FollowDot();
}

void PageStock::OnWaypoint(int point) {
    // A waypoint outside the path is ignored, since it is used as an index below.
    if (!line || point < 0 || point >= static_cast<int>(round.Path().size())) return;
    // The line's last point runs with the dot; a point reached is pinned there and a new end starts from it.
    const engine::Vector2 reached = round.Path()[static_cast<std::size_t>(point)];
    // Reaching A on an empty line gives A, A, and the second point then follows the dot. Reaching
    // B pins that point to B and adds another, giving A, B, B.
    if (line->pointer.empty())
        line->AddPointer(reached);
    else
        line->UpdateEndPointer(reached);
    line->AddPointer(reached);
}

void PageStock::FollowDot() {
    const engine::Vector2 dot = round.Dot();
    if (line) line->UpdateEndPointer(dot);
    if (green_dot) green_dot->SetAnchoredPosition(ChartPoint(dot));
    SetText(text_greenDot_coin, round.Price().ToString());
    // Only while the next step is a purchase does the round decide about the buy button. While a
    // share is held, the button stays off as OnClick_in left it.
    if (round.Operation() == StockRound::emOperationType::buy) SetInteractable(btn_buy, round.BuyOn());
}

void PageStock::OnClick_in() {
    // Read before Buy changes the cash, as the starting number for the roll.
    const BigNumber before = round.Cash();
    // The order matters: on a closed page Buy is not even tried, and a refused purchase leaves the
    // buttons as they are.
    if (IsClose || !round.Buy()) return;
    SetInteractable(btn_buy, false);
    SetInteractable(btn_sell, true);
    if (rt_redLine) {
        rt_redLine->GetGameObject().SetActive(true);
        // Marks the height at which the share was bought; only y changes, so the line keeps its
        // place across the chart.
        rt_redLine->SetAnchoredPosition({rt_redLine->AnchoredPosition().x, ChartPoint(round.Dot()).y});
    }
    Roll(text_coin_invest, "PageStock_text_coin_invest_roll", before, round.Cash());
    PageControls::PlayClick();
}

void PageStock::OnClick_out() {
    const BigNumber before = round.Cash();
    const BigNumber netBefore = round.Net();
    if (IsClose || !round.Sell()) return;
    // If the sale ends the round, Over has already closed the page, and the buttons and numbers
    // need no update.
    if (!over) {
        SetInteractable(btn_buy, true);
        SetInteractable(btn_sell, false);
        Roll(text_coin_invest, "PageStock_text_coin_invest_roll", before, round.Cash());
        ShowNet(netBefore);
    }
    PageControls::PlayClick();
}

void PageStock::ShowNet(const BigNumber& before) {
    // For a loss the minus sign is added here, so a Net of 50 reads -50, and the text is set at
    // once. A gain rolls up from the earlier value.
    if (round.NetIsLoss()) {
        SetText(text_coin_cur, PageControls::FillIn("-{0}", round.Net().ToString()));
    } else {
        Roll(text_coin_cur, "PageStock_text_coin_cur_roll", before, round.Net());
    }
    if (img_progress) img_progress->SetProgressValue(round.Progress());
}

// The result counts the cash alone, so a unit still held at the bell is gone: the player is told what it cost.
void PageStock::TellLostShare() const {
    const BigNumber lost = round.HeldPrice();
    // Nothing held means nothing lost, so no message appears.
    if (lost == BigNumber::Zero) return;
    if (FlyMsgManager* toasts = FlyMsgManager::Instance())
        toasts->PlayFlyMsg(LanguageManager::GetLanguageString("收盘时仍持有的股票已作废") + "|coin#" + lost.ToString(),
                           FlyMsgManager::Delay);
}

void PageStock::Over() {
    const LocalSave::OneCommit commit;
    // One round gives one result page and is counted once, even if the end is reported again.
    if (over) return;
    over = true;
    // Cash and stake are copied before the page closes, so the result does not depend on what
    // closing does.
    const PageStockResult::Args result{round.Cash(), round.Stake()};
    Close(false);
    ShowPage_noPool(result);
    // Still reads the held price from the round after Close, so Close must leave the round
    // untouched.
    TellLostShare();
    // The counter stays at its limit instead of wrapping round.
    GlobalData::SetTotalStockNum(SaturatingAdd(GlobalData::TotalStockNum(), 1));
    if (ObserverManager* bus = ObserverManager::Instance()) {
        bus->Broadcast(ObserverConfig::check_task, StockTask, 1);
        bus->Broadcast(ObserverConfig::mainLine_notice_over, MainLineQuest);
    }
}

void PageStock::Close(bool isEnableObserverClose) {
    PageBase::Close(isEnableObserverClose);
    // Cancels a start still waiting, so a closed page does not set the round going.
    runWait = -1;
    if (green_dot_effect) green_dot_effect->StopEffect();
}

void PageStock::Roll(const engine::Ref<engine::Text>& text, const char* id, const BigNumber& from,
                     const BigNumber& to) {
    if (!text) return;
    // Without an effect manager the final amount is written straight away, so the number is right
    // even when nothing rolls.
    if (EffectManager* effects = EffectManager::Instance())
        effects->NumberRollEffect_delay(*text, id, from, to, 0);
    else
        text->SetText(to.ToString());
}
