/*
 * Shows the ladder rows and the player's own panel, and keeps them current while the page is open.
 * Awake collects the rows once; Open subscribes, refreshes them through UpdataRankItem and slides
 * the panel in, and Close undoes the subscriptions. Rows are found by place or by rival id, and
 * both the announcements and the reminder page use this to scroll to one. A finished acquisition
 * arrives in OnHandleSaleEnd, which starts the stamp, announces the follow-up checks and closes
 * the page, so what comes after the stamp must not depend on the page.
 */
#include "progression/PageRank.h"

#include "core/Announce.h"
#include "core/GeneralUtils.h"
#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "engine/coro/Wait.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "progression/EAchievementType.h"
#include "progression/EnGuideStage.h"
#include "progression/PageRankBuy.h"
#include "progression/RankItem.h"
#include "progression/RankManager.h"
#include "progression/RankTable.h"
#include "ui/UiTweens.h"
#include "ui/effects/EffectManager.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/ShowPage.h"

#include <string>

namespace {

// The player's panel waits at y -300 and rises to 64 in half a second.
constexpr float kMyPanelHidden = -300;
constexpr float kMyPanelShown = 64;
constexpr float kMyPanelSeconds = 0.5f;
constexpr int kMedalPlaces = 3;

void OpenResult(int rid) {
    ShowPage_noPool(PageRankBuy::Args{rid});
}

} // namespace

void PageRank::Describe(engine::ComponentFields<PageRank>& fields) {
    DescribePage(fields);
    fields.Bind("img_my_rank", &PageRank::img_my_rank)
        .Bind("text_my_rank", &PageRank::text_my_rank)
        .Bind("img_my_head", &PageRank::img_my_head)
        .Bind("text_my_rank_num", &PageRank::text_my_rank_num)
        .Bind("text_my_name", &PageRank::text_my_name)
        .Bind("scrollRect", &PageRank::scrollRect)
        .Bind("viewPointTransform", &PageRank::viewPointTransform)
        .Bind("contentTransform", &PageRank::contentTransform)
        .Bind("panel_my", &PageRank::panel_my)
        .Bind("btn_coin", &PageRank::btn_coin);
}

void PageRank::Awake() {
    PageBase::Awake();
    Instance = this;
    // The rows are gathered only here. A row added under contentTransform later would not be
    // refreshed, searched or collapsed by the loops over rankItems.
    if (contentTransform)
        for (RankItem* item : contentTransform->GetGameObject().GetComponentsInChildren<RankItem>(true))
            rankItems.emplace_back(item);
    if (btn_coin) btn_coin->AddListener([this] { OnClick_coin(); });
}

// The handlers point at this page, so they are removed here too, in case it is destroyed without
// having been closed.
void PageRank::OnDestroy() {
    StopListening();
}

bool PageRank::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    if (img_my_head) img_my_head->SetSprite(GeneralUtils::GetSelfPhoto());
    if (text_my_name) text_my_name->SetText(GlobalData::Nickname());
    // rankUi stands for all three subscriptions, which are made and dropped together. If one were
    // handled apart from the others, this test would no longer prevent double registration.
    if (ObserverManager* bus = ObserverManager::Instance(); bus && !rankUi.IsConnected()) {
        rankUi = bus->AddListener(ObserverConfig::update_rank_ui, [this] { UpdataRankItem(); });
        rankSale = bus->AddListener(ObserverConfig::rank_sale, this, &PageRank::OnHandleSaleEnd);
        openSub = bus->AddListener(ObserverConfig::rank_item_open_sub, this, &PageRank::OnHandleOpenSub);
    }
    if (panel_my) panel_my->SetAnchoredPosition({0, kMyPanelHidden});
    UpdataRankItem();
    PlayMyPanelAni();
    CheckRedDot();
    if (GlobalData::GuideStage() == GuideStage) StartCoroutine(GuideAfterFrame());
    return opened;
}

// The rival's row is opened only once the opening frame has ended. The tutorial is told even when
// no row holds that rival, so its step does not wait on the row.
engine::Coroutine PageRank::GuideAfterFrame() {
    co_await engine::EndOfFrame();
    if (RankItem* rival = GetRankItem_id(GuideRival)) rival->OpenSub();
    Announce(ObserverConfig::check_guide, EnGuideInStep::rival_speaks);
}

void PageRank::StopListening() {
    rankUi.Disconnect();
    rankSale.Disconnect();
    openSub.Disconnect();
}

