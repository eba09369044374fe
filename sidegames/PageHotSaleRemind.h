#pragma once
// PageHotSaleRemind: before a hot sale, the offer of 15 more minutes of double profit for an advert.
// - A popup: the star meter starts the hot sale from its close callback, so the sale starts whichever way the
//   page closes.
#include "sidegames/OfferPage.h"

class PageHotSaleRemind : public OfferPage {
public:
    PageHotSaleRemind() : OfferPage("Ad_doubleprofit_open") {}

    static void Describe(engine::ComponentFields<PageHotSaleRemind>& fields) { DescribeOffer(fields); }

protected:
    void Grant() override;
};
