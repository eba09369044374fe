/*
 * Shows one offered contest and leads to its choice page. UpdataData takes a copy of the contest
 * and fills in the names and the head, then Refresh sets the button and stamp from that copy. A
 * state that changes later in the manager's list therefore shows only after another UpdataData.
 */
#include "sidegames/BattleItem.h"

#include "core/GameManager.h"
#include "core/GeneralUtils.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/RankTable.h"
#include "sidegames/Battle2Page.h"
#include "sidegames/BattleManager.h"
#include "sidegames/BattlePageParts.h"
#include "sidegames/BattleTable.h"
#include "ui/boosts/PageControls.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/ShowPage.h"

void BattleItem::Describe(engine::ComponentFields<BattleItem>& fields) {
    fields.Setting("Index", &BattleItem::Index)
        .Bind("img_icon", &BattleItem::img_icon)
        .Bind("text_rank_name", &BattleItem::text_rank_name)
        .Bind("text_battle_name", &BattleItem::text_battle_name)
        .Bind("obj_btn", &BattleItem::obj_btn)
        .Bind("btn_battle", &BattleItem::btn_battle)
        .Bind("img_result", &BattleItem::img_result);
}

void BattleItem::Awake() {
    PageControls::OnClick(btn_battle, [this] { OnClick_battle(); });
}

void BattleItem::UpdataData(const BattleData& data) {
    battleData = data;
    const RankInfo* rival = RankTable::Instance().GetRankInfo(data.RankId);
    // An unknown rival, or one with id 0, leaves the name and head as they were.
    if (rival && rival->id != 0) {
        BattlePageParts::SetText(text_rank_name, rival->name);
        BattlePageParts::SetPicture(img_icon, headFit, rival->head);
    }
    if (const BattleInfo* project = BattleTable::Instance().GetBattleInfo(data.BattleId))
        BattlePageParts::SetText(text_battle_name, project->name);
    Refresh();
}

void BattleItem::Refresh() {
    const bool settled = battleData.IsSettled();
    // The button is set before the check on img_result, so an entry without a stamp image still
    // shows or hides it correctly.
    PageControls::Show(obj_btn, battleData.BattleState == EBattleState::not_started);
    if (!img_result) return;
    img_result->GetGameObject().SetActive(settled);
    if (settled)
        img_result->SetSprite(GeneralUtils::GetLanguagePictureName(
            battleData.BattleState == EBattleState::won ? "icon_ok_battle" : "icon_fail_battle"));
}

void BattleItem::OnClick_battle() {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    // Exactly the needed amount is enough. A missing scene is answered with the same toast as too
    // few coins.
    if (!scene || scene->Coin() < BattleManager::GetNeedCoin()) {
        BattlePageParts::Toast("老板你的资金不够啊，还需努力赚钱！");
        return;
    }
    // Index, not the copied data, is handed on, so it must equal the contest's place in the
    // manager's list.
    ShowPage_noPool(Battle2Page::Args{Index});
    PageControls::PlayClick();
}
