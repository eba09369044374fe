#pragma once
// TextEntry: which text field of a world has the keyboard, and that field's typing (Input phase).
// - Install adds it after the interface's event system (InstallUi): a press the event system takes that lands outside
// the focused
//   field ends the focus before the press's own handlers run.
// - One field at a time has the focus; while one has it the keyboard's text input is asked for, and each tick
//   gives the field that frame's typing.
#include "engine/base/Connection.h"
#include "engine/scene/Ref.h"
#include "engine/scene/System.h"

namespace engine {

class EventSystem;
class InputField;
class TextInput;
class World;

class TextEntry final : public System {
public:
    TextEntry(EventSystem& events, TextInput& keyboard);
    // Null (logged) in a world without the interface's event system.
    static TextEntry* Install(World& world, TextInput& keyboard);

    void Tick(const Time& time) override;
    void Focus(InputField& field);
    void Blur(const InputField& field);
    InputField* Focused() const { return focused.Get(); }

private:
    void OnPress();

    EventSystem& events;
    TextInput& keyboard;
    Ref<InputField> focused;
    Connection presses;
};

} // namespace engine
