#pragma once
// PageGuagualeReward: what a scratch-card game won ("PageGuagualeReward"), paid once.
// - Open copies the game's totals (before the game page's closing forgets them) and pops in a row for the coins
//   (0.5 s), the diamonds and each manager (0.3 s apart); with nothing won, the no-reward form and its one button.
// - Receive pays the coins and diamonds once or, after an advert, twice; each manager is granted once either way.
//   One payment per opening, whatever answers come later. The page has no close control of its own.
// - Closing shows the managers' showcase only when this opening granted them.
#include "core/BigNumber.h"
#include "sidegames/CardData.h"
#include "ui/pages/PageBase.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
template <class T> class ComponentFields;
} // namespace engine
class guagualeRewardItem;

class PageGuagualeReward : public PageBase {
public:
    static constexpr float FirstDelay = 0.5f;
    static constexpr float RowDelay = 0.3f;

    std::vector<engine::Ref<guagualeRewardItem>> itemList;
    engine::Ref<engine::GameObject> text_noReward;
    engine::Ref<engine::GameObject> panel_button;
    engine::Ref<engine::GameObject> panel_button_noReward;
    engine::Ref<engine::Button> btn_receive, btn_double, btn_ok_noReward;
    BigNumber reward_coin;
    int reward_diamond = 0;
    std::vector<CardData> reward_modelList;

    bool Open(const PageArgs& args) override;
    void Close(bool isEnableObserverClose) override;
    void OnClick_receive();
    void OnClick_ad();
    void OnClick_ok_noReward();
    void Receive(int factor);
    bool IsPaid() const { return paid; }

    static void Describe(engine::ComponentFields<PageGuagualeReward>& fields);

protected:
    void Awake() override;

private:
    bool ShowRow(std::size_t row, int type, float delay, const std::string& info, int modelID);

    bool paid = false;
    bool managersGranted = false;
};
