#include "engine/backend/sdl/MessageCard.h"

#include "engine/backend/sdl/Letterbox.h"

#include <sstream>

namespace engine {

namespace {

constexpr std::size_t kLetters = 32; // what a line of the card holds at its font size

// The line broken between words; a word longer than a line (a path) is broken after a "/" where it can be.
std::string Broken(const std::string& line) {
    std::istringstream words(line);
    std::string text, current;
    const auto endLine = [&] {
        if (!current.empty()) text += current + "\n";
        current.clear();
    };
    for (std::string word; words >> word;) {
        if (!current.empty() && current.size() + 1 + word.size() > kLetters) endLine();
        while (word.size() > kLetters) {
            const std::size_t slash = word.rfind('/', kLetters - 1);
            const std::size_t cut = slash == std::string::npos || slash == 0 ? kLetters : slash + 1;
            current = word.substr(0, cut);
            endLine();
            word.erase(0, cut);
        }
        current += (current.empty() ? "" : " ") + word;
    }
    return text + current;
}

} // namespace

void AddMessageCard(PrimitiveList& primitives, const std::string& line) {
    const DesignRect card{60.0f, 420.0f, 600.0f, 440.0f};
    primitives.push_back(FilledRect{{0.0f, 0.0f, designWidth, designHeight}, {0.08f, 0.09f, 0.12f, 1.0f}});
    primitives.push_back(FilledRect{card, {0.96f, 0.96f, 0.92f, 1.0f}, 24.0f});
    primitives.push_back(OutlinedRect{card, {0.75f, 0.2f, 0.15f, 1.0f}, 6.0f});
    TextBlock text;
    text.rect = {card.x + 30.0f, card.y + 30.0f, card.width - 60.0f, card.height - 60.0f};
    text.runs = {TextRun{Broken(line) + "\n\n", {0.15f, 0.15f, 0.15f, 1.0f}},
                 TextRun{"Close the window to quit.", {0.75f, 0.2f, 0.15f, 1.0f}}};
    text.fontSize = 30.0f;
    text.horizontal = HorizontalAlign::Left;
    text.vertical = VerticalAlign::Middle;
    primitives.emplace_back(std::move(text));
}

} // namespace engine
