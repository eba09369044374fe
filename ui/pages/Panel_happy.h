#pragma once
// Panel_happy: the scene's reputation on the main screen: the value within its stage as a bar and "d/n", the
// stage's profit percent with a hand up or down, and on a tap the stage panel with this and the next stage.
// - The bar is 155 wide when full; a value outside every row of its table is drawn clamped to the bar.
// - A single drop of 15 or more (2 for the first offer while isFirstTipMishu, from the layout) with no secretary
//   engaged queues the secretary's page once and clears the drop.
// - A stage gained queues the congratulation page; a stage lost queues the public-relations offer unless one
//   was accepted today; either way the income is recomputed with the new percent.
// - The stage panel toggles on a tap of the panel, closes on its own tap and on any touch that ends over the
//   game world. Its listeners go with it.
#include "core/ObserverManager.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <string>

namespace engine {
template <class T> class ComponentFields;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

class Panel_happy : public engine::Behaviour {
public:
    static constexpr float BarWidth = 155;
    static constexpr float BarHeight = 26;
    static constexpr int FirstMishuDrop = 2;
    static constexpr int MishuDrop = 15;

    engine::Ref<engine::Text> text_happy;
    engine::Ref<engine::Text> text_happy_profit;
    engine::Ref<engine::Image> img_happyIcon;
    engine::Ref<engine::GameObject> panel_happy_info;
    engine::Ref<engine::Text> text_happy_stage;
    engine::Ref<engine::Text> text_happy_cur_profit;
    engine::Ref<engine::Text> text_happy_next_profit;
    engine::Ref<engine::RectTransform> image_happy_progress;
    engine::Ref<engine::Button> btn_icon;
    engine::Ref<engine::Button> btn_info;
    bool isFirstTipMishu = false;

    void onHandleHappyChange(const int& upORdown);
    void onHandleHappyStageChange(const int& upORdown);
    void OnClickIcon();
    void OnClickInfoPanel();
    void showInfoPanel();
    void hideInfoPanel();

    // "+10%", "0%", "-15%": a profit percent as the panels show it.
    static std::string PercentText(int percent);

    static void Describe(engine::ComponentFields<Panel_happy>& fields);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Draw();
    void OfferSecretary();

    Subscription happyChange, happyStageChange;
};
