#pragma once
// PageManagerPaiqian: the dispatch page of a unit ("PageManagerPaiqian", args[0] the unit id): the unit, its
// manager, and the collected managers to send there, or the one-key dispatch of all.
// - Every opening rebuilds the manager list from the pool in dispatch order, with no selection and the dispatch
//   button off; the cells show no red dot here.
// - The one-key dispatch reads the coins per minute before and after, closes, and opens the result at once; it
//   sits with the manager list, so with no manager collected there is none to press, and one that sends nobody
//   only says there is no manager.
#include "core/ZarnObjectPool.h"
#include "engine/scene/Ref.h"
#include "ui/pages/NamedPageArgs.h"
#include "ui/pages/PageBase.h"
#include "ui/pages/PageConfig.h"

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Text;
class Transform;
template <class T> class ComponentFields;
} // namespace engine
class ManagerItem;
class ManagerStarItem;
class PaiqianUnitItem;

class PageManagerPaiqian : public PageBase {
public:
    struct Args {
        static constexpr std::string_view Page = PageConfig::PageManagerPaiqian;
        int unitID = 0;
        static constexpr auto Fields() { return std::tuple{&Args::unitID}; }
    };

    engine::Ref<engine::GameObject> panel_top_noManager;
    engine::Ref<engine::GameObject> panel_top_manager;
    engine::Ref<engine::GameObject> panel_bottom_noManager;
    engine::Ref<engine::GameObject> panel_bottom_manager;
    engine::Ref<engine::Text> text_factory_name;
    engine::Ref<PaiqianUnitItem> unitItem;
    engine::Ref<engine::Image> img_photo;
    engine::Ref<engine::Text> text_level;
    engine::Ref<engine::Text> text_name;
    engine::Ref<ManagerStarItem> starItem;
    engine::Ref<engine::Button> btn_paiqian;
    engine::Ref<engine::Button> btn_paiqian_oneKey;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::Transform> panel_manager;
    std::string itemTemplate = "Prefab/UI/Manager/ManagerItem";
    std::vector<engine::Ref<ManagerItem>> managerItemList;
    engine::Ref<ManagerItem> curSelect_manager;
    int unitID = 0;

    bool Open(const PageArgs& args) override;
    void Close(bool isEnableObserverClose) override;
    void OnClick_paiqian();
    void OnClick_oneKey();

    static void Describe(engine::ComponentFields<PageManagerPaiqian>& fields);

protected:
    void Awake() override;

private:
    void ShowCurrentManager(int mid);
    void RebuildList();
    void Select(ManagerItem& item);

    PoolTemplate cellTemplate;
};
