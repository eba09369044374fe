#pragma once
// PagePaiqian: the unit choice page of a manager ("PagePaiqian", args[0] the manager id): the units of every factory,
// to send the manager to one of them.
// - Every opening refreshes the cells' lock looks; a selection lives until the page closes.
// - Dispatching without a selection toasts "请选择一个单位"; otherwise manager_pai_qian is sent and the page closes.
#include "engine/scene/Ref.h"
#include "ui/pages/NamedPageArgs.h"
#include "ui/pages/PageBase.h"
#include "ui/pages/PageConfig.h"

#include <string_view>
#include <tuple>
#include <vector>

namespace engine {
class Button;
template <class T> class ComponentFields;
} // namespace engine
class PaiqianUnitGroupItem;
class PaiqianUnitItem;

class PagePaiqian : public PageBase {
public:
    struct Args {
        static constexpr std::string_view Page = PageConfig::PagePaiqian;
        int managerID = 0;
        static constexpr auto Fields() { return std::tuple{&Args::managerID}; }
    };

    std::vector<engine::Ref<PaiqianUnitGroupItem>> groupItemList;
    engine::Ref<engine::Button> btn_paiqian;
    std::vector<engine::Ref<PaiqianUnitItem>> unitItemList;
    engine::Ref<PaiqianUnitItem> curSelectUnitItem;
    int managerID = 0;

    bool Open(const PageArgs& args) override;
    void Close(bool isEnableObserverClose) override;
    void OnClick_paiqian();

    static void Describe(engine::ComponentFields<PagePaiqian>& fields);

protected:
    void Awake() override;
    void Start() override;

private:
    void Select(PaiqianUnitItem& item);
};
