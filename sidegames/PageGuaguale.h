#pragma once
// PageGuaguale: the scratch-card game ("PageGuaguale"): four covered cards a round, the round bar, the totals won,
// take-and-leave, the lose layer and a four-page help.
// - Open deals a new game and shows round 1; the first game ever opens the help without its close button.
// - A card opened: a coin, diamond or manager is won and flies to its total; every cover then dissolves and 2.5 s of
//   game time later the next round is dealt onto the cards (after round 9: the reward page). From round 9 on
//   take-and-leave is off.
// - A bomb: no cover takes strokes, the bomb goes off and the lose layer comes up. It is modal: nothing under it
//   answers, and it has no control that only hides it. Give up closes the page (nothing paid); revive, for an
//   advert, shrinks the bomb away and lets the other three cards be scratched; what was won stays won.
// - Close ends the game and cancels a pending next round. Take-and-leave and help act with fewer than 2 touches.
#include "core/ObserverManager.h"
#include "engine/coro/Coroutine.h"
#include "engine/scene/Ref.h"
#include "sidegames/SideGameHelp.h"
#include "ui/pages/PageBase.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
template <class T> class ComponentFields;
} // namespace engine
class GuaguaCardItem;
class guagualeBallHandler;

class PageGuaguale : public PageBase {
public:
    static constexpr double RefreshSeconds = 2.5;
    static constexpr float HelpTypeSeconds = SideGameHelp::TypeSeconds;
    static constexpr int HelpPages = 4;
    static constexpr std::array<const char*, HelpPages> help_text_list{
        "手指在彩票<color=#ffaa00>灰色区域滑动</color>可刮开彩票，彩票中隐藏着奖励或炸弹，第1-2关不会有炸弹。",
        "奖励包括<color=#ffaa00>钞票</color>、<color=#ffaa00>钻石</color>和<color=#ffaa00>经理</color>",
        "刮到<color=#ffaa00>炸弹</color>则结束刮奖，并失去所有奖励。或者可以选择<color=#ffaa00>复活</"
        "color>，<color=#ffaa00>"
        "保有奖励</color>并继续刮奖。",
        "刮奖中可随时点击“<color=#ffaa00>拿奖离开</color>”按钮，带走<color=#ffaa00>已刮到的所有奖励</"
        "color>并结束本次刮奖。",
    };

    std::vector<engine::Ref<GuaguaCardItem>> cardList;
    engine::Ref<guagualeBallHandler> ballHandler;
    engine::Ref<engine::Text> text_coin, text_diamond, text_modelNum;
    engine::Ref<engine::RectTransform> panel_top;
    engine::Ref<engine::GameObject> layer_leave;
    engine::Ref<engine::Text> text_coin_leave, text_diamond_leave, text_modelNum_leave;
    engine::Ref<engine::GameObject> flyTarget_coin, flyTarget_diamond, flyTarget_model;
    engine::Ref<engine::Button> btn_receive, btn_help, btn_refuse, btn_ad;
    engine::Ref<engine::GameObject> layer_help;
    engine::Ref<engine::Button> btn_help_close, btn_help_ok;
    engine::Ref<engine::Text> text_help, text_btn_help;
    engine::Ref<engine::RectTransform> panel_img_help, img_hand_gua;
    int curHelpPage = 1;
    engine::Ref<GuaguaCardItem> curGuaCard;

    bool Open(const PageArgs& args) override;
    void Close(bool isEnableObserverClose) override;
    void Refresh();
    void OnClick_receiveReward();
    void OnClick_refuse();
    void OnClick_ad();
    void OnClick_closeLeaveLayer();
    void OnClick_help();
    void OnClick_help_ok();
    void OnClick_close_help();
    // A card's cover was finished.
    void OnCardOpen(GuaguaCardItem& card);
    void Revive();
    // A next round is waiting for its 2.5 s.
    bool IsRefreshPending() const { return pendingRefresh != 0; }

    static void Describe(engine::ComponentFields<PageGuaguale>& fields);

protected:
    void Awake() override;
    void Start() override;

private:
    void WinCard(GuaguaCardItem& card);
    void HitBomb(GuaguaCardItem& card);
    void ShowLeaveLayer();
    void SetCoversFinished(bool finished);
    void SetTotals();
    void ShowHelp();
    void ShowHelpHand(int page);
    void CloseHelp();
    void CancelRefresh();
    void StopListening();
    engine::Coroutine RefreshLater();

    Subscription eraseBegin;
    Subscription eraseEnd;
    engine::CoroutineId pendingRefresh = 0;
    SideGameHelp help;
};