void PageRank::Close(bool isEnableObserverClose) {
    PageBase::Close(isEnableObserverClose);
    for (const engine::Ref<RankItem>& item : rankItems)
        if (item) item->CloseSub_now();
    StopListening();
    // The stage is read afresh at closing, so a tutorial that moved on while the page was open
    // gets no message from here.
    if (GlobalData::GuideStage() == GuideStage) Announce(ObserverConfig::check_guide, EnGuideInStep::tap_rank_close);
}

void PageRank::UpdataRankItem() {
    for (const engine::Ref<RankItem>& item : rankItems)
        if (item) item->SetData();
    UpdataMyRank();
}

// Without a manager or an entry for the player, the panel keeps what it showed before.
void PageRank::UpdataMyRank() {
    RankManager* ranks = RankManager::Instance();
    const RankData* me = ranks ? ranks->GetMyRankData() : nullptr;
    if (!me) return;
    if (text_my_rank_num) text_my_rank_num->SetText(me->CoinNum().ToString());
    const int place = me->CoinRank();
    // Place 2 shows the sprite rank_medal_2 and an empty text; place 4 hides the medal and writes
    // "4". The lower bound keeps a place of 0 from asking for a medal sprite.
    const bool medal = place >= 1 && place <= kMedalPlaces;
    if (img_my_rank) {
        img_my_rank->GetGameObject().SetActive(medal);
        if (medal) img_my_rank->SetSprite("rank_medal_" + std::to_string(place));
    }
    if (text_my_rank) text_my_rank->SetText(medal ? "" : std::to_string(place));
}

void PageRank::PlayMyPanelAni() {
    if (!panel_my) return;
    // Going back to the hidden position first makes each call play the whole rise, also when the
    // panel is already up.
    panel_my->SetAnchoredPosition({0, kMyPanelHidden});
    DOAnchorPosY(*panel_my, kMyPanelShown, kMyPanelSeconds).SetEase(engine::Ease::OutCirc).SetUpdate(true);
}

// The loop does not stop at the first hit, so each live row runs its own check and not just those
// up to the first one that is due.
bool PageRank::CheckRedDot() {
    bool any = false;
    for (const engine::Ref<RankItem>& item : rankItems)
        if (item && item->CheckRedDot()) any = true;
    return any;
}

// Matches the row's index; GetRankItem_id matches the id of the rival the row holds. The two
// numbers are not interchangeable.
RankItem* PageRank::GetRankItem(int rankIndex) {
    for (const engine::Ref<RankItem>& item : rankItems)
        if (item && item->index == rankIndex) return item.Get();
    return nullptr;
}

RankItem* PageRank::GetRankItem_id(int rid) {
    for (const engine::Ref<RankItem>& item : rankItems)
        if (item && item->EntryID() == rid) return item.Get();
    return nullptr;
}

void PageRank::CenterOn(const RankItem& item) {
    const auto* target = engine::RectTransform::Of(item.GetGameObject());
    if (scrollRect && viewPointTransform && contentTransform && target)
        GeneralUtils::CenterOnItem(*scrollRect, *viewPointTransform, *contentTransform, *target);
}

// Takes the first match in the order the rows were collected. When no row is due, the list keeps
// its scroll position.
void PageRank::MoveToFristCanBuyItem() {
    for (const engine::Ref<RankItem>& item : rankItems) {
        if (item && item->CheckRedDot()) {
            CenterOn(*item);
            return;
        }
    }
}

void PageRank::OnHandleOpenSub(int rankIndex) {
    if (const RankItem* item = GetRankItem(rankIndex)) CenterOn(*item);
}

// Goes from place to ladder entry to table row. If a step finds nothing, info is null and the
// stamp and popup are skipped, but the achievement and main line checks still go out and the page
// still closes.
void PageRank::OnHandleSaleEnd(int rankIndex) {
    RankManager* ranks = RankManager::Instance();
    const RankData* entry = ranks ? ranks->GetRankData_rank(rankIndex) : nullptr;
    info = entry ? RankTable::Instance().GetRankInfo(entry->ID()) : nullptr;
    Announce(ObserverConfig::achi_check, EAchievementType::rival_acquired);
    if (info) {
        // The callback copies the rival's id and calls a free function, because this page is
        // closed below without waiting for the stamp. Without an effect manager the popup opens at
        // once.
        if (EffectManager* effects = EffectManager::Instance())
            effects->PlayHetongEffect(GlobalData::Nickname(), info->name, info->asset,
                                      [rid = info->id] { OpenResult(rid); });
        else
            OpenResult(info->id);
    }
    Announce(ObserverConfig::mainLine_check);
    Close(false);
}

void PageRank::OnClick_coin() {
    UpdataRankItem();
    PlayMyPanelAni();
}
