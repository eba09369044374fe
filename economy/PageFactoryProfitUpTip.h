#pragma once
// PageFactoryProfitUpTip: a notice sliding in from below that an investment's yield rose ("PageFactoryProfitUpTip",
// args: the name and the percent); the talk is typed in once the panel has arrived. Nothing in the game opens it yet.
#include "engine/scene/Ref.h"
#include "ui/pages/NamedPageArgs.h"
#include "ui/pages/PageBase.h"
#include "ui/pages/PageConfig.h"

#include <string>
#include <string_view>
#include <tuple>

namespace engine {
class RectTransform;
class Text;
template <class T> class ComponentFields;
} // namespace engine

class PageFactoryProfitUpTip : public PageBase {
public:
    struct Args {
        static constexpr std::string_view Page = PageConfig::PageFactoryProfitUpTip;
        std::string name;
        double percent = 0;
        static constexpr auto Fields() { return std::tuple{&Args::name, &Args::percent}; }
    };

    static constexpr float HiddenY = -350;
    static constexpr float SlideSeconds = 1;
    static constexpr float TypeSeconds = 0.5f;

    engine::Ref<engine::RectTransform> panel_bg;
    engine::Ref<engine::Text> text_talk;
    engine::Ref<engine::Text> text_tip;

    bool Open(const PageArgs& args) override;
    void up(const std::string& talk);
    void down();

    static void Describe(engine::ComponentFields<PageFactoryProfitUpTip>& fields);

protected:
    void Start() override;
};
