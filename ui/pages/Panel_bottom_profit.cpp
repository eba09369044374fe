/*
 * Slides a strip up from the bottom edge that pays the factory on screen a timed profit, once or,
 * through an advert, twice. Open leads to SlideIn, which fixes the amount in profit and calls
 * setUI to draw it; both buttons end in Pay, which credits the coins, marks the factory as
 * collected and redraws. The profit field is shared state: setUI only prints it, so a redraw at
 * noon or midnight keeps the amount set by the last slide in. Whether a factory has been paid is
 * held in its FactoryData, not here.
 */
#include "ui/pages/Panel_bottom_profit.h"

#include "core/GameManager.h"
#include "core/LocalSave.h"
#include "core/ObserverConfig.h"
#include "economy/FactoryData.h"
#include "economy/FactoryManager.h"
#include "engine/components/TweenSystem.h"
#include "engine/platform/Log.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "floor/NpcManager.h"
#include "progression/RankTable.h"
#include "services/AdVideoManager.h"
#include "ui/UiTweens.h"
#include "ui/pages/UiFormat.h"

namespace {

constexpr int kNoon = 12;

// Gives null when there is no scene or no factory manager, so callers test the result before use.
FactoryData* ShownFactory() {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    FactoryManager* factories = FactoryManager::Instance();
    return scene && factories ? factories->GetFactoryData(scene->CurShowFactoryID()) : nullptr;
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

void Panel_bottom_profit::Describe(engine::ComponentFields<Panel_bottom_profit>& fields) {
    fields.Bind("layer_1", &Panel_bottom_profit::layer_1)
        .Bind("layer_2", &Panel_bottom_profit::layer_2)
        .Bind("text_bottom_profit_time", &Panel_bottom_profit::text_bottom_profit_time)
        .Bind("text_bottom_profit_coin", &Panel_bottom_profit::text_bottom_profit_coin)
        .Bind("img_rank", &Panel_bottom_profit::img_rank)
        .Bind("btn_receive", &Panel_bottom_profit::btn_receive)
        .Bind("btn_ad", &Panel_bottom_profit::btn_ad);
}

void Panel_bottom_profit::Awake() {
    if (btn_receive) btn_receive->AddListener([this] { OnClick_recive(); });
    if (btn_ad) btn_ad->AddListener([this] { OnClick_ad(); });
}

// Both subscriptions are made and dropped together, so testing crossNoon alone is enough to keep a
// second call with true from registering the handlers twice.
void Panel_bottom_profit::Listen(bool listening) {
    if (!listening) {
        crossNoon = {};
        crossDay = {};
        return;
    }
    ObserverManager* bus = ObserverManager::Instance();
    if (!bus || crossNoon.IsConnected()) return;
    crossNoon =
        bus->AddListener(ObserverConfig::online_cross_12, this, &Panel_bottom_profit::onHandleOnlineCrossDayOr12);
    crossDay =
        bus->AddListener(ObserverConfig::online_cross_daily, this, &Panel_bottom_profit::onHandleOnlineCrossDayOr12);
}

// When the panel is up, Close clears isOpen and the listeners at once, but its callback runs only
// after the slide down. Setting isOpen and calling Listen after the branch therefore restores
// both, and the callback finds isOpen true unless the panel was closed again meanwhile.
void Panel_bottom_profit::Open() {
    if (isOpen) {
        engine::Ref<Panel_bottom_profit> self(this);
        Close([self] {
            if (self && self->isOpen) self->SlideIn();
        });
    } else {
        SlideIn();
    }
    isOpen = true;
    Listen(true);
}

// Does nothing when the panel is not open or has no rect, and then ac is never called. Otherwise
// the state is cleared before the slide starts, so a second Close during the slide returns early.
void Panel_bottom_profit::Close(std::function<void()> ac) {
    auto* rect = engine::RectTransform::Of(GetGameObject());
    if (!isOpen || !rect) return;
    isOpen = false;
    Listen(false);
    // Starts the way down from the fully shown position, even if a slide in was still under way.
    rect->SetAnchoredPosition({0, 0});
    engine::Tweens().KillTarget(engine::TweenKey(GetTransform()));
    DOAnchorPosY(*rect, HiddenY, SlideSeconds).SetUpdate(true).OnComplete([ac = std::move(ac)] {
        if (ac) ac();
    });
}

void Panel_bottom_profit::SlideIn() {
    auto* rect = engine::RectTransform::Of(GetGameObject());
    if (!rect) return;
    rect->SetAnchoredPosition({0, HiddenY});
    const GameSceneData* scene = GameManager::CurGameSceneData;
    const FactoryData* shown = ShownFactory();
    // The screen may have moved on to the newest or a locked floor while the panel went down.
    if (!scene || !shown || !shown->IsUnlock() || scene->CurShowFactoryID() == scene->CurFactoryID()) return;
    const FactoryManager* factories = FactoryManager::Instance();
    // Income for 300 seconds is taken once here; the receive button, the advert and later redraws
    // all use this stored value.
    profit = factories ? factories->GetIncome(ProfitSeconds) : BigNumber::Zero;
    setUI();
    // Ends an older slide on this transform first, or two tweens would move the panel at the same
    // time.
    engine::Tweens().KillTarget(engine::TweenKey(GetTransform()));
    DOAnchorPosY(*rect, 0, SlideSeconds).SetUpdate(true);
}

void Panel_bottom_profit::onHandleOnlineCrossDayOr12() {
    setUI();
}

void Panel_bottom_profit::setUI() {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    if (!scene) return;
    const auto& owners = NpcManager::rankNPC_in_factory_rankID_list;
    // Factory ids count from 1 and the list from 0: factory 3 reads owners[2]. The range test also
    // covers an id of 0, which gives -1.
    const int index = scene->CurShowFactoryID() - 1;
    if (img_rank && index >= 0 && index < static_cast<int>(owners.size())) {
        if (const RankInfo* rival = RankTable::Instance().GetRankInfo(owners[static_cast<std::size_t>(index)])) {
            img_rank->SetSprite(rival->photo);
            img_rank->SetNativeSize();
        }
    }
    const FactoryData* shown = ShownFactory();
    if (!shown) return;
    const bool collected = shown->IsReceiveTimeProfit();
    SetShown(layer_1, !collected);
    SetShown(layer_2, collected);
    if (collected && text_bottom_profit_time) {
        // Hour 11 still counts as morning and names 12点; from hour 12 on the text names 24点.
        const bool morning = GetGameObject().GetWorld().Clock().Now().hour < kNoon;
        text_bottom_profit_time->SetText(
            FormatTranslated("老板，给留口饭吃吧，请您<color=#ffaa00>{0}</color>后再来。",
                             LanguageManager::GetLanguageString(morning ? "12点" : "24点")));
    }
    if (!collected && text_bottom_profit_coin) text_bottom_profit_coin->SetText(profit.ToString());
}

void Panel_bottom_profit::receive(bool isDouble) {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    if (scene) Pay(scene->CurShowFactoryID(), profit, isDouble ? 2 : 1);
}

// Takes the factory and amount as arguments rather than reading the panel, because an advert may
// finish after the screen has moved to another factory. The collected flag is tested here, at the
// moment of payment, so a tap and an advert for the same factory cannot both pay. With an amount
// of 500, times 2 adds 1000 coins.
void Panel_bottom_profit::Pay(int factoryId, const BigNumber& amount, int times) {
    // The coins and the collected mark are stored together: a kill between them must not pay twice.
    const LocalSave::OneCommit commit;
    FactoryManager* factories = FactoryManager::Instance();
    FactoryData* factory = factories ? factories->GetFactoryData(factoryId) : nullptr;
    if (!factory) {
        engine::Log::Warn("timed profit: no factory {}, nothing paid", factoryId);
        return;
    }
    if (factory->IsReceiveTimeProfit()) {
        engine::Log::Info("timed profit of factory {} already collected this half day", factoryId);
        return;
    }
    GameManager::AddCoin(amount * static_cast<double>(times), true, true, true, false, nullptr);
    factory->SetIsReceiveTimeProfit(true);
    // Redraws for the factory on screen, which may differ from the one just paid.
    setUI();
}

void Panel_bottom_profit::OnClick_recive() {
    receive(false);
}

void Panel_bottom_profit::OnClick_ad() {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    if (!scene) return;
    // The factory id and amount are copied at the tap, since profit may be replaced by another
    // slide in before the video ends.
    AdVideoManager::ViewVideoFor(
        *this, [this, factoryId = scene->CurShowFactoryID(), amount = profit] { Pay(factoryId, amount, 2); }, {},
        AdPlacement);
}
