/*
 * Keeps the typed text in value and mirrors it into a text graphic. Waking, setting and typing all
 * filter text through Fitted, then Show rebuilds what is displayed from value and, while focused,
 * the composition and caret. Which field has the focus is held by the world's TextEntry, not here,
 * so focus questions and changes go through it.
 */
#include "engine/ui/InputField.h"

#include "engine/res/ComponentFields.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEntry.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

constexpr char kCaret[] = "|";

// The characters of `text` a single line can hold, at most `limit` of them (0: any number).
std::string Fitted(std::string_view text, std::size_t limit) {
    std::string fitted;
    std::size_t count = 0;
    for (const char32_t code : DecodeUtf8(text)) {
        if (limit != 0 && count == limit) break;
        // Control characters such as line breaks are dropped before they count: an a, a line break
        // and a b with a limit of 2 give ab.
        if (code < U' ' || code == U'\x7f') continue;
        AppendUtf8(fitted, code);
        ++count;
    }
    return fitted;
}

std::size_t Characters(std::string_view text) {
    return DecodeUtf8(text).size();
}

// Text kept as valid UTF-8 (Fitted wrote it) ends in one lead byte and its continuation bytes.
void DropLastCharacter(std::string& text) {
    // For é (bytes C3 A9) the loop drops A9 and the line after it drops C3.
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
        text.pop_back();
    if (!text.empty()) text.pop_back();
}

TextEntry* EntryOf(const World& world) {
    return world.FindSystem<TextEntry>();
}

} // namespace

void InputField::Describe(ComponentFields<InputField>& fields) {
    fields.Bind("textComponent", &InputField::textComponent)
        .Setting("characterLimit", &InputField::characterLimit, [](const int& limit) { return limit >= 0; });
}

void InputField::Awake() {
    if (!textComponent) return;
    value = Fitted(textComponent->GetText(), static_cast<std::size_t>(characterLimit));
    Show();
}

void InputField::OnDisable() {
    Blur();
}

void InputField::SetText(std::string text) {
    value = Fitted(text, static_cast<std::size_t>(characterLimit));
    Show();
}

bool InputField::IsFocused() const {
    const TextEntry* entry = EntryOf(GetWorld());
    return entry && entry->Focused() == this;
}

void InputField::Focus() {
    TextEntry* entry = EntryOf(GetWorld());
    if (!entry || !IsActiveAndEnabled() || IsFocused()) return;
    // The focus is taken before Show, which adds the caret only if the TextEntry already names
    // this field.
    entry->Focus(*this);
    Show();
}

void InputField::Blur() {
    if (TextEntry* entry = EntryOf(GetWorld())) entry->Blur(*this);
}

void InputField::OnFocusEnded() {
    composition.clear();
    Show();
}

void InputField::OnPointerClick(const PointerEventData&) {
    Focus();
}

void InputField::Type(const TextInput& typed) {
    for (const TextEdit& edit : typed.Edits()) {
        if (edit.kind == TextEdit::Kind::Text) {
            Insert(edit.text);
            continue;
        }
        // An input method composing takes its own keys.
        if (!composition.empty()) continue;
        if (edit.key == TextKey::Backspace) DropLastCharacter(value);
        // Enter ends the typing here: later edits and this frame's composition are not taken.
        if (edit.key == TextKey::Enter) return Blur();
    }
    // Stored after the edits, so the check in the loop sees the composition left by the previous
    // call.
    composition = typed.Composition();
    Show();
}

void InputField::Insert(const std::string& typed) {
    if (characterLimit == 0) {
        value += Fitted(typed, 0);
        return;
    }
    const std::size_t held = Characters(value);
    const auto limit = static_cast<std::size_t>(characterLimit);
    // A full field must not reach Fitted, where 0 characters left would mean no limit. If the
    // limit was lowered below what is held, nothing is added and nothing is cut.
    if (held < limit) value += Fitted(typed, limit - held);
}

void InputField::Show() {
    if (!textComponent) return;
    if (textComponent->RichText()) textComponent->SetRichText(false);
    std::string shown = value;
    if (IsFocused()) shown += composition + kCaret;
    if (shown != textComponent->GetText()) textComponent->SetText(std::move(shown));
}

} // namespace engine
