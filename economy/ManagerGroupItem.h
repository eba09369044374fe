#pragma once
// ManagerGroupItem: one group's row on the manager list: its name, a cell per manager of the group and the
// group's activate button.
// - The cells are built once, at the first Refresh, from the cell template, in table order; a tap on a cell opens
//   the manager's detail page at once.
// - An active group's button is off and reads "已激活"; otherwise it is on exactly while every manager of the group
//   owns a copy ("激活"), else off ("未激活"). The row's red dot says the group may be activated.
// - Activating stores the group's flag and announces model_group_active, so the profit is recomputed.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
class Transform;
template <class T> class ComponentFields;
} // namespace engine
class ManagerItem;
class ModelGroupData;

class ManagerGroupItem : public engine::Behaviour {
public:
    int ManagerGroupID = 0;
    engine::Ref<engine::Text> text_group_name;
    engine::Ref<engine::Transform> itemPanel;
    std::string itemTemplate = "Prefab/UI/Manager/ManagerItem";
    engine::Ref<engine::Button> btn_active;
    engine::Ref<engine::Text> text_btn_active;
    engine::Ref<engine::Image> img_redDot;
    std::vector<engine::Ref<ManagerItem>> itemList;
    bool IsCanActive = false;

    ModelGroupData* groupData();
    void Refresh();
    void buildItem();
    bool ChechRedDot();
    bool IsHaveCanUpgradeManager();
    void OnClick_active();

    static void Describe(engine::ComponentFields<ManagerGroupItem>& fields);

protected:
    void Awake() override;

private:
    void ShowActivated();
    void ShowDot(bool shown);
};
