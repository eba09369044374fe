#pragma once
// PageStockResult: the trading game's result ("PageStockResult", arguments [final cash, stake]).
// - Won (cash above the stake): the profit, the bonus panel and fireworks; OK and the close button pay the cash,
//   20 diamonds, 8 reputation and 8 stars; the advert doubles the cash and the diamonds (never the reputation
//   or the stars).
// - Lost: the loss; OK and close pay the cash left, the advert pays the stake back instead.
// - Equal: OK and close pay the stake; there is no advert.
// - One payment per opening, whichever control answers first; a failed advert leaves the page as it was.
#include "core/BigNumber.h"
#include "ui/pages/NamedPageArgs.h"
#include "ui/pages/PageBase.h"
#include "ui/pages/PageConfig.h"

#include <string_view>
#include <tuple>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
template <class T> class ComponentFields;
} // namespace engine

class PageStockResult : public PageBase {
public:
    struct Args {
        static constexpr std::string_view Page = PageConfig::PageStockResult;
        BigNumber cash = BigNumber::Zero;
        BigNumber stake = BigNumber::Zero;
        static constexpr auto Fields() { return std::tuple{&Args::cash, &Args::stake}; }
    };

    static constexpr int Diamonds = 20;

    engine::Ref<engine::Text> text_result, text_heji, text_benjing, text_lirun, text_ad, text_btn_ok;
    engine::Ref<engine::Image> img_result;
    engine::Ref<engine::GameObject> panel_reward;
    engine::Ref<engine::Button> btn_ad, btn_ok;
    engine::Ref<engine::GameObject> img_coin, img_happy, img_star, img_diamond;
    BigNumber heji;
    BigNumber benjing;
    bool isWin = false;

    bool Open(const PageArgs& args) override;
    void Close(bool isEnableObserverClose) override;
    void OnClickClose() override;
    void OnClick_ok();
    void OnClick_ad();
    bool IsPaid() const { return paid; }

    static void Describe(engine::ComponentFields<PageStockResult>& fields);

protected:
    void Awake() override;

private:
    void Pay();
    void PayCoins(const BigNumber& coins);
    void receiveReward(bool isDouble);
    bool TakePayment();

    bool paid = true;
    bool fireworks = false;
};
