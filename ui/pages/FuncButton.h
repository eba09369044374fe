#pragma once
// FuncButton: the upgrade-button widget of a staff line: caption, level, cost, bonus and a progress strip over a
// button that takes one of four looks.
// - The grey, green and yellow looks set their button sprite (renaming the image only when it changes), the grey
//   panel, show the strip and the button's icon, and colour the bonus texts yellow; blue (the top level) sets the
//   blue button and panel, hides the strip and the icon and colours the bonus texts black.
// - setProgress(t) sizes the strip t x 184 by 7, t clamped to 0..1.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
template <class T> class ComponentFields;
} // namespace engine

enum class emFuncButtonState { grey = 0, green = 1, yellow = 2, blue = 3 };

class FuncButton : public engine::Behaviour {
public:
    static constexpr const char* button_grey_file_name = "btn_a_grey";
    static constexpr const char* button_green_file_name = "btn_a_green";
    static constexpr const char* button_yellow_file_name = "btn_a_yellow";
    static constexpr const char* button_blue_file_name = "btn_a_blue";
    static constexpr const char* bg_grey_file_name = "panel_grey";
    static constexpr const char* bg_blue_file_name = "panel_blue";
    static constexpr float ProgressWidth = 184;
    static constexpr float ProgressHeight = 7;

    engine::Ref<engine::Text> text_func_name;
    engine::Ref<engine::Text> text_level;
    engine::Ref<engine::Text> text_needCoin;
    engine::Ref<engine::Text> text_attrib_type;
    engine::Ref<engine::Text> text_attrib;
    engine::Ref<engine::Image> img_bg;
    engine::Ref<engine::Image> img_btn_bg;
    engine::Ref<engine::RectTransform> img_progress;
    engine::Ref<engine::GameObject> panel_progress;
    engine::Ref<engine::GameObject> img_btn_icon;
    engine::Ref<engine::Button> btn;

    void ChangeFuncName(const std::string& n);
    void setProgress(float t);
    void ChangeButtonState(emFuncButtonState state);
    emFuncButtonState State() const { return state; }

    static void Describe(engine::ComponentFields<FuncButton>& fields);

private:
    emFuncButtonState state = emFuncButtonState::grey;
};
