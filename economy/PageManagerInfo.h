#pragma once
// PageManagerInfo: one manager's detail page ("PageManagerInfo", args[0] the manager id): photo, stars, sources
// or work place, price bonuses, and its next levels for coins, diamonds or a rewarded advert.
// - An id without a record or a row closes the page at once.
// - A manager without copies shows where it comes from; a collected one its unit and its level-up.
// - The coin level-up is the one-key offer: the affordable run of coin-priced steps. The tap buys the offer at the
//   coins of that moment, so coins spent since the page refreshed never buy levels below their price.
// - Every level-up refreshes the page, announces manager_upgrade and counts one daily task step (12).
// - Closing never announces page_close.
#include "core/BigNumber.h"
#include "core/ObserverManager.h"
#include "engine/scene/Ref.h"
#include "ui/pages/NamedPageArgs.h"
#include "ui/pages/PageBase.h"
#include "ui/pages/PageConfig.h"

#include <string_view>
#include <tuple>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
template <class T> class ComponentFields;
} // namespace engine
class ManagerStarItem;

class PageManagerInfo : public PageBase {
public:
    struct Args {
        static constexpr std::string_view Page = PageConfig::PageManagerInfo;
        int managerID = 0;
        static constexpr auto Fields() { return std::tuple{&Args::managerID}; }
    };

    engine::Ref<engine::Image> img_photo;
    engine::Ref<engine::Text> text_name;
    engine::Ref<engine::Text> text_level;
    engine::Ref<ManagerStarItem> starItem;
    engine::Ref<engine::Text> text_dis;
    engine::Ref<engine::Image> progressBar; // filled from the left, 0 to 1
    engine::Ref<engine::Text> text_price_star;
    engine::Ref<engine::Text> text_price_level;
    engine::Ref<engine::Text> text_factory_unit;
    engine::Ref<engine::Text> text_need_diamond;
    engine::Ref<engine::Text> text_need_coin;
    engine::Ref<engine::Text> text_progress;
    std::vector<engine::Ref<engine::Text>> textList_getWay;
    engine::Ref<engine::GameObject> panel_middle_1;
    engine::Ref<engine::GameObject> panel_middle_2;
    engine::Ref<engine::GameObject> panel_bottom_1;
    engine::Ref<engine::GameObject> panel_bottom_2;
    engine::Ref<engine::Button> btn_onekey;
    engine::Ref<engine::Button> btn_diamond;
    engine::Ref<engine::Button> btn_ad;
    engine::Ref<engine::Button> btn_change;
    engine::Ref<engine::Button> btn_test;
    engine::Ref<engine::Image> img_redDot_oneKey;

    int managerID = 0;
    int onekey_can_num = 0;
    BigNumber onekey_can_need_coin;
    int need_diamond = 0;

    bool Open(const PageArgs& args) override;
    void Close(bool isEnableObserverClose) override;
    void refresh();
    void upgradeManager(int n);
    void OnClick_change();
    void OnClick_upgrade_diamond();
    void OnClick_ad();
    void OnClick_upgrade_coin_onekey();

    // The shown text of a manager's source.
    static std::string SourceText(int source);

    static void Describe(engine::ComponentFields<PageManagerInfo>& fields);

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowSources();
    void ShowNextLevelPrice(int level);
    void OnPaiqianRefresh(int mid, int uid);
    void ShowWorkPlace(int uid);

    Subscription paiqianRefresh;
};
