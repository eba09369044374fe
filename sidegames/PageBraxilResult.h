#pragma once
// PageBraxilResult: after the VIP customer's visit, its reward (argument: a BigNumber) shown and paid once more
// for an advert; the close button declines. A missing reward reads as nothing (logged).
#include "core/BigNumber.h"
#include "sidegames/OfferPage.h"
#include "ui/pages/NamedPageArgs.h"
#include "ui/pages/PageConfig.h"

#include <string_view>
#include <tuple>

namespace engine {
class Text;
}

class PageBraxilResult : public OfferPage {
public:
    struct Args {
        static constexpr std::string_view Page = PageConfig::PageBraxilResult;
        BigNumber reward = BigNumber::Zero;
        static constexpr auto Fields() { return std::tuple{&Args::reward}; }
    };

    engine::Ref<engine::Text> text_reward;
    BigNumber reward;

    PageBraxilResult() : OfferPage("Ad_braxil_double") {}
    bool Open(const PageArgs& args) override;

    static void Describe(engine::ComponentFields<PageBraxilResult>& fields);

protected:
    void Grant() override;
};
