#pragma once
// PageManagerStarUpgrade: the celebration of a manager's new star count ("PageManagerStarUpgrade"; args: the
// manager id, the old and the new profit percent, all ints), with fireworks until it closes.
// - A percent above 0 reads with a "+"; nothing in the game opens the page yet.
#include "engine/scene/Ref.h"
#include "ui/pages/NamedPageArgs.h"
#include "ui/pages/PageBase.h"
#include "ui/pages/PageConfig.h"

#include <string_view>
#include <tuple>

namespace engine {
class Button;
class Image;
class Text;
template <class T> class ComponentFields;
} // namespace engine
class ManagerStarItem;

class PageManagerStarUpgrade : public PageBase {
public:
    struct Args {
        static constexpr std::string_view Page = PageConfig::PageManagerStarUpgrade;
        int managerID = 0;
        int oldPercent = 0;
        int newPercent = 0;
        static constexpr auto Fields() { return std::tuple{&Args::managerID, &Args::oldPercent, &Args::newPercent}; }
    };

    engine::Ref<engine::Image> img_model;
    engine::Ref<engine::Text> text_model_name;
    engine::Ref<engine::Text> text_profit_old;
    engine::Ref<engine::Text> text_profit_new;
    engine::Ref<ManagerStarItem> starItem;
    engine::Ref<engine::Button> btn_ok;

    bool Open(const PageArgs& args) override;
    void Close(bool isEnableObserverClose) override;
    void OnClick_ok();

    static std::string PercentText(int percent);
    static void Describe(engine::ComponentFields<PageManagerStarUpgrade>& fields);

protected:
    void Awake() override;
};
