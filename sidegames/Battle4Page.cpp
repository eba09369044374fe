/*
 * Draws the result of a contest that has just been settled. Open reads the running contest through
 * BattleManager, has the rival's figures drawn, decides won or lost from the sign of the rate, and
 * leaves the banner, labels, sound and fireworks to ShowOutcome. It depends on the contest's
 * index, option and rate still being in place, so BattleManager::Settle opens the page before it
 * resets them. Close stops the effect and resets that shared state.
 */
#include "sidegames/Battle4Page.h"

#include "core/GeneralUtils.h"
#include "core/GlobalData.h"
#include "core/LanguageManager.h"
#include "core/NumberText.h"
#include "core/SoundController.h"
#include "engine/platform/Random.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/RankTable.h"
#include "sidegames/BattleManager.h"
#include "sidegames/BattlePageParts.h"
#include "sidegames/GameText.h"
#include "ui/boosts/PageControls.h"
#include "ui/effects/EffectManager.h"

using BattlePageParts::SetPicture;
using BattlePageParts::SetText;

namespace {

// Hands back a reference, so the Reset in Close acts on the shared contest and not on a copy.
BattleSaveNewData& Running() {
    return GlobalData::CurBattleSaveNewData();
}

void PlaySound(EnSound sound) {
    if (SoundController* sounds = SoundController::Instance()) sounds->PlaySound(sound);
}

} // namespace

void Battle4Page::Describe(engine::ComponentFields<Battle4Page>& fields) {
    DescribePage(fields);
    fields.Bind("text_title", &Battle4Page::text_title)
        .Bind("img_title", &Battle4Page::img_title)
        .Bind("layer_4_icon", &Battle4Page::layer_4_icon)
        .Bind("layer_4_text_name", &Battle4Page::layer_4_text_name)
        .Bind("layer_4_text_win_fail", &Battle4Page::layer_4_text_win_fail)
        .Bind("layer_4_text_get_coin", &Battle4Page::layer_4_text_get_coin)
        .Bind("layer_4_text_income_p", &Battle4Page::layer_4_text_income_p)
        .Bind("text_happy", &Battle4Page::text_happy)
        .Bind("img_kobei", &Battle4Page::img_kobei)
        .Bind("Text_rankName", &Battle4Page::Text_rankName)
        .Bind("Image_rank_icon", &Battle4Page::Image_rank_icon)
        .Bind("text_win_fail_rank", &Battle4Page::text_win_fail_rank)
        .Bind("Text_rank_coin", &Battle4Page::Text_rank_coin)
        .Bind("text_rank_zichan", &Battle4Page::text_rank_zichan)
        .Bind("Text_talk", &Battle4Page::Text_talk)
        .Bind("btn_ok", &Battle4Page::btn_ok);
}

void Battle4Page::Awake() {
    PageBase::Awake();
    PageControls::OnClick(btn_ok, [this] { OnClickOk(); });
}

bool Battle4Page::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    BattleManager* war = BattleManager::Instance();
    BattleData* data = war ? war->GetCurBattleData() : nullptr;
    // With no running contest there is nothing to draw, so the page closes itself from within Open
    // and still returns what the base class answered.
    if (!data) {
        Close(true);
        return opened;
    }
    SetPicture(layer_4_icon, iconFit, war->GetCurSelectBattleIcon());
    SetText(layer_4_text_name, war->GetCurSelectBattleName());
    SetText(layer_4_text_get_coin, war->CurBattleResultCoin().ToString());
    const RankInfo* rival = RankTable::Instance().GetRankInfo(data->RankId);
    if (rival) SetText(Text_rankName, rival->name);
    // This call draws the rival's rate and amount and stores them in the manager; the two getters
    // below only format them. It has to come first, and just once, since another call would draw
    // different numbers.
    war->HandleOtherResult();
    SetText(Text_rank_coin, war->HandleOtherResult_profit());
    SetText(text_rank_zichan, war->HandleOtherResult_zichan());
    if (rival) SetPicture(Image_rank_icon, photoFit, rival->photo);

    const float income = Running().Income();
    // A rate of exactly 0 counts as lost, the same rule BattleManager::Settle uses for the stored
    // state.
    const bool won = income > 0;
    data->BattleState = won ? EBattleState::won : EBattleState::lost;
    ShowOutcome(won);
    const GameText::Lines& talks = GameText::Talks(GeneralUtils::GetSystemLanguage(), won);
    SetText(Text_talk, LanguageManager::GetLanguageString(
                           talks[static_cast<std::size_t>(war->random->Range(0, static_cast<int>(talks.size())))]));
    // Only a win gets a plus sign here, because a negative rate brings its own minus: 12.5 reads
    // +12.50% and -3.25 reads -3.25%.
    SetText(layer_4_text_income_p,
            std::string(won ? "<color=#ffaa00>+" : "<color=#437C34>") + NumberText::Fixed(income, 2) + "%</color>");
    return opened;
}

void Battle4Page::ShowOutcome(bool won) {
    const char* banner = won ? "panel_title_red_hua" : "panel_title_grey_hua";
    // The object's name records which banner it shows, so the sprite is replaced only when the
    // outcome differs from the last one shown. Name and sprite have to change together.
    if (img_title && img_title->GetGameObject().Name() != banner) {
        img_title->SetSprite(banner);
        img_title->GetGameObject().SetName(banner);
    }
    SetText(text_title, LanguageManager::GetLanguageString(won ? "投资成功" : "投资失败"));
    SetText(layer_4_text_win_fail, LanguageManager::GetLanguageString(won ? "盈利：" : "亏损："));
    // The rival's label is the reverse of the player's: when the player gains, the rival's line is
    // headed as a loss.
    SetText(text_win_fail_rank, LanguageManager::GetLanguageString(won ? "亏损：" : "盈利："));
    // A loss costs no reputation, so it shows no reputation line.
    if (text_happy) text_happy->GetGameObject().SetActive(won);
    if (img_kobei) img_kobei->GetGameObject().SetActive(won);
    SetText(text_happy, "+" + std::to_string(BattleManager::HappyReward));
    if (img_kobei) img_kobei->SetSprite("icon_hand_up");
    PlaySound(won ? EnSound::cheer : EnSound::fail);
    if (!won) return;
    if (EffectManager* effects = EffectManager::Instance()) effects->PlayYanhuaEffect();
}

void Battle4Page::OnClickOk() {
    Close(true);
    PageControls::PlayClick();
}

void Battle4Page::Close(bool isEnableObserverClose) {
    PageBase::Close(isEnableObserverClose);
    if (EffectManager* effects = EffectManager::Instance()) effects->StopYanhuaEffect();
    // Settle resets the contest itself once the page is open; this covers the other ways of
    // closing, such as the early exit in Open.
    Running().Reset();
}
