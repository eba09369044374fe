#pragma once
// Battle2Page: the business war's choice ("PageBattle2", argument: the contest index): the rival, the project and
// its two options, each entered for 1e9 coins shown (nothing is paid).
// - An index without a contest closes the page at once. A project whose options or icons are not two parts logs
//   "BattlePage.ToLayer2(): " and leaves the rest filled.
// - Picking an option enters the contest, closes this page and opens the progress page for the same index.
#include "ui/ImageFit.h"
#include "ui/pages/NamedPageArgs.h"
#include "ui/pages/PageBase.h"
#include "ui/pages/PageConfig.h"

#include <string_view>
#include <tuple>

namespace engine {
class Image;
class Text;
template <class T> class ComponentFields;
} // namespace engine

class Battle2Page : public PageBase {
public:
    struct Args {
        static constexpr std::string_view Page = PageConfig::PAGE_BATTLE_2;
        int contest = -1;
        static constexpr auto Fields() { return std::tuple{&Args::contest}; }
    };

    engine::Ref<engine::Text> text_rank_name;
    engine::Ref<engine::Text> text_rank_coin;
    engine::Ref<engine::Text> text_rank_info;
    engine::Ref<engine::Image> Image_rank_icon;
    engine::Ref<engine::Text> layer_2_text_desc;
    engine::Ref<engine::Text> layer_2_text_name_1;
    engine::Ref<engine::Text> layer_2_text_name_2;
    engine::Ref<engine::Image> layer_2_icon_1;
    engine::Ref<engine::Image> layer_2_icon_2;
    engine::Ref<engine::Text> layer_2_text_btn_1;
    engine::Ref<engine::Text> layer_2_text_btn_2;
    engine::Ref<engine::Button> btn_1;
    engine::Ref<engine::Button> btn_2;
    int index = 0;

    bool Open(const PageArgs& args) override;
    void OnClick_1();
    void OnClick_2();

    static void Describe(engine::ComponentFields<Battle2Page>& fields);

protected:
    void Awake() override;

private:
    void ShowProject(int battleId);
    void ShowRival(int rankId);
    void Choose(int select);

    ImageFit photoFit, iconFit1, iconFit2;
};
