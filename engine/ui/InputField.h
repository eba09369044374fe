#pragma once
// InputField: a line of text the player types, shown by its text graphic.
// - A click on it takes the keyboard's focus (the world's TextEntry); a press anywhere else, Enter, Blur or the
//   field going inactive ends it. Without a TextEntry in the world a click does nothing.
// - characterLimit (0: none) bounds the text in characters, typed or set: what would go past it is left out.
// - Backspace takes off the last character. While an input method composes, its keys are its own, and its
//   composition is shown after the text until it commits or ends.
// - The text graphic shows the text as typed (rich text off) and, while focused, the composition and a caret
//   after it (steady: a blinking one would shake a centred line).
#include "engine/input/TextInput.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEvents.h"

#include <string>

namespace engine {

template <class T> class ComponentFields;
class Text;

class InputField : public Behaviour, public PointerClickHandler {
public:
    const std::string& GetText() const { return value; }
    void SetText(std::string text);
    bool IsFocused() const;
    void Focus();
    void Blur();
    // One frame's typing, while focused (the TextEntry's call).
    void Type(const TextInput& typed);
    // The focus going, from the TextEntry.
    void OnFocusEnded();

    void OnPointerClick(const PointerEventData& event) override;
    static void Describe(ComponentFields<InputField>& fields);

    Ref<Text> textComponent;
    int characterLimit = 0;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Insert(const std::string& typed);
    void Show();

    std::string value;
    std::string composition;
};

} // namespace engine
