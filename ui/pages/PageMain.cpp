/*
 * Keeps the main screen in step with the game state. Awake wires the buttons, Start subscribes to
 * the bus and paints the first values, and from then on the listeners repaint single parts. The
 * rank, diamond and title handlers take no payload and read the current value themselves, which is
 * why Start can call them directly. The tutorial groups, the gift bag button and the pointing hand
 * are driven through the public methods. Object references are tested before use, so a missing one
 * leaves out its own piece and the rest still works.
 */
#include "ui/pages/PageMain.h"

#include "core/Announce.h"
#include "core/ERedDotType.h"
#include "core/GameManager.h"
#include "core/GeneralUtils.h"
#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "core/SoundController.h"
#include "economy/FactoryManager.h"
#include "engine/coro/Wait.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteFrameAnimation.h"
#include "engine/ui/Text.h"
#include "progression/GuideManager.h"
#include "progression/RankManager.h"
#include "progression/TitleTable.h"
#include "services/AnalyticsManager.h"
#include "ui/effects/EffectManager.h"
#include "ui/pages/MainScreenParts.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/Panel_menu.h"
#include "ui/pages/ShowPage.h"

#include <string>

namespace {

// The stage at which ShowGuideObj offers the ladder button; OnClick_rank compares with the same
// constant, so the tracked click belongs to the stage that shows the button.
constexpr int kRankButtonStep = 9;
constexpr int kMainLineStep = 10;
// The CurMainLineID value that stands for no quest left; the quest button is hidden on it.
constexpr int kNoMainLine = -1;
// The hand copies its target's position once, so after opening the menu it waits this long before
// reading the button's place.
constexpr double kHandDelaySeconds = 0.5;

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void OpenPage(std::string_view page) {
    ShowPage(page);
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(EnSound::click_btn);
}

void Anchor(engine::RectTransform* rect, engine::Vector2 at) {
    if (rect) rect->SetAnchoredPosition(at);
}

// Tries the object's components in order and returns the first that casts to T, so T may also be a
// base class of the real component. Null when the object is missing or nothing matches.
template <class T> T* PartOn(const engine::Ref<engine::GameObject>& object) {
    if (!object) return nullptr;
    for (engine::Component* component : object->GetComponents<engine::Component>()) {
        if (auto* part = dynamic_cast<T*>(component)) return part;
    }
    return nullptr;
}

void Listen(engine::Button* button, std::function<void()> handler) {
    if (button) button->AddListener(std::move(handler));
}

} // namespace

void PageMain::Describe(engine::ComponentFields<PageMain>& fields) {
    fields.Bind("text_coin", &PageMain::text_coin)
        .Bind("text_rank", &PageMain::text_rank)
        .Bind("text_diamond", &PageMain::text_diamond)
        .Bind("text_title", &PageMain::text_title)
        .Bind("img_head", &PageMain::img_head)
        .Bind("panel_top", &PageMain::panel_top)
        .Bind("panel_bottom", &PageMain::panel_bottom)
        .Bind("panel_braxil", &PageMain::panel_braxil)
        .Bind("panel_profit", &PageMain::panel_profit)
        .Bind("panel_menu", &PageMain::panel_menu)
        .Bind("panel_happy", &PageMain::panel_happy)
        .Bind("panel_hand", &PageMain::panel_hand)
        .Bind("image_hand", &PageMain::image_hand)
        .Bind("mainMenu", &PageMain::mainMenu)
        .Bind("btn_rank", &PageMain::btn_rank)
        .Bind("righMenu", &PageMain::righMenu)
        .Bind("bottomMenu", &PageMain::bottomMenu)
        .Bind("mainLineTask", &PageMain::mainLineTask)
        .Bind("starPanel", &PageMain::starPanel)
        .Bind("giftBagPanel", &PageMain::giftBagPanel)
        .Bind("btn_head", &PageMain::btn_head)
        .Bind("btn_title", &PageMain::btn_title)
        .Bind("btn_ladder", &PageMain::btn_ladder)
        .Bind("btn_mainLine", &PageMain::btn_mainLine);
}

void PageMain::Awake() {
    Instance = this;
    Listen(btn_head.Get(), [this] { OnClick_head(); });
    Listen(btn_title.Get(), [this] { OnClick_title(); });
    Listen(btn_ladder.Get(), [this] { OnClick_rank(); });
    Listen(btn_mainLine.Get(), [this] { OnClick_mainLine(); });
}

