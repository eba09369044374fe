#pragma once
// FuncButton: the upgrade button of a staff line: caption, price, level and attribute texts (written by the
// caller), a progress strip and four looks.
// - grey, green, yellow: that face, the grey panel, the strip and coin icon shown, the attribute texts yellow;
//   blue (the top level): the blue face and panel, strip and coin icon hidden, the attribute texts black.
// - A picture is changed only when it differs from the one shown.
// - setProgress(t) sizes the strip to 184 t x 7, unclamped.
// - btn is the face's button; the staff line listens to it.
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
    static constexpr float ProgressWidth = 184;
    static constexpr float ProgressHeight = 7;
    static constexpr const char* button_grey_file_name = "btn_a_grey";
    static constexpr const char* button_green_file_name = "btn_a_green";
    static constexpr const char* button_blue_file_name = "btn_a_blue";
    static constexpr const char* button_yellow_file_name = "btn_a_yellow";
    static constexpr const char* bg_grey_file_name = "panel_grey";
    static constexpr const char* bg_blue_file_name = "panel_blue";

    engine::Ref<engine::Text> text_needCoin;
    engine::Ref<engine::Text> text_level;
    engine::Ref<engine::Text> text_attrib_type;
    engine::Ref<engine::Text> text_attrib;
    engine::Ref<engine::RectTransform> img_progress;
    engine::Ref<engine::Image> img_btn_bg;
    engine::Ref<engine::Image> img_bg;
    engine::Ref<engine::Text> text_func_name;
    engine::Ref<engine::GameObject> panel_progress;
    engine::Ref<engine::GameObject> img_btn_icon;
    engine::Ref<engine::Button> btn;

    void ChangeButtonState(emFuncButtonState state);
    void setProgress(float t);
    void ChangeFuncName(const std::string& n);
    emFuncButtonState State() const { return state; }

    static void Describe(engine::ComponentFields<FuncButton>& fields);

private:
    void changeButtonBg(const std::string& bgFile);
    void changeBg(const std::string& bgFile);

    emFuncButtonState state = emFuncButtonState::grey;
};
