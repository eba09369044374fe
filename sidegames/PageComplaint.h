#pragma once
// PageComplaint: a complaining customer, settled with two minutes of income or with an advert that also wins
// 3 reputation.
// - The amount is fixed when the page opens; the pay button can be pressed only while the coins cover it, and a
//   press re-checks the coins. Paying never takes the coins below 0.
// - Either answer sends the complainer away and counts a settled complaint, once per opening. There is no refuse
//   button: the close button only closes, and the complainer stays.
#include "core/BigNumber.h"
#include "sidegames/OfferPage.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class PageComplaint : public OfferPage {
public:
    static constexpr int PaySeconds = 120;
    static constexpr int ReputationGain = 3;
    static constexpr int SettledTask = 13;

    engine::Ref<engine::Image> img_pic;
    engine::Ref<engine::Text> text_coin;
    engine::Ref<engine::Text> text_happy;
    engine::Ref<engine::Image> img_happy;
    engine::Ref<engine::Button> btn_peiqian;
    BigNumber paiCoin;

    PageComplaint() : OfferPage("Ad_complaint_handle") {}
    bool Open(const PageArgs& args) override;
    void OnClick_peiqian();

    static void Describe(engine::ComponentFields<PageComplaint>& fields);

protected:
    void Awake() override;
    void Grant() override;

private:
    static void Settled();
};
