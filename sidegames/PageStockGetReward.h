#pragma once
// PageStockGetReward: the stock-tip visitor's invitation ("PageStockGetReward"): today's plays left and the way
// into the trading game.
// - OK opens the game (closing the invitation without announcing it) while a play is left; with none, the OK
//   control is off and a tap on it anyway only says so.
// - Refuse closes the invitation.
#include "ui/pages/PageBase.h"

namespace engine {
class Button;
class Text;
template <class T> class ComponentFields;
} // namespace engine

class PageStockGetReward : public PageBase {
public:
    engine::Ref<engine::Text> text_can_num;
    engine::Ref<engine::Button> btn_ok;
    engine::Ref<engine::Button> btn_refuse;

    bool Open(const PageArgs& args) override;
    void OnClick_ok();
    void OnClick_refuse();

    static void Describe(engine::ComponentFields<PageStockGetReward>& fields);

protected:
    void Awake() override;
};
