#pragma once
// Panel_bottom_profit: the timed profit of an older factory, sliding up from the bottom edge.
// - Open slides it in (after sliding it down first when it is up already); Close slides it down, then runs its
//   callback. It listens to the noon and day clock events exactly while it is open, once.
// - Sliding in fixes the amount (5 minutes of the scene's income) and draws it; over the newest factory, or one
//   that is locked, it stays down.
// - A factory pays its timed profit once per half day: after a collect the note asks to come back at 12:00
//   (before noon) or 24:00, until the clock clears the factory's flag. A collect or an advert answer for a
//   factory already paid pays nothing; an advert pays the factory and amount it was asked for, twice.
// - The rival's picture is the one facing the factory on screen; a factory outside the ten leaves it as it was.
#include "core/BigNumber.h"
#include "core/ObserverManager.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/pages/MainScreenParts.h"

#include <functional>

namespace engine {
template <class T> class ComponentFields;
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

class Panel_bottom_profit : public engine::Behaviour, public IncomePanel {
public:
    static constexpr int ProfitSeconds = 300;
    static constexpr float HiddenY = -260;
    static constexpr float SlideSeconds = 0.5f;
    static constexpr const char* AdPlacement = "Ad_pass_double";

    engine::Ref<engine::GameObject> layer_1;
    engine::Ref<engine::GameObject> layer_2;
    engine::Ref<engine::Text> text_bottom_profit_time;
    engine::Ref<engine::Text> text_bottom_profit_coin;
    engine::Ref<engine::Image> img_rank;
    engine::Ref<engine::Button> btn_receive;
    engine::Ref<engine::Button> btn_ad;
    BigNumber profit;
    bool isOpen = false;

    void Open() override;
    void Close() override { Close(nullptr); }
    void Close(std::function<void()> ac);
    void onHandleOnlineCrossDayOr12();
    void setUI();
    void receive(bool isDouble);
    void OnClick_recive();
    void OnClick_ad();

    static void Describe(engine::ComponentFields<Panel_bottom_profit>& fields);

protected:
    void Awake() override;

private:
    void SlideIn();
    void Listen(bool listening);
    void Pay(int factoryId, const BigNumber& amount, int times);

    Subscription crossNoon, crossDay;
};
