#pragma once
// PageZhubo: the live-stream show ("PageZhubo", no arguments): three sales timed against a sweeping heat line
// while a chat feed scrolls.
// - Open sets the target to 300 s of income and shows the intro with its close control; the first show ever
//   opens the help, which cannot be skipped that time.
// - The start control spends one of the day's plays (shared with the stock game), hides the intro and the
//   close control and starts the heat line and the chat.
// - Each sale adds its band's share (ZhuboShow) and shows the band's tip; a sale while a tip shows replaces it.
//   When the tip of the last sale has faded, the result page opens once ([target] after reaching the target,
//   [target, sales] otherwise) and the show page closes without announcing.
// - Closing stops the heat line and the tip without their endings and returns every chat line to its pool.
#include "core/BigNumber.h"
#include "sidegames/SideGameHelp.h"
#include "sidegames/ZhuboShow.h"
#include "ui/pages/PageBase.h"

#include <array>
#include <deque>

namespace engine {
class Button;
class GameObject;
class Image;
class Random;
class RectTransform;
class ScrollRect;
class Text;
template <class T> class ComponentFields;
} // namespace engine
class ProgressBar;

class PageZhubo : public PageBase {
public:
    static constexpr int TargetSeconds = 300;
    static constexpr int MaxChatLines = 5;
    static constexpr float TipSeconds = 1;
    static constexpr float TipFadeDelay = 1;
    static constexpr float TipFadeSeconds = 0.3f;
    static constexpr const char* zhubo_name = "Orlena";
    static constexpr std::array<const char*, 2> help_text_list{
        "点击卖货即可增加销售额，每场直播可卖货<color=#ffaa00>3</color>次，销售额达到要求为成功。",
        "卖货时的热度越高，获得的销售额越高。尽量在热度达到最高时点击卖货哦！"};
    static constexpr std::array<const char*, 7> danmu_list{
        "<color=#49AAFF>{0}</color>进入了直播间。",     "<color=#49AAFF>{0}</color>关注了主播。",
        "<color=#49AAFF>{0}</color>：主播好漂亮！",     "<color=#49AAFF>{0}</color>：没货了，快上新。",
        "<color=#49AAFF>{0}</color>：什么时候发货啊？", "<color=#49AAFF>{0}</color>：来晚了，都卖光了。",
        "<color=#49AAFF>{0}</color>送来了礼物。"};
    static constexpr int GiftLine = 6;

    engine::Ref<engine::GameObject> layer_1, layer_2;
    engine::Ref<engine::Text> text_zhubo_name, text_canSaleNum;
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<engine::Button> btn_sale, btn_begin, btn_help;
    engine::Ref<engine::RectTransform> hot_line;
    engine::Ref<engine::Image> img_hot_tip;
    engine::Ref<engine::GameObject> item_danmu; // the chat-line template
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> contentTransform;
    engine::Ref<engine::GameObject> layer_help;
    engine::Ref<engine::Button> btn_help_close, btn_help_ok;
    engine::Ref<engine::Text> text_help, text_btn_help;
    engine::Ref<engine::RectTransform> panel_img_help;
    // Where the chat's timing, lines and nicknames come from; tests seed their own.
    engine::Random* random = nullptr;

    float time_danmu = 0;
    float time_danmu_interval = 0.5f;

    bool Open(const PageArgs& args) override;
    void Close(bool isEnableObserverClose) override;
    void OnClick_sale_begin();
    void OnClick_begin();
    void OnClick_sale();
    void OnClick_help();
    void OnClick_help_ok();
    void OnClick_close_help();

    const ZhuboShow& Show() const { return show; }
    float Heat() const;
    const SideGameHelp& Help() const { return help; }
    std::size_t ChatLines() const { return lines.size(); }

    static void Describe(engine::ComponentFields<PageZhubo>& fields);

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowProgress();
    void PlayTip(int band);
    void StopTip();
    void OnTipEnd();
    void EndShow();
    void AddChatLine();
    void ReturnChatLines();
    engine::Random& Draws() const;

    ZhuboShow show;
    SideGameHelp help;
    std::deque<engine::Ref<engine::GameObject>> lines;
    double heatTime = 0;
    bool sweeping = false;
    bool resultShown = false;
};
