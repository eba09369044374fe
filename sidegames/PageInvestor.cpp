/*
 * Offers coins worth a stretch of income for an advert. Open fixes and shows the base amount, and
 * Grant adds the shop bonus when it pays.
 */
#include "sidegames/PageInvestor.h"

#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "economy/FactoryManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void PageInvestor::Describe(engine::ComponentFields<PageInvestor>& fields) {
    DescribeOffer(fields);
    fields.Bind("img_illustration", &PageInvestor::img_illustration).Bind("text_reward", &PageInvestor::text_reward);
}

bool PageInvestor::Open(const PageArgs& args) {
    const bool opened = OfferPage::Open(args);
    ShowVisitorFace(img_illustration, args);
    const FactoryManager* factories = FactoryManager::Instance();
    reward = factories ? factories->GetIncome(RewardSeconds) : BigNumber::Zero;
    if (text_reward) text_reward->SetText(reward.ToString());
    return opened;
}

void PageInvestor::Grant() {
    // The percent is read at payment: a reward of 1000 with 20 percent gives a bonus of 200 and
    // pays 1200.
    const BigNumber bonus = reward * (GlobalData::ShopCurTouziRenUp() * 0.01);
    GameManager::AddCoin(reward + bonus, true, true, true, false, nullptr);
}