void PageMain::Start() {
    // A tall screen moves the top panel 40 units down and the bottom panel 30 units up; any other
    // screen puts both at 0.
    const bool tall = GeneralUtils::IsiPhoneX();
    Anchor(panel_top ? engine::RectTransform::Of(*panel_top) : nullptr, {0, tall ? -40.0f : 0.0f});
    if (ObserverManager* bus = ObserverManager::Instance()) {
        factoryChange = bus->AddListener(ObserverConfig::factory_change, this, &PageMain::OnFactoryChange);
        factoryUnlock = bus->AddListener(ObserverConfig::factory_unlock, this, &PageMain::OnFactoryUnlock);
        coinChange = bus->AddListener(ObserverConfig::coin_change, this, &PageMain::OnCoinChange);
        rankChange = bus->AddListener(ObserverConfig::userRank_change, this, &PageMain::OnRankChange);
        diamondChange = bus->AddListener(ObserverConfig::diamond_change, this, &PageMain::OnDiamondChange);
        titleChange = bus->AddListener(ObserverConfig::title_change, this, &PageMain::OnTitleChange);
        headChange = bus->AddListener(ObserverConfig::head_change, this, &PageMain::OnHeadChange);
    }
    // The bus reports only later changes, so the starting values are painted here. Coins go
    // through ShowCoins and not OnCoinChange, because there is no old amount to roll from yet.
    OnRankChange();
    OnDiamondChange();
    OnTitleChange();
    ShowCoins();
    ShowHappyPanel();
    HideHand();
    if (GlobalData::CurMainLineID() == kNoMainLine) HideMainLineTaskBtn();
    Anchor(panel_bottom.Get(), {0, tall ? 30.0f : 0.0f});
}

// ---- the tutorial's groups

void PageMain::ShowGuideObj() {
    const int stage = GlobalData::GuideStage();
    if (stage >= GuideOverStep) {
        for (const auto* group : {&mainMenu, &btn_rank, &righMenu, &bottomMenu, &mainLineTask, &starPanel})
            SetShown(*group, true);
        // Must follow the loop, which has just switched the quest button on together with the
        // other groups.
        if (GlobalData::CurMainLineID() == kNoMainLine) HideMainLineTaskBtn();
        return;
    }
    // Clears what an earlier stage left visible. mainMenu and righMenu have no line of their own
    // below, so this call alone keeps them hidden before stage 10.
    HideGuideObj();
    SetShown(starPanel, stage >= 3);
    // At stage 7, for example, the star panel (7 >= 3) and this group (5 to 8) are on, while the
    // two exact comparisons below fail and leave their buttons off.
    SetShown(bottomMenu, stage >= 5 && stage <= 8);
    SetShown(btn_rank, stage == kRankButtonStep);
    SetShown(mainLineTask, stage == kMainLineStep);
}

void PageMain::HideGuideObj() {
    for (const auto* group : {&mainMenu, &btn_rank, &righMenu, &bottomMenu, &mainLineTask, &starPanel})
        SetShown(*group, false);
}

void PageMain::HideMainLineTaskBtn() {
    SetShown(mainLineTask, false);
}

// Slides the button in only while the countdown is above 0; at 0 the call does nothing.
// CloseGiftBagPanel has no such test, so the button can still be slid out after the countdown has
// ended.
void PageMain::ShowGiftBagPanel() {
    if (auto* gift = PartOn<GiftBagButton>(giftBagPanel); gift && GlobalData::NoviceGiftBagCountdown() > 0)
        gift->SlideIn();
}

void PageMain::CloseGiftBagPanel() {
    if (auto* gift = PartOn<GiftBagButton>(giftBagPanel)) gift->SlideOut();
}

// ---- the pointing hand

void PageMain::ShowHand(const engine::GameObject& target) {
    if (!panel_hand) return;
    panel_hand->SetActive(true);
    // The position is taken once; the hand does not follow a target that moves afterwards.
    panel_hand->GetTransform().SetPosition(target.GetTransform().Position());
    if (image_hand) image_hand->Play();
}

void PageMain::HideHand() {
    if (image_hand) image_hand->Stop();
    SetShown(panel_hand, false);
}

// With the menu already open the hand points at once. Otherwise the menu is opened first and the
// coroutine places the hand after the delay.
void PageMain::ShowHandToGuaguale() {
    if (!panel_menu || !panel_menu->btn_guaguale) return;
    if (panel_menu->IsOpen()) {
        ShowHand(*panel_menu->btn_guaguale);
        return;
    }
    panel_menu->Open();
    StartCoroutine(HandToGuagualeLater());
}

