#pragma once
// PageZhuboResult: the live-stream show's result ("PageZhuboResult"): [target] after a success, [target, sales]
// after a failure.
// - Success: the win layer; confirm and close pay the sales, 20 diamonds, 8 reputation and 8 stars; the double
//   advert pays twice the sales and 40 diamonds (the reputation and stars stay 8).
// - Failure: the fail layer with the target and the sales; closing pays the sales made and nothing else. The
//   win layer's controls pay nothing after a failure.
// - One payment per opening, whichever control answers first; a failed advert leaves the page as it was.
#include "core/BigNumber.h"
#include "ui/pages/PageBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
template <class T> class ComponentFields;
} // namespace engine

class PageZhuboResult : public PageBase {
public:
    static constexpr int Diamonds = 20;

    engine::Ref<engine::Text> text_result, text_reward, text_coin_target, text_coin_cur;
    engine::Ref<engine::Image> img_result;
    engine::Ref<engine::GameObject> layer_win, layer_fail;
    engine::Ref<engine::Button> btn_ok, btn_ab;
    engine::Ref<engine::GameObject> img_coin, img_diamond, img_happy, img_star;
    bool isWin = false;
    BigNumber coin_target;
    BigNumber coin_cur;

    bool Open(const PageArgs& args) override;
    void OnClickClose() override;
    void OnClick_ok();
    void OnClick_ab();
    bool IsPaid() const { return paid; }

    static void Describe(engine::ComponentFields<PageZhuboResult>& fields);

protected:
    void Awake() override;

private:
    bool TakePayment();
    void PayWin(int factor);

    bool paid = true;
};
