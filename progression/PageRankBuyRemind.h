#pragma once
// PageRankBuyRemind: the secretary's reminder, queued when the player overtakes a rival (argument: its name):
// the speech panel slides up and types its line; its button leads to the ladder at the first rival to buy out.
// - A tap on the background closes it at once, announcing the close.
#include "engine/scene/Ref.h"
#include "ui/pages/NamedPageArgs.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageUniversalTip.h"

#include <string>
#include <string_view>
#include <tuple>

namespace engine {
class Button;
} // namespace engine

class PageRankBuyRemind : public PageUniversalTip {
public:
    struct Args {
        static constexpr std::string_view Page = PageConfig::PageRankBuyRemind;
        std::string rivalName;
        static constexpr auto Fields() { return std::tuple{&Args::rivalName}; }
    };

    engine::Ref<engine::Button> btn_goRank;

    bool Open(const PageArgs& args) override;
    void Close(bool isEnableObserverClose) override;
    void OnClickClose() override;
    void OnClick_goRank();

    static void Describe(engine::ComponentFields<PageRankBuyRemind>& fields);

protected:
    void Awake() override;
};
