#pragma once
// PageBraxilResult: after the VIP customer's visit, its reward (argument: a BigNumber) shown and paid once more
// for an advert; the close button declines. A missing reward reads as nothing (logged).
#include "core/BigNumber.h"
#include "sidegames/OfferPage.h"

namespace engine {
class Text;
}

class PageBraxilResult : public OfferPage {
public:
    engine::Ref<engine::Text> text_reward;
    BigNumber reward;

    PageBraxilResult() : OfferPage("Ad_braxil_double") {}
    bool Open(const PageArgs& args) override;

    static void Describe(engine::ComponentFields<PageBraxilResult>& fields);

protected:
    void Grant() override;
};
