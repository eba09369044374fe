#pragma once
// PageCoinNotEnough: opened by an upgrade tapped without enough coins, in one of two forms.
// - Open([sponsor amount]) shows the sponsor form: the amount for an advert. Open([]) shows the shop form: go to
//   the diamond shop, or start double profit for an advert (offered only while none runs). Any other argument
//   count shows the page as it was.
// - Each opening pays at most once. An accepted sponsor offer counts toward today's cap, after which the
//   openers offer the shop form.
// - Going to the shop closes the page without the close announcement, so queued pages wait for the shop.
#include "core/BigNumber.h"
#include "engine/scene/Ref.h"
#include "ui/pages/PageBase.h"

namespace engine {
class GameObject;
class Text;
template <class T> class ComponentFields;
} // namespace engine

enum class EmCoinNotEnoughType { zanzhu = 0, goShop = 1 };

class PageCoinNotEnough : public PageBase {
public:
    engine::Ref<engine::Text> text_coin;
    engine::Ref<engine::GameObject> panel_zanzhu;
    engine::Ref<engine::GameObject> panel_goShop;
    engine::Ref<engine::GameObject> panel_bottom_zanzhu;
    engine::Ref<engine::GameObject> panel_bottom_goShop;
    engine::Ref<engine::Button> btn_ad_openDouble;
    engine::Ref<engine::Button> btn_goShop;
    engine::Ref<engine::Button> btn_refuse;
    engine::Ref<engine::Button> btn_ad;
    BigNumber zanzhu_coin;
    EmCoinNotEnoughType showType = EmCoinNotEnoughType::zanzhu;

    bool Open(const PageArgs& args) override;
    void OnClick_goShop();
    void OnClick_openDouble();
    void onSuccess_openDouble();
    void OnClick_refuse();
    void OnClick_ad();
    void onSuccess_zanzhu();
    void OnFail() {}

    static void Describe(engine::ComponentFields<PageCoinNotEnough>& fields);

protected:
    void Awake() override;

private:
    void ShowForm(EmCoinNotEnoughType type);
    // True the first time in an opening.
    bool TakePayment();

    bool paid = true;
};
