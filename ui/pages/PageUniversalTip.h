#pragma once
// PageUniversalTip: a speech panel that slides up and types out its message (argument: the message, already
// translated).
// - The panel slides from y -350 to 0 in 1 s of real time; then the hint line shows at half alpha and the message
//   types itself out in 0.5 s (colour tags are never cut).
// - A tap during the animation finishes it at once (panel up, whole message, hint shown); the next tap closes.
// - Opened without a message it shows an empty one (logged).
#include "engine/scene/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "ui/pages/NamedPageArgs.h"
#include "ui/pages/PageBase.h"
#include "ui/pages/PageConfig.h"

#include <string>
#include <string_view>
#include <tuple>

namespace engine {
class RectTransform;
class Text;
} // namespace engine

class PageUniversalTip : public PageBase {
public:
    struct Args {
        static constexpr std::string_view Page = PageConfig::PageUniversalTip;
        std::string text;
        static constexpr auto Fields() { return std::tuple{&Args::text}; }
    };

    static constexpr float HiddenY = -350;
    static constexpr float SlideSeconds = 1;
    static constexpr float TypeSeconds = 0.5f;
    static constexpr float TipAlpha = 0.5f;

    engine::Ref<engine::RectTransform> panel_bg;
    engine::Ref<engine::Text> text_talk;
    engine::Ref<engine::Text> text_tip;
    std::string text;
    bool isCanClose = false;

    bool Open(const PageArgs& args) override;
    void OnClickClose() override;
    void up(const std::string& talk);
    void down();

    static void Describe(engine::ComponentFields<PageUniversalTip>& fields);

protected:
    void Start() override;

private:
    void StopPanel();
    void SetTipAlpha(float alpha);

    engine::TweenHandle typing;
};
