/*
 * Steps the player's bar past its rivals, with curIndex holding how many are left: 2, 1 or 0.
 * InitData fills the bars and starts the player's progress. Update then waits until that progress
 * exceeds the awaited rival's and calls playChange, whose finished swap moves on to the next
 * rival. Close puts the bars back, hides the object and runs the callback.
 */
#include "economy/AssetsBeyondEffect.h"

#include "core/GameManager.h"
#include "economy/EconomyUi.h"
#include "economy/assetsItem.h"
#include "engine/components/TweenSystem.h"
#include "engine/platform/Random.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/RankManager.h"
#include "progression/RankTable.h"
#include "ui/UiTweens.h"

#include <array>

using namespace economy_ui;

namespace {

// Resting positions of item_1, item_2 and item_3, 100 units apart in y. Swaps leave the bars
// elsewhere, so recovery restores them from here.
constexpr std::array<engine::Vector2, 3> kRest{{{0, 143}, {0, 43}, {0, -57}}};

engine::RectTransform* RectOf(const engine::Ref<assetsItem>& bar) {
    return bar ? engine::RectTransform::Of(bar->GetGameObject()) : nullptr;
}

} // namespace

void AssetsBeyondEffect::Describe(engine::ComponentFields<AssetsBeyondEffect>& fields) {
    fields.Bind("item_1", &AssetsBeyondEffect::item_1)
        .Bind("item_2", &AssetsBeyondEffect::item_2)
        .Bind("item_3", &AssetsBeyondEffect::item_3);
}

void AssetsBeyondEffect::Start() {
    for (const auto& bar : {item_1, item_2, item_3}) {
        if (bar) bar->completeCallback = [this] { itemCompleteCallback(); };
    }
}

void AssetsBeyondEffect::InitData() {
    for (const auto& bar : {item_1, item_2, item_3}) {
        if (bar) bar->completeCallback = [this] { itemCompleteCallback(); };
    }
    isBeyonding = false;
    const GameSceneData* scene = GameManager::CurGameSceneData;
    const int f = scene ? scene->CurFactoryID() : 1;
    RankManager* ranks = RankManager::Instance();
    const RankData* first = ranks ? ranks->GetRankData_id(RankTable::FactoryRival(f, 1)) : nullptr;
    if (!first || !item_1 || !item_2 || !item_3) {
        Close();
        return;
    }
    engine::Random& random = engine::Random::Global();
    // The first rival draws from 0.6 to 0.8 and the second from 0.3 to 0.5. The ranges do not
    // overlap, so the second rival is the one to pass first.
    item_1->SetRank(*first, random.Range(0.6f, 0.8f));
    if (const RankData* second = ranks->GetRankData_id(RankTable::FactoryRival(f, 2))) {
        item_3->GetGameObject().SetActive(true);
        item_2->SetRank(*second, random.Range(0.3f, 0.5f));
        myItem = item_3;
        curWaitBeyondItem = item_2;
        curIndex = 2;
    } else {
        // With a single rival the player takes over item_2, and the third bar is not needed.
        item_3->GetGameObject().SetActive(false);
        myItem = item_2;
        curWaitBeyondItem = item_1;
        curIndex = 1;
    }
    myItem->SetMe();
    myItem->BeginProgress();
}

void AssetsBeyondEffect::Update() {
    // Nothing is checked during a swap; otherwise the same pass would start again on the next
    // frame.
    if (isBeyonding || (curIndex != 1 && curIndex != 2) || !curWaitBeyondItem || !myItem) return;
    if (curWaitBeyondItem->curProgress < myItem->curProgress) playChange();
}

void AssetsBeyondEffect::playChange() {
    engine::RectTransform* rival = RectOf(curWaitBeyondItem);
    engine::RectTransform* me = RectOf(myItem);
    if (!rival || !me) return;
    isBeyonding = true;
    // A move still running on the rival would compete with the new one for its position.
    engine::Tweens().KillTarget(engine::TweenKey(rival->GetTransform()));
    // Saved before the rival starts to move, because the player's bar heads for the place it
    // leaves. From rest, item_3 at -57 trades with item_2 at 43, then from 43 with item_1 at 143.
    const float rivalY = rival->AnchoredPosition().y;
    DOAnchorPosY(*rival, me->AnchoredPosition().y, SwapSeconds).SetUpdate(true);
    // A copy, so that the callback recolours the bar that was passed even if the field has changed
    // by then.
    const engine::Ref<assetsItem> passed = curWaitBeyondItem;
    DOAnchorPosY(*me, rivalY, SwapSeconds).SetUpdate(true).OnComplete([this, passed] {
        if (passed) {
            SetColor(passed->text_assets_title, Black);
            SetColor(passed->text_assets, Black);
        }
        updateCurWaitBeyondItem();
        isBeyonding = false;
    });
}

void AssetsBeyondEffect::updateCurWaitBeyondItem() {
    if (curIndex == 2) {
        curWaitBeyondItem = item_1;
        curIndex = 1;
    } else {
        curWaitBeyondItem.Reset();
        curIndex = 0;
    }
}

void AssetsBeyondEffect::itemCompleteCallback() {
    // Every bar reports here, so a bar that finishes while a rival is still awaited must not close
    // the race.
    if (curIndex == 0) Close();
}

void AssetsBeyondEffect::recovery() {
    const std::array<engine::Ref<assetsItem>, 3> bars{item_1, item_2, item_3};
    for (std::size_t i = 0; i < bars.size(); ++i) {
        if (!bars[i]) continue;
        bars[i]->Recovery();
        if (engine::RectTransform* rect = RectOf(bars[i])) rect->SetAnchoredPosition(kRest[i]);
    }
}

void AssetsBeyondEffect::Close() {
    recovery();
    GetGameObject().SetActive(false);
    // Moved into a local first, so the callback may set a new completeCallback while it runs.
    if (auto callback = std::move(completeCallback)) callback();
}
