/*
 * Works out the reward when the page opens and pays it on the button, with a claim object deciding
 * whether a tap still counts.
 */
#include "progression/PageRankReward.h"

#include "core/GameManager.h"
#include "core/SoundController.h"
#include "economy/FactoryManager.h"
#include "engine/res/ComponentFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/RankManager.h"

#include <string>

namespace {

void Sound(EnSound sound) {
    if (SoundController* player = SoundController::Instance()) player->PlaySound(sound);
}

} // namespace

void PageRankReward::Describe(engine::ComponentFields<PageRankReward>& fields) {
    DescribePage(fields);
    fields.Bind("Text_rank", &PageRankReward::Text_rank)
        .Bind("Text_award", &PageRankReward::Text_award)
        .Bind("btn_receive", &PageRankReward::btn_receive);
}

void PageRankReward::Awake() {
    PageBase::Awake();
    if (btn_receive) btn_receive->AddListener([this] { OnClickReceive(); });
}

bool PageRankReward::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    // A new claim starts only when the base page really opened.
    if (opened) claim.Opened();
    const FactoryManager* factories = FactoryManager::Instance();
    // The amount is fixed here, so the tap pays what the text shows even if the income has changed
    // since. Without a factory manager it is zero.
    award = factories ? factories->GetIncome(IncomeSeconds) : BigNumber::Zero;
    RankManager* ranks = RankManager::Instance();
    if (Text_rank) Text_rank->SetText(std::to_string(ranks ? ranks->GetMyCoinRank() : 0));
    if (Text_award) Text_award->SetText(award.ToString());
    Sound(EnSound::cheer);
    return opened;
}

void PageRankReward::OnClickReceive() {
    // A second tap in the same opening fails the claim and adds no coins, but it still closes the
    // page and plays the click.
    if (claim.Claim(claim.Current())) GameManager::AddCoin(award, true, true, true, false, nullptr);
    Close(true);
    Sound(EnSound::click_btn);
}
