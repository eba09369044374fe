#pragma once
// PageInvestor: an investor's offer: five minutes of income, taken when the page opens, plus the shop's investor
// bonus percent, for an advert.
#include "core/BigNumber.h"
#include "sidegames/OfferPage.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class PageInvestor : public OfferPage {
public:
    static constexpr int RewardSeconds = 300;

    engine::Ref<engine::Image> img_illustration;
    engine::Ref<engine::Text> text_reward;
    BigNumber reward;

    PageInvestor() : OfferPage("Ad_investor_accept") {}
    bool Open(const PageArgs& args) override;

    static void Describe(engine::ComponentFields<PageInvestor>& fields);

protected:
    void Grant() override;
};
