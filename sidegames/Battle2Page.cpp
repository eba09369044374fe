/*
 * Lets the player pick one of two options for a contest. Open takes the contest index from the
 * page arguments, looks up its BattleData and fills the page in two independent halves:
 * ShowProject from the battle table and ShowRival from the rank table. Both buttons end in Choose,
 * which starts the contest under the stored index and hands over to Battle3Page. A missing table
 * row leaves its half as it was.
 */
#include "sidegames/Battle2Page.h"

#include "core/LanguageManager.h"
#include "engine/platform/Log.h"
#include "engine/res/ComponentFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/RankManager.h"
#include "progression/RankTable.h"
#include "sidegames/Battle3Page.h"
#include "sidegames/BattleManager.h"
#include "sidegames/BattlePageParts.h"
#include "sidegames/BattleReport.h"
#include "sidegames/BattleTable.h"
#include "ui/boosts/PageControls.h"
#include "ui/effects/EffectManager.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/ShowPage.h"

using BattlePageParts::SetPicture;
using BattlePageParts::SetText;

namespace {

// The two ";"-separated parts, or none (logged) when the text has fewer.
std::optional<std::pair<std::string, std::string>> TwoParts(const std::string& pair, const char* field) {
    // "A;B" gives A and B, "A;B;C" gives the same two because later parts are ignored, and "A"
    // gives none.
    const std::vector<std::string> parts = BattleReport::SplitAt(pair, ';');
    if (parts.size() < 2) {
        engine::Log::Error("BattlePage.ToLayer2(): {} \"{}\" has fewer than two parts; string[]", field, pair);
        return std::nullopt;
    }
    return std::pair{parts[0], parts[1]};
}

} // namespace

void Battle2Page::Describe(engine::ComponentFields<Battle2Page>& fields) {
    DescribePage(fields);
    fields.Bind("text_rank_name", &Battle2Page::text_rank_name)
        .Bind("text_rank_coin", &Battle2Page::text_rank_coin)
        .Bind("text_rank_info", &Battle2Page::text_rank_info)
        .Bind("Image_rank_icon", &Battle2Page::Image_rank_icon)
        .Bind("layer_2_text_desc", &Battle2Page::layer_2_text_desc)
        .Bind("layer_2_text_name_1", &Battle2Page::layer_2_text_name_1)
        .Bind("layer_2_text_name_2", &Battle2Page::layer_2_text_name_2)
        .Bind("layer_2_icon_1", &Battle2Page::layer_2_icon_1)
        .Bind("layer_2_icon_2", &Battle2Page::layer_2_icon_2)
        .Bind("layer_2_text_btn_1", &Battle2Page::layer_2_text_btn_1)
        .Bind("layer_2_text_btn_2", &Battle2Page::layer_2_text_btn_2)
        .Bind("btn_1", &Battle2Page::btn_1)
        .Bind("btn_2", &Battle2Page::btn_2);
}

void Battle2Page::Awake() {
    PageBase::Awake();
    PageControls::OnClick(btn_1, [this] { OnClick_1(); });
    PageControls::OnClick(btn_2, [this] { OnClick_2(); });
}

bool Battle2Page::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    index = ArgsFrom<Args>(args).contest;
    BattleManager* war = BattleManager::Instance();
    const BattleData* data = war ? war->GetBattleData(index) : nullptr;
    // PageBase::Open has already run, so the page has to close itself; the caller still gets the
    // result of that opening.
    if (!data) {
        Close(true);
        return opened;
    }
    ShowProject(data->BattleId);
    ShowRival(data->RankId);
    const std::string price = BattleManager::GetNeedCoin().ToString();
    SetText(layer_2_text_btn_1, price);
    SetText(layer_2_text_btn_2, price);
    return opened;
}

void Battle2Page::ShowProject(int battleId) {
    const BattleInfo* project = BattleTable::Instance().GetBattleInfo(battleId);
    if (!project) return;
    SetText(layer_2_text_desc, project->desc);
    // Names and icons are split separately, so a malformed option text does not keep the icons
    // from showing.
    if (const auto names = TwoParts(project->option, "option")) {
        SetText(layer_2_text_name_1, names->first);
        SetText(layer_2_text_name_2, names->second);
    }
    if (const auto icons = TwoParts(project->icon, "icon")) {
        SetPicture(layer_2_icon_1, iconFit1, icons->first);
        SetPicture(layer_2_icon_2, iconFit2, icons->second);
    }
}

void Battle2Page::ShowRival(int rankId) {
    const RankInfo* rival = RankTable::Instance().GetRankInfo(rankId);
    // A row with id 0 counts as no rival, just like a missing row.
    if (!rival || rival->id == 0) return;
    SetText(text_rank_name, rival->name);
    SetText(text_rank_info, LanguageManager::GetLanguageString("简介：") + rival->desc1);
    SetPicture(Image_rank_icon, photoFit, rival->photo);
    // The amount comes from the ladder under the same id, not from the table row; without a
    // manager or an entry the text is left alone.
    if (RankManager* ladder = RankManager::Instance())
        if (const RankData* wealth = ladder->GetRankData_id(rankId))
            SetText(text_rank_coin, wealth->CoinNum().ToString());
}

void Battle2Page::Choose(int select) {
    BattleManager* war = BattleManager::Instance();
    // Has to come first: when the contest cannot begin, the page stays open and neither the coin
    // effect nor the click sound plays.
    if (!war || !war->BeginBattle(index, select)) return;
    Close(false);
    // Passing on the same index makes the progress page look up the contest just begun.
    ShowPage_noPool(Battle3Page::Args{index});
    if (EffectManager* effects = EffectManager::Instance()) effects->PlaySpendCoinEffec(nullptr, false);
    PageControls::PlayClick();
}

void Battle2Page::OnClick_1() {
    // Options count from zero: btn_1 sends 0 and btn_2 sends 1.
    Choose(0);
}

void Battle2Page::OnClick_2() {
    Choose(1);
}
