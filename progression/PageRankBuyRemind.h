#pragma once
// PageRankBuyRemind: the secretary's reminder, queued when the player overtakes a rival (argument: its name):
// the speech panel slides up and types its line; its button leads to the ladder at the first rival to buy out.
// - A tap on the background closes it at once, announcing the close.
#include "engine/scene/Ref.h"
#include "ui/pages/PageUniversalTip.h"

namespace engine {
class Button;
} // namespace engine

class PageRankBuyRemind : public PageUniversalTip {
public:
    engine::Ref<engine::Button> btn_goRank;

    bool Open(const PageArgs& args) override;
    void Close(bool isEnableObserverClose) override;
    void OnClickClose() override;
    void OnClick_goRank();

    static void Describe(engine::ComponentFields<PageRankBuyRemind>& fields);

protected:
    void Awake() override;
};
