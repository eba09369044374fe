#pragma once
// PageRankBuy: the result of a buy-out (argument: the rival's id): the panel rises, the rival's portrait slides
// in, the microphone comes up and the rival's last words are typed; the news line runs meanwhile.
// - Three states told by the hint's alpha: arriving or typing (hidden), done (shown). A tap while hidden shows the
//   whole line and the hint at once; a tap with the hint shown closes, announcing it.
// - Closing sends rank_sale_effect_over, on which the locked factories re-check their conditions.
// - All its tweens run on unscaled time.
#include "engine/scene/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "ui/pages/NamedPageArgs.h"
#include "ui/pages/PageBase.h"
#include "ui/pages/PageConfig.h"

#include <string>
#include <string_view>
#include <tuple>

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

struct RankInfo;
class TextScrolllH;

class PageRankBuy : public PageBase {
public:
    struct Args {
        static constexpr std::string_view Page = PageConfig::PageRankBuy;
        int rivalID = 0;
        static constexpr auto Fields() { return std::tuple{&Args::rivalID}; }
    };

    static constexpr float HiddenY = -350;
    static constexpr float MicY = 240;
    static constexpr float TipAlpha = 0.5f;
    static constexpr float TypeSeconds = 4;

    engine::Ref<engine::RectTransform> panel_bg;
    engine::Ref<engine::Image> img_pic;
    engine::Ref<engine::RectTransform> rt_huatong;
    engine::Ref<engine::Text> text_name;
    engine::Ref<engine::Text> text_talk;
    engine::Ref<engine::Text> text_time;
    engine::Ref<engine::Text> text_roll_tip;
    engine::Ref<engine::Text> text_tip;
    engine::Ref<TextScrolllH> textScroll;
    const RankInfo* info = nullptr;

    bool Open(const PageArgs& args) override;
    void Close(bool isEnableObserverClose) override;
    void OnClickClose() override;
    void OnClick_bg();
    bool IsHintShown() const;

    static void Describe(engine::ComponentFields<PageRankBuy>& fields);

private:
    void up();
    void down();
    void TypeTalk();
    void SetTipAlpha(float alpha);
    void StopTweens();

    std::string talk;
    engine::TweenHandle typing;
};
