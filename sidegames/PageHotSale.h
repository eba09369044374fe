#pragma once
// PageHotSale: the summary after a hot sale: the bonus it paid, with fireworks; an advert pays the bonus again.
// - The confirm button closes and clears the bonus; the advert pays it, closes and clears it. One payment per
//   opening. Closing stops the fireworks.
#include "core/BigNumber.h"
#include "sidegames/OfferPage.h"

namespace engine {
class Text;
}

class PageHotSale : public OfferPage {
public:
    engine::Ref<engine::Text> text_reward;
    engine::Ref<engine::Button> btn_ok;
    BigNumber reward;

    PageHotSale() : OfferPage("Ad_hotsell_double") {}
    bool Open(const PageArgs& args) override;
    void Close(bool isEnableObserverClose) override;
    void OnClick_double() { OnClick_ad(); }
    void OnClick_ok();

    static void Describe(engine::ComponentFields<PageHotSale>& fields);

protected:
    void Awake() override;
    void Grant() override;
    void AfterGrant() override;
};
