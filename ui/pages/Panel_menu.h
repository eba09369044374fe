#pragma once
// Panel_menu: the bottom menu bar of its list's buttons with its expand/collapse arrow; its row fits its buttons,
// so the bar is as wide as the buttons and spacing it holds.
// - Open: the template's spacing, every button opens, the arrow points one way.
// - Close: spacing 5, the button kept is the first whose red dot shows (else the first of the list), every other
//   closes, the arrow points the other way and the pointing hand hides.
// - Only the arrow's tap flips isOpen (true at start).
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace engine {
template <class T> class ComponentFields;
class Button;
class GameObject;
class HorizontalLayoutGroup;
class RectTransform;
} // namespace engine
class Menu_button;

class Panel_menu : public engine::Behaviour {
public:
    static constexpr float ClosedSpacing = 5;
    static constexpr float ArrowScale = 1.5f;

    std::vector<engine::Ref<Menu_button>> menuBtnList;
    engine::Ref<engine::RectTransform> btn_arrow;
    engine::Ref<engine::HorizontalLayoutGroup> hgroup;
    engine::Ref<engine::GameObject> btn_guaguale;
    bool isOpen = true;
    float openSpacing = 0; // the row's spacing in the template, read at Awake

    void OnClick_arrow();
    void Open();
    void Close();
    bool IsOpen() const { return isOpen; }
    Menu_button* GetRedDotShowBtn() const;
    Menu_button* GetMenuBtn(int type) const;

    static void Describe(engine::ComponentFields<Panel_menu>& fields);

protected:
    void Awake() override;
};
