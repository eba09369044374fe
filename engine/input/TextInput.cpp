#include "engine/input/TextInput.h"

namespace engine {

void TextInput::Stop() {
    wanted = false;
    edits.clear();
    composition.clear();
}

void TextInput::FeedText(std::string_view utf8) {
    if (utf8.empty()) return;
    // What one frame types in a row is one edit.
    if (!edits.empty() && edits.back().kind == TextEdit::Kind::Text)
        edits.back().text += utf8;
    else
        edits.push_back({TextEdit::Kind::Text, std::string(utf8)});
}

void TextInput::FeedKey(TextKey key) {
    edits.push_back({TextEdit::Kind::Key, {}, key});
}

} // namespace engine