engine::Coroutine PageMain::HandToGuagualeLater() {
    co_await engine::WaitForSeconds(kHandDelaySeconds);
    // Tested again because the menu or its button may have gone during the wait.
    if (panel_menu && panel_menu->btn_guaguale) ShowHand(*panel_menu->btn_guaguale);
}

// ---- buttons

void PageMain::OnClick_head() {
    OpenPage(PageConfig::PagePerson);
}

void PageMain::OnClick_title() {
    OpenPage(PageConfig::PageTitle);
}

// At the ladder stage the click is recorded for analytics but does not advance the tutorial,
// unlike OnClick_mainLine. The last line announces the ladder's red dot as off.
void PageMain::OnClick_rank() {
    ShowPage(PageConfig::PageRank);
    if (GlobalData::GuideStage() == kRankButtonStep) AnalyticsManager::Track("Guide_18");
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(EnSound::click_btn);
    Announce(ObserverConfig::redDot_change, ERedDotType::rank_red, false);
}

void PageMain::OnClick_mainLine() {
    ShowPage(PageConfig::PageMainLine);
    // Only a click at this stage is tracked and moves the tutorial on; at other stages the button
    // just opens the page and clears its red dot.
    if (GlobalData::GuideStage() == kMainLineStep) {
        AnalyticsManager::Track("Guide_22");
        if (GuideManager* guide = GuideManager::Instance()) guide->NextStep();
    }
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(EnSound::click_btn);
    Announce(ObserverConfig::redDot_change, ERedDotType::mainLine_red, false);
}

// ---- listeners

void PageMain::OnFactoryChange() {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    FactoryManager* factories = FactoryManager::Instance();
    if (!scene || !factories) return;
    const int shown = scene->CurShowFactoryID();
    const FactoryData* data = factories->GetFactoryData(shown);
    if (!data) return;
    if (auto* income = PartOn<IncomePanel>(panel_profit)) {
        // With current factory 3, showing an unlocked factory 2 opens the income panel; showing
        // factory 3 itself or a locked factory 4 closes it.
        if (data->IsUnlock() && shown != scene->CurFactoryID())
            income->Open();
        else
            income->Close();
    }
    // Up to and including stage 10 ShowGuideObj decides about the bottom group for factory 1, so
    // it must not be overridden here.
    if (shown == 1 && GlobalData::GuideStage() <= GuideOverStep) return;
    SetShown(bottomMenu, data->IsUnlock());
}

// Uses the same guard as OnFactoryChange. For other factories the bottom group appears whatever
// the tutorial stage, and the happy panel is checked again because the current factory may have
// changed.
void PageMain::OnFactoryUnlock(const int& fid) {
    if (fid == 1 && GlobalData::GuideStage() <= GuideOverStep) return;
    SetShown(bottomMenu, true);
    ShowHappyPanel();
}

// The gain is unused: the final amount is read from the scene, so the label and the end of the
// roll agree. Going from 100 to 150, the label shows 150 at once and later rolls from 100 to 150.
void PageMain::OnCoinChange(const BigNumber&, const BigNumber& old) {
    ShowCoins();
    const GameSceneData* scene = GameManager::CurGameSceneData;
    EffectManager* effects = EffectManager::Instance();
    if (scene && effects && text_coin)
        effects->NumberRollEffect_delay(*text_coin, "mainCoinRoll", old, scene->Coin(), CoinRollDelay);
}

// Shows 0 while there is no RankManager.
void PageMain::OnRankChange() {
    RankManager* rank = RankManager::Instance();
    if (text_rank) text_rank->SetText(std::to_string(rank ? rank->GetMyCoinRank() : 0));
}

void PageMain::OnDiamondChange() {
    if (text_diamond) text_diamond->SetText(std::to_string(GlobalData::Diamond()));
}

// Without a scene the old title stays, whereas ShowCoins falls back to "0".
void PageMain::OnTitleChange() {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    if (text_title && scene) text_title->SetText(TitleTable::Instance().GetTitleInfo(scene->CurTitleID()).name);
}

// The player's head, rather than the picture of an empty name that would blank it.
void PageMain::OnHeadChange() {
    if (img_head) img_head->SetSprite(GeneralUtils::GetSelfHead());
}

void PageMain::ShowCoins() {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    if (text_coin) text_coin->SetText(scene ? scene->Coin().ToString() : "0");
}

// Visible from current factory 2 on, and hidden when there is no scene. Only Start and
// OnFactoryUnlock refresh it.
void PageMain::ShowHappyPanel() {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    SetShown(panel_happy, scene && scene->CurFactoryID() > 1);
}
