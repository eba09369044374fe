/*
 * Draws one ladder row and runs its fold-out panel. The row finds its entry by place, `index`,
 * each time it needs it, so after a re-sort the same row can show another rival once SetData runs
 * again. OpenSub fills the panel through SetSub and then animates its height and scale; CloseSub
 * animates back, and CloseSub_now does the same without tweens. A purchase is left to RankManager,
 * and the row swaps its button for the bought mark only when that succeeds.
 */
#include "progression/RankItem.h"

#include "core/Announce.h"
#include "core/GameManager.h"
#include "core/GeneralUtils.h"
#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "core/SoundController.h"
#include "engine/components/TransformTweens.h"
#include "engine/components/TweenSystem.h"
#include "engine/math/Color.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/RankManager.h"
#include "progression/RankTable.h"
#include "ui/UiTweens.h"

#include <string>

namespace {

constexpr float kOpenSeconds = 0.3f;
constexpr float kCloseSeconds = 0.2f;
constexpr float kTalkSeconds = 0.5f;

void ClickSound() {
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(EnSound::click_btn);
}

// Pictures are looked up only when the name changed; the image's object remembers the last one. They keep the
// row's frame sizes, which the pictures' own sizes would overflow.
void ShowSprite(const engine::Ref<engine::Image>& image, const std::string& name) {
    if (!image || name.empty() || image->GetGameObject().Name() == name) return;
    image->GetGameObject().SetName(name);
    image->SetSprite(name);
}

void SetShown(engine::GameObject* part, bool shown) {
    if (part && part->ActiveSelf() != shown) part->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetScale(const engine::Ref<engine::RectTransform>& rect, engine::Vector3 scale) {
    if (rect) rect->GetTransform().SetLocalScale(scale);
}

RankData* EntryAt(int place) {
    RankManager* ranks = RankManager::Instance();
    return ranks ? ranks->GetRankData_rank(place) : nullptr;
}

// 0 stands for no ladder. SetSub and CheckRedDot compare with it only after they have found an
// entry, so there the player has a real place.
int MyPlace() {
    RankManager* ranks = RankManager::Instance();
    return ranks ? ranks->GetMyCoinRank() : 0;
}

} // namespace

void RankItem::Describe(engine::ComponentFields<RankItem>& fields) {
    fields.Setting("index", &RankItem::index)
        .Bind("img_rank", &RankItem::img_rank)
        .Bind("text_rank", &RankItem::text_rank)
        .Bind("img_head", &RankItem::img_head)
        .Bind("text_name", &RankItem::text_name)
        .Bind("text_num", &RankItem::text_num)
        .Bind("btn_sub", &RankItem::btn_sub)
        .Bind("img_red", &RankItem::img_red)
        .Bind("img_bg", &RankItem::img_bg)
        .Bind("panel_sub", &RankItem::panel_sub)
        .Bind("img_photo", &RankItem::img_photo)
        .Bind("text_desc1", &RankItem::text_desc1)
        .Bind("text_desc2", &RankItem::text_desc2)
        .Bind("text_build_price", &RankItem::text_build_price)
        .Bind("img_build", &RankItem::img_build)
        .Bind("btn_sale", &RankItem::btn_sale)
        .Bind("img_saled", &RankItem::img_saled)
        .Bind("Text_buildName", &RankItem::Text_buildName)
        .Bind("Text_npc_talk", &RankItem::Text_npc_talk)
        .Bind("rt_npc_talk", &RankItem::rt_npc_talk)
        .Bind("btn_jia", &RankItem::btn_jia);
}

void RankItem::Awake() {
    if (btn_jia) btn_jia->AddListener([this] { OnClickJia(); });
    if (btn_sale) btn_sale->AddListener([this] { OcClickSale(); });
}

// Whatever state the panel was laid out in, the row begins closed.
void RankItem::Start() {
    CloseSub_now();
}

int RankItem::EntryID() const {
    const RankData* entry = EntryAt(index);
    return entry ? entry->ID() : 0;
}

void RankItem::SetData() {
    const RankData* entry = EntryAt(index);
    if (!entry) {
        SetShown(&GetGameObject(), false);
        return;
    }
    // A row hidden earlier for want of an entry comes back here when its place is filled.
    SetShown(&GetGameObject(), true);
    isSelf = entry->IsPlayer();
    // A rival whose table row is missing keeps the name and head shown before; its wealth is still
    // written below.
    if (isSelf) {
        SetText(text_name, GlobalData::Nickname());
        ShowSprite(img_head, GeneralUtils::GetSelfPhoto());
    } else if (const RankInfo* row = RankTable::Instance().GetRankInfo(entry->ID())) {
        SetText(text_name, row->name);
        ShowSprite(img_head, row->head);
    }
    SetText(text_num, entry->CoinNum().ToString());
    if (img_bg) img_bg->SetSprite(isSelf ? "panel_d_" : "panel_d");
    // Set for both cases, because a re-sort can turn the player's row into a rival's and back.
    const engine::Color ink = isSelf ? engine::Color{0, 0, 0, 1} : engine::Color{1, 1, 1, 1};
    for (const engine::Ref<engine::Text>* text : {&text_rank, &text_name, &text_num})
        if (*text) (*text)->SetColor(ink);
    // The player has no detail panel, so the toggle is hidden; OnClickJia tests isSelf as well.
    if (btn_sub) SetShown(&btn_sub->GetGameObject(), !isSelf);
    if (isSelf) b_price = BigNumber::Zero;
}

// Without an entry or its table row the panel keeps what it showed before.
void RankItem::SetSub() {
    RankData* entry = EntryAt(index);
    const RankInfo* row = entry ? RankTable::Instance().GetRankInfo(entry->ID()) : nullptr;
    if (!row || row->id == 0) return;
    ShowSprite(img_photo, row->photo);
    ShowSprite(img_build, row->icon);
    SetText(text_desc1, row->desc1);
    SetText(text_desc2, row->desc2);
    SetText(Text_buildName, row->asset);
    const bool bought = entry->IsSaled_coin();
    SetText(Text_npc_talk, bought ? row->speak2 : row->speak1);
    b_price = RankManager::GetSalePrice(row->id).value_or(BigNumber::Zero);
    SetText(text_build_price, b_price.ToString());
    if (btn_sale) SetShown(&btn_sale->GetGameObject(), !bought);
    SetShown(img_saled.Get(), bought);
    const GameSceneData* scene = GameManager::CurGameSceneData;
    // Places count from the top, so a larger index is further down: with the player at place 5,
    // row 6 can be enabled and row 4 cannot, whatever the coins.
    if (btn_sale && !bought) btn_sale->SetInteractable(MyPlace() < index && scene && scene->Coin() >= b_price);
}

// The row is its header above the panel, so it grows and shrinks with the panel.
void RankItem::SetSubHeight(float height) {
    if (!panel_sub) return;
    if (auto* rect = engine::RectTransform::Of(GetGameObject())) {
        // The header is the row's height less the panel's present height, so the panel must be
        // resized last. With a row of 440 and a panel of 340, a new height of 170 gives a header
        // of 100 and a row of 270; resizing the panel first would give a header of 270 and leave
        // the row at 440.
        const float header = rect->SizeDelta().y - panel_sub->SizeDelta().y;
        rect->SetSizeDelta({rect->SizeDelta().x, header + height});
    }
    panel_sub->SetSizeDelta({SubWidth, height});
}

// The height tween drives a plain callback, so it is started under the key of the panel's
// transform, and that key is how it is found here. Without this, a quick second tap would leave an
// opening and a closing tween writing different heights in turn.
void RankItem::StopTweens() {
    if (panel_sub) TweensOf(*this).KillTarget(engine::TweenKey(panel_sub->GetTransform()));
    if (rt_npc_talk) TweensOf(*this).KillTarget(engine::TweenKey(rt_npc_talk->GetTransform()));
}

// The tweens go first: one still running would set its own height again on the next frame.
void RankItem::CloseSub_now() {
    StopTweens();
    SetScale(rt_npc_talk, {0, 0, 1});
    SetScale(panel_sub, {1, 0, 1});
    SetSubHeight(0);
    if (btn_sub) btn_sub->SetSprite("btn_down");
    isOpen = false;
}

void RankItem::OpenSub() {
    SetSub();
    StopTweens();
    SetScale(rt_npc_talk, {0, 0, 1});
    if (!panel_sub) return;
    // The row may be destroyed while the tweens run, so the callbacks hold a Ref and test it
    // before each use.
    engine::Ref<RankItem> self(this);
    // Starts from the present height and not from 0, so a tap during closing carries on from where
    // the panel is.
    const float from = panel_sub->SizeDelta().y;
    DOValue(engine::TweenKey(panel_sub->GetTransform()), from, SubHeight, kOpenSeconds,
            [self](float height) {
                if (self) self->SetSubHeight(height);
            })
        .SetEase(engine::Ease::OutCirc)
        .SetUpdate(true)
        .OnComplete([self] {
            // The talk bubble starts to grow only once the panel has its full height, and
            // rank_item_open_sub is sent at that moment, not at the tap.
            if (!self) return;
            if (self->rt_npc_talk)
                engine::DOScale(self->rt_npc_talk->GetTransform(), 1.0f, kTalkSeconds)
                    .SetEase(engine::Ease::InOutBack)
                    .SetUpdate(true);
            Announce(ObserverConfig::rank_item_open_sub, self->index);
        });
    // The scale is done after 0.2 s while the height runs for 0.3 s, so the content has its full
    // scale before the row stops growing.
    engine::DOScale(panel_sub->GetTransform(), engine::Vector3{1, 1, 1}, kCloseSeconds)
        .SetEase(engine::Ease::InCirc)
        .SetUpdate(true);
    if (btn_sub) btn_sub->SetSprite("btn_up");
    isOpen = true;
}

// Closes from the present height, which may be less than SubHeight if the opening was cut short.
// The talk bubble is hidden only when the panel has folded.
void RankItem::CloseSub() {
    StopTweens();
    if (!panel_sub) return;
    engine::Ref<RankItem> self(this);
    DOValue(engine::TweenKey(panel_sub->GetTransform()), panel_sub->SizeDelta().y, 0, kCloseSeconds,
            [self](float height) {
                if (self) self->SetSubHeight(height);
            })
        .SetEase(engine::Ease::InCirc)
        .SetUpdate(true)
        .OnComplete([self] {
            if (self) SetScale(self->rt_npc_talk, {0, 0, 1});
        });
    engine::DOScale(panel_sub->GetTransform(), engine::Vector3{1, 0, 1}, kCloseSeconds).SetUpdate(true);
    if (btn_sub) btn_sub->SetSprite("btn_down");
    isOpen = false;
}

bool RankItem::CheckRedDot() {
    const RankData* entry = EntryAt(index);
    const bool shown = entry && !entry->IsPlayer() && !entry->IsSaled_coin() && index > MyPlace();
    SetShown(img_red.Get(), shown);
    return shown;
}

void RankItem::OnClickJia() {
    if (isSelf) return;
    // OpenSub and CloseSub set the flag too, but both return before that when there is no panel;
    // flipping it here keeps the taps alternating.
    isOpen = !isOpen;
    if (isOpen)
        OpenSub();
    else
        CloseSub();
    ClickSound();
}

void RankItem::OcClickSale() {
    RankManager* ranks = RankManager::Instance();
    engine::Ref<RankItem> self(this);
    // SaleRank sends notices before it returns, and a listener may destroy this row, so `self` is
    // tested after the call and before any member is touched.
    if (ranks && ranks->SaleRank(index) && self) {
        if (btn_sale) SetShown(&btn_sale->GetGameObject(), false);
        SetShown(img_saled.Get(), true);
        SetShown(img_red.Get(), false);
    }
    ClickSound();
}
