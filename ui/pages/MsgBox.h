#pragma once
// MsgBox: a pooled message box with a title, a message and one of three button layouts.
// - Arguments: [title, message], [title, message, ok], [title, message, ok, cancel]; the title and message are
//   shown as text, an element that is not an action counts as none. Fewer than two elements change nothing;
//   any other count fills the texts and keeps the buttons and actions of the box's last use.
// - A message "before[key]after|second line" shows the icon of the key ("coin", "money") between the two texts,
//   and the part after "|" as a line of its own; any other key leaves the icon as it was. Empty parts are kept.
// - OK and cancel run their action, if any, then the box goes back to its pool.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/pages/PageArgs.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
template <class T> class ComponentFields;
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

class MsgBox : public engine::Behaviour {
public:
    // The parts of a message with an icon in the middle.
    struct IconMessage {
        std::string before;
        std::string key;
        std::string after;
        std::optional<std::string> secondLine;
        bool operator==(const IconMessage&) const = default;
    };
    // None for a plain message (without both "[" and "]").
    static std::optional<IconMessage> ParseMessage(std::string_view message);

    engine::Ref<engine::Text> text_title;
    engine::Ref<engine::Text> text_msg;
    engine::Ref<engine::GameObject> layer_have_coin;
    engine::Ref<engine::Text> Text_msg_1;
    engine::Ref<engine::Text> Text_msg_2;
    engine::Ref<engine::Text> Text_msg_3;
    engine::Ref<engine::Image> img_icon;
    engine::Ref<engine::GameObject> btn_panel;
    engine::Ref<engine::Button> btn_ok;
    engine::Ref<engine::Button> btn_cancel;
    engine::Ref<engine::Button> btn_close;
    std::function<void()> callback_ok;
    std::function<void()> callback_cancel;

    void SetMsg(const PageArgs& args);
    void OnClickOK();
    void OnClickCancel();
    void Close();

    static void Describe(engine::ComponentFields<MsgBox>& fields);

protected:
    void Awake() override;

private:
    void ShowMessage(const std::string& message);
    void SetButtons(bool row, bool cancel, bool close);
    void Finish(std::function<void()>& callback);
};
