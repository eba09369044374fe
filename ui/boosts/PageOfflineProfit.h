#pragma once
// PageOfflineProfit: the income earned while the game was closed, offered once, twice for 60 diamonds or three
// times for an advert. The single amount has a claim button of its own, so that no player fears the close throws
// it away; it pays as the close does.
// - Open(args): [0] the income (BigNumber), [1] the seconds away after capping (int); a missing or mistyped
//   argument is logged and reads as nothing earned / no time.
// - One payment per opening, whatever control ends it: the close button pays the single amount, the diamond and
//   advert choices their multiple and close the page; a second close, a late advert or a repeated tap pays nothing.
//   The payment takes the offered income off what is owed (GlobalData::OfflineOwed) in the same store commit.
// - Too few diamonds: the toast "钻石不足！", nothing spent, the page stays. A failed advert changes nothing.
#include "core/BigNumber.h"
#include "engine/scene/Ref.h"
#include "ui/pages/NamedPageArgs.h"
#include "ui/pages/PageBase.h"
#include "ui/pages/PageConfig.h"

#include <string_view>
#include <tuple>

namespace engine {
class Text;
template <class T> class ComponentFields;
} // namespace engine

class PageOfflineProfit : public PageBase {
public:
    struct Args {
        static constexpr std::string_view Page = PageConfig::PageOfflineProfit;
        BigNumber income = BigNumber::Zero;
        int seconds = 0;
        static constexpr auto Fields() { return std::tuple{&Args::income, &Args::seconds}; }
    };

    static constexpr int DoubleDiamonds = 60;

    engine::Ref<engine::Text> text_time_limit;
    engine::Ref<engine::Text> text_offline_time;
    engine::Ref<engine::Text> text_offline_profit;
    engine::Ref<engine::Button> btn_receive;
    engine::Ref<engine::Button> btn_double;
    engine::Ref<engine::Button> btn_three_ad;
    BigNumber offline_income;

    bool Open(const PageArgs& args) override;
    void OnClickClose() override;
    void OnClick_double();
    void OnClick_three_ad();
    void onSuccess();
    void OnFail() {}
    void Receive(int multiple);
    bool Received() const { return received; }

    static void Describe(engine::ComponentFields<PageOfflineProfit>& fields);

protected:
    void Awake() override;

private:
    bool received = true; // nothing to pay before the first opening
};
