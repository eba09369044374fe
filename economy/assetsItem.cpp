/*
 * Fills one bar of the race either for a rival or for the player. SetRank draws a rival completely
 * in one call. The player's bar takes two: SetMe stores the wealth, then BeginProgress animates
 * towards it, so SetMe has to come first. The number roll and the bar growth are separate tweens
 * of equal length, and completeCallback hangs on the roll alone.
 */
#include "economy/assetsItem.h"

#include "core/GeneralUtils.h"
#include "core/GlobalData.h"
#include "economy/EconomyUi.h"
#include "engine/components/TweenSystem.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/RankData.h"
#include "progression/RankManager.h"
#include "progression/RankTable.h"
#include "ui/UiTweens.h"

using namespace economy_ui;

namespace {

constexpr engine::Color kRivalBar{0, 1, 0, 1};
constexpr engine::Color kMyBar{1, 0.922f, 0.016f, 1};
constexpr engine::Color kHidden{0, 0, 0, 0};

} // namespace

void assetsItem::Describe(engine::ComponentFields<assetsItem>& fields) {
    fields.Setting("progressLength", &assetsItem::progressLength)
        .Bind("img_head", &assetsItem::img_head)
        .Bind("text_name", &assetsItem::text_name)
        .Bind("text_assets", &assetsItem::text_assets)
        .Bind("text_assets_title", &assetsItem::text_assets_title)
        .Bind("img_progress", &assetsItem::img_progress);
}

// curProgress is updated even when no image is bound, so it can be read without the bar.
void assetsItem::SetBar(float width) {
    curProgress = width;
    if (auto* rect = img_progress ? engine::RectTransform::Of(img_progress->GetGameObject()) : nullptr)
        rect->SetSizeDelta({width, BarHeight});
}

void assetsItem::ShowHead(const std::string& sprite) {
    if (!img_head) return;
    img_head->SetSprite(sprite);
    // Fitted after the sprite is set, because the size comes from the picture now shown.
    headFit.SetNativeSize(*img_head);
}

// Here t is the share of the full length: with progressLength 380, 0.5 gives a bar 190 wide. An id
// without a table row leaves name and head as they were.
void assetsItem::SetRank(const RankData& data, float t) {
    rankID = data.ID();
    if (const RankInfo* row = RankTable::Instance().GetRankInfo(rankID)) {
        SetText(text_name, row->name);
        ShowHead(row->head);
    }
    assets = data.CoinNum();
    SetText(text_assets, assets.ToString());
    if (img_progress) img_progress->SetColor(kRivalBar);
    SetBar(progressLength * t);
    // The texts are hidden by a fully transparent colour; their objects stay active and the wealth
    // is still written.
    SetColor(text_assets_title, kHidden);
    SetColor(text_assets, kHidden);
}

void assetsItem::SetMe() {
    SetText(text_name, GlobalData::Nickname());
    ShowHead(GeneralUtils::GetSelfPhoto());
    RankManager* ranks = RankManager::Instance();
    // Without rank data, rankID and assets keep their former values.
    if (const RankData* me = ranks ? ranks->GetMyRankData() : nullptr) {
        rankID = me->ID();
        assets = me->CoinNum();
    }
    if (img_progress) img_progress->SetColor(kMyBar);
    curProgress = 0;
}

void assetsItem::BeginProgress() {
    // Started before the image checks, so the number still rolls and completeCallback can run when
    // there is no bar.
    assetsRoll(BigNumber::Zero, assets);
    if (!img_progress) return;
    auto* rect = engine::RectTransform::Of(img_progress->GetGameObject());
    if (!rect) return;
    // An earlier growth is ended first, or two tweens would set the same width.
    engine::Tweens().KillTarget(engine::TweenKey(rect->GetTransform()));
    SetBar(0);
    const engine::Ref<assetsItem> self(this);
    DOSizeDelta(*rect, {progressLength, BarHeight}, RollSeconds).SetUpdate(true).OnUpdate([self, rect] {
        if (self) self->curProgress = rect->SizeDelta().x;
    });
}

void assetsItem::assetsRoll(const BigNumber& oldNum, const BigNumber& newNum) {
    // RollId is one constant for the whole class, so a new roll also ends one started by another
    // item.
    engine::Tweens().KillById(RollId);
    const BigNumber diff = newNum - oldNum;
    const engine::Ref<assetsItem> self(this);
    DOValue(engine::TweenKey(*this), 0, 1, RollSeconds,
            [self, oldNum, diff](float x) {
                if (!self) return;
                // From 0 to 1000, x = 0.25 shows 250.
                self->curAssets = oldNum + diff * static_cast<double>(x);
                SetText(self->text_assets, self->curAssets.ToString());
            })
        .SetId(RollId)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .OnComplete([self, newNum] {
            if (!self) return;
            // The exact target is written at the end, free of rounding from the scaled difference.
            self->curAssets = newNum;
            SetText(self->text_assets, newNum.ToString());
            if (self->completeCallback) self->completeCallback();
        });
}

// Leaves assets, curAssets and completeCallback as they are.
void assetsItem::Recovery() {
    engine::Tweens().KillById(RollId);
    GetGameObject().SetActive(true);
}
