#pragma once
// TextInput: the keyboard's text of the current frame, for a text field with the focus.
// - The game asks for typing with Start and ends it with Stop; the backend turns the system's text input (and its
//   input method) on and off to match before it gathers a frame's events, and feeds typing only while asked.
// - Edits are this frame's committed text and editing keys in the order typed; BeginFrame drops them.
// - The composition is what an input method shows before it commits: it stays until the method changes or ends
//   it (empty), or typing stops.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TextKey { Backspace, Enter };

struct TextEdit {
    enum class Kind { Text, Key } kind = Kind::Text;
    std::string text; // Kind::Text
    TextKey key = TextKey::Enter;
};

class TextInput {
public:
    // --- asked by the game
    void Start() { wanted = true; }
    void Stop();
    bool Wanted() const { return wanted; }

    // --- fed by the backend
    void BeginFrame() { edits.clear(); }
    void FeedText(std::string_view utf8);
    void FeedComposition(std::string_view utf8) { composition = utf8; }
    void FeedKey(TextKey key);

    // --- read by the game
    const std::vector<TextEdit>& Edits() const { return edits; }
    const std::string& Composition() const { return composition; }

private:
    std::vector<TextEdit> edits;
    std::string composition;
    bool wanted = false;
};

} // namespace engine
