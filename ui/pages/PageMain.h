#pragma once
// PageMain: the always-visible main screen of a game scene: coins (rolling), diamonds, the place on the wealth
// ladder, the title, the head picture, and the containers of the panels that other parts fill.
// - Instance is set when it wakes, so the tutorial reaches it from its own start; callers reach it only so.
// - ShowGuideObj shows the six tutorial groups allowed at the tutorial stage: none up to stage 2, the star meter at
//   3 and 4, with the bottom group at 5 to 8, with the ladder button at 9, all six from 10 (the quest button only
//   while a quest is left). Below stage 10 the six are hidden first.
// - Factory changes: an unlocked factory on screen other than the current one opens the income panel, else it
//   closes; the bottom group follows the shown factory's unlock (not for factory 1 during the tutorial).
// - A coin change shows the new amount at once, then rolls from the old amount 1 s later ("mainCoinRoll").
// - head_change shows the player's head picture again (nothing sends it yet).
// - Its listeners go with it.
#include "core/BigNumber.h"
#include "core/ObserverManager.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
template <class T> class ComponentFields;
class Button;
class GameObject;
class Image;
class RectTransform;
class SpriteFrameAnimation;
class Text;
} // namespace engine
class Panel_menu;

class PageMain : public engine::Behaviour {
public:
    static constexpr int GuideOverStep = 10;
    static constexpr float CoinRollDelay = 1;

    static inline engine::Ref<PageMain> Instance;

    engine::Ref<engine::Text> text_coin;
    engine::Ref<engine::Text> text_rank;
    engine::Ref<engine::Text> text_diamond;
    engine::Ref<engine::Text> text_title;
    engine::Ref<engine::Image> img_head;
    engine::Ref<engine::GameObject> panel_top;
    engine::Ref<engine::RectTransform> panel_bottom;
    engine::Ref<engine::GameObject> panel_braxil;
    engine::Ref<engine::GameObject> panel_profit;
    engine::Ref<Panel_menu> panel_menu;
    engine::Ref<engine::GameObject> panel_happy;
    engine::Ref<engine::GameObject> panel_hand;
    engine::Ref<engine::SpriteFrameAnimation> image_hand;
    engine::Ref<engine::GameObject> mainMenu;
    engine::Ref<engine::GameObject> btn_rank;
    engine::Ref<engine::GameObject> righMenu;
    engine::Ref<engine::GameObject> bottomMenu;
    engine::Ref<engine::GameObject> mainLineTask;
    engine::Ref<engine::GameObject> starPanel;
    engine::Ref<engine::GameObject> giftBagPanel;
    // The buttons of the head, the title, the ladder and the main-line quest.
    engine::Ref<engine::Button> btn_head;
    engine::Ref<engine::Button> btn_title;
    engine::Ref<engine::Button> btn_ladder;
    engine::Ref<engine::Button> btn_mainLine;

    void ShowGuideObj();
    void HideGuideObj();
    void HideMainLineTaskBtn();
    void ShowGiftBagPanel();
    void CloseGiftBagPanel();
    void ShowHand(const engine::GameObject& target);
    void HideHand();
    void ShowHandToGuaguale();

    void OnClick_head();
    void OnClick_title();
    void OnClick_rank();
    void OnClick_mainLine();

    static void Describe(engine::ComponentFields<PageMain>& fields);

protected:
    void Awake() override;
    void Start() override;

private:
    void OnFactoryChange();
    void OnFactoryUnlock(const int& fid);
    void OnCoinChange(const BigNumber& gain, const BigNumber& old);
    void OnRankChange();
    void OnDiamondChange();
    void OnTitleChange();
    void OnHeadChange();
    void ShowCoins();
    void ShowHappyPanel();
    engine::Coroutine HandToGuagualeLater();

    Subscription factoryChange, factoryUnlock, coinChange, rankChange, diamondChange, titleChange, headChange;
};
