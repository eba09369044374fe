#pragma once
// PageNewFunction: the explainer of a feature a new factory opens ("PageNewFunction", args[0] the topic: 1
// reputation over two pages, 2 scratch cards, 3 the business war).
// - Closing opens the rating page once per player, from the third factory on.
#include "engine/scene/Ref.h"
#include "ui/pages/NamedPageArgs.h"
#include "ui/pages/PageBase.h"
#include "ui/pages/PageConfig.h"

#include <string>
#include <string_view>
#include <tuple>

namespace engine {
class Button;
class Image;
class Text;
template <class T> class ComponentFields;
} // namespace engine

class PageNewFunction : public PageBase {
public:
    struct Args {
        static constexpr std::string_view Page = PageConfig::PageNewFunction;
        int topic = 0;
        static constexpr auto Fields() { return std::tuple{&Args::topic}; }
    };

    static constexpr const char* s1 = "商战系统开放！通过商战可以与排行榜富豪竞争，并获得大量的钞票和口碑！";
    static constexpr const char* s2 = "口碑升级可以获得收益加成，降级则会减少收益。";
    static constexpr const char* s3 =
        "顾客生气离开后会减少口碑，接待<color=#ffaa00>神秘顾客、炒股</color>等玩法可以大幅提升店铺的口碑！";
    static constexpr const char* s4 = "刮刮乐玩法解锁！通过刮刮乐可获得经理以及大量钞票和钻石！";

    engine::Ref<engine::Image> Image_illustration;
    engine::Ref<engine::Text> text_info;
    engine::Ref<engine::Text> text_btn;
    engine::Ref<engine::Text> text_title;
    engine::Ref<engine::Button> btn;

    bool Open(const PageArgs& args) override;
    void Close(bool isEnableObserverClose) override;
    void OnClick();

    // Opens the rating page once per player, from the third factory on.
    static void ShowFiveStarOnce();
    static void Describe(engine::ComponentFields<PageNewFunction>& fields);

protected:
    void Awake() override;
};
