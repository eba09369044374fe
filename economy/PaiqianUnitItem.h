#pragma once
// PaiqianUnitItem: one production unit's cell on the unit choice page: its current product icon and name.
// - SetData of a unit that does not exist leaves the cell's texts and picture as they are.
// - The icon is white while the unit and its factory are unlocked, black otherwise; a tap on a black (locked) cell
//   toasts "还未解锁" and selects nothing.
// - Selected cells take the sprite "panel_d_", the template's selection colour and a yellow title.
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <functional>

namespace engine {
class Button;
class Image;
class Text;
template <class T> class ComponentFields;
} // namespace engine

class PaiqianUnitItem : public engine::Behaviour {
public:
    int unitID = 0;
    engine::Ref<engine::Image> img_bg;
    engine::Ref<engine::Image> img_bg_title;
    engine::Ref<engine::Image> img_icon;
    engine::Ref<engine::Text> text_name;
    engine::Ref<engine::Button> btn;
    engine::Color color_select{1, 0.8f, 0.3f, 1};
    std::function<void(PaiqianUnitItem&)> EventClick;

    void SetData(int uid);
    void Refresh();
    bool IsSelect() const { return isSelect; }
    void SetIsSelect(bool value);
    void OnClick();

    static void Describe(engine::ComponentFields<PaiqianUnitItem>& fields);

protected:
    void Awake() override;

private:
    bool isSelect = false;
};
