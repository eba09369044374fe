#pragma once
// PageLoading: the loading screen.
// - Started: the start button waits, not interactable, while the server's configuration is asked for; then the
//   anti-addiction gate's clearance enables it, or, with the gate switched off, it is enabled at once.
// - The start button (OnClick_begin) hides itself, shows the progress bar and loads the game scene in the
//   background; the first tap in the life of the save sends the analytics event "Game_begin_click".
// - The logo sways from the start.
// - The tip panel sits 40 lower on a tall screen.
// - While loading the shown percent climbs by one a frame towards the load's progress (100 once it reaches
//   0.9); the frame it reaches 100 the scene is let in and the scene's start time is the moment of that frame.
#include "engine/coro/AsyncOperation.h"
#include "engine/coro/Coroutine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/time/LocalDateTime.h"

#include <array>
#include <memory>
#include <string_view>

namespace engine {
template <class T> class ComponentFields;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

class HuangDongTiaoEffect;

class PageLoading : public engine::Behaviour {
public:
    static constexpr const char* GameBeginKey = "KELMAR2_isTrack_GameBegin";
    static constexpr const char* GameBeginEvent = "Game_begin_click";
    static constexpr float BarWidth = 542;
    static constexpr float BarHeight = 16;
    static constexpr float TallScreenTipY = -40;
    static constexpr std::array<std::string_view, 10> tips{
        "派遣经理可以大幅提升赚钱的速度。",
        "维权顾客会影响店铺的口碑，要尽快处理！",
        "委托小秘书处理繁杂事务，解放双手！",
        "收集星星，开启热卖。赚钱速度暴增！",
        "口碑越高，收益加成就越高。",
        "刮刮乐可以获得大量钞票，还有机会获得经理哦！",
        "接待神秘顾客可以获得口碑和大量钞票。",
        "离线一段时间后就没有收益了，记得常回来看看。",
        // A war's result leaves the rival's wealth on the ladder as it was, so the tip names what a win pays.
        "商战中战胜富豪，可以赢得钞票和口碑。",
        "超越排行榜的富豪后，可以收购他们的产业。",
    };

    static bool isTrack_GameBegin;

    void OnClick_begin();
    void Begin();
    // Whether the start button may be tapped now.
    bool CanBegin() const;
    int CurrProgress() const { return currProgress; }
    bool IsLoading() const { return static_cast<bool>(async); }

    static void Describe(engine::ComponentFields<PageLoading>& fields);

    engine::Ref<engine::Image> image_progress;
    engine::Ref<engine::Text> text_progress;
    engine::Ref<engine::GameObject> text_tip;
    engine::Ref<engine::Text> text_tishi;
    engine::Ref<engine::GameObject> test_panel;
    engine::Ref<engine::GameObject> panel_progress;
    engine::Ref<engine::GameObject> panel_btn;
    engine::Ref<engine::Button> btn_begin;
    engine::Ref<engine::GameObject> img_fcm;
    engine::Ref<engine::RectTransform> panel_tip;
    engine::Ref<HuangDongTiaoEffect> logo_effect;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OnAnnouncement();
    void EnableBegin();
    void ShowTip();
    void PlaceTipPanel();
    void ShowProgress();
    void LetSceneIn();
    engine::Coroutine LoadAsync();

    int currProgress = 0;
    std::shared_ptr<engine::AsyncOperation> async;
    bool letIn = false;
    engine::LocalDateTime beginLoadTime;
    engine::LocalDateTime beginNetTime;
};
