#pragma once
// Battle3Page: the running contest ("PageBattle3", argument: its index) as a duel: both options, the player and
// the rival, the profit-rate bar, the reports newest first, the countdown, the advert boost and, once the hour is
// over, the receive button.
// - An index without a contest closes the page at once. Reports ("46") refresh the texts and the bar; the end
//   ("45") shows the receive button, as does opening after the end.
// - The bar fills 0.5 + rate / 400 (clamped to its ends); the marker rides at that share of 273 units, unclamped.
// - Receive settles through the war (once) and opens the result page in this page's place.
// - The halves slide in from the sides (0.6 s), then the emblem falls in (0.5 s), on unscaled time.
#include "core/ObserverManager.h"
#include "ui/ImageFit.h"
#include "ui/pages/NamedPageArgs.h"
#include "ui/pages/PageBase.h"
#include "ui/pages/PageConfig.h"

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace engine {
class Image;
class RectTransform;
class Text;
template <class T> class ComponentFields;
} // namespace engine

class Battle3Page : public PageBase {
public:
    struct Args {
        static constexpr std::string_view Page = PageConfig::PAGE_BATTLE_3;
        int contest = -1;
        static constexpr auto Fields() { return std::tuple{&Args::contest}; }
    };

    static constexpr float SlideSeconds = 0.6f;
    static constexpr float EmblemSeconds = 0.5f;

    engine::Ref<engine::RectTransform> img_vs;
    engine::Ref<engine::RectTransform> panel_my;
    engine::Ref<engine::RectTransform> panel_npc;
    engine::Ref<engine::Image> Image_icon_my;
    engine::Ref<engine::Image> Image_icon_npc;
    engine::Ref<engine::Text> Text_project_name_my;
    engine::Ref<engine::Text> Text_project_name_npc;
    engine::Ref<engine::Text> Text_income;
    engine::Ref<engine::Image> Image_myHead;
    engine::Ref<engine::Image> Image_npcHead;
    engine::Ref<engine::Text> Text_myName;
    engine::Ref<engine::Text> Text_npcName;
    engine::Ref<engine::RectTransform> Image_fire;
    engine::Ref<engine::Image> Image_vs_pregress;
    engine::Ref<engine::Text> text_countdown;
    engine::Ref<engine::Text> text_baogao;
    engine::Ref<engine::Button> layer_3_btn_viewResult;
    engine::Ref<engine::Button> btn_viewVideo;
    engine::Ref<engine::Text> layer_3_Text_curViewVideoNum;
    engine::Ref<engine::Text> layer_3_Text_viewVideoMaxNum;
    int index = 0;
    float pregress_width = 273;
    std::string curSelectName;
    float time = 0;

    Battle3Page() = default;
    Battle3Page(const Battle3Page&) = delete;
    Battle3Page& operator=(const Battle3Page&) = delete;

    bool Open(const PageArgs& args) override;
    void Close(bool isEnableObserverClose) override;
    void OnHandleNewProgress();
    void OnHandleCountdownOver();
    void OnClick_viewVideo();
    void OnSuccess();
    void OnClick_receive();

    // The reports, newest first, one a line, under the latest-news heading.
    static std::string ReportsText(const std::string& progress);
    // The option's name and its rate, a blank between them on an English device.
    static std::string IncomeText(const std::string& name, bool english, float income);
    // The bar's share, unclamped.
    static float BarShare(float income);

    static void Describe(engine::ComponentFields<Battle3Page>& fields);

protected:
    void Awake() override;
    void Update() override;

private:
    void Fill();
    void ShowIncome();
    void ShowReceive(bool shown);
    void PlayEntrance();

    std::vector<Subscription> listeners;
    ImageFit myIconFit, npcIconFit, myHeadFit, npcHeadFit;
};
