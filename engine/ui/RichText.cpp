/*
 * Splits tagged text into coloured runs in one pass, with a stack of open colours whose top is the
 * current one. Text between tags is collected as a span and added when a recognised tag or the end
 * is reached.
 */
#include "engine/ui/RichText.h"

#include "engine/math/HexColor.h"

#include <optional>

namespace engine {

namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

void Append(std::vector<TextRun>& runs, std::string_view text, Color color) {
    if (text.empty()) return;
    // Joining here is what keeps neighbours of one colour a single run, for example after a tag
    // that names the colour already in use.
    if (!runs.empty() && runs.back().color == color)
        runs.back().text.append(text);
    else
        runs.push_back({std::string(text), color});
}

// The colour an opening tag at the start of `text` names, and the tag's length.
std::optional<std::pair<Color, std::size_t>> OpeningTag(std::string_view text) {
    if (!text.starts_with(kOpen)) return std::nullopt;
    const std::size_t end = text.find('>');
    if (end == std::string_view::npos) return std::nullopt;
    const auto color = ParseHexColor(text.substr(kOpen.size(), end - kOpen.size()));
    if (!color) return std::nullopt;
    return std::pair{*color, end + 1};
}

} // namespace

std::vector<TextRun> ParseColorRuns(std::string_view text, Color base) {
    std::vector<TextRun> runs;
    // The stack lets a closing tag bring back the enclosing colour.
    std::vector<Color> open;
    std::size_t plainStart = 0;
    const auto current = [&] { return open.empty() ? base : open.back(); };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<') continue;
        const std::string_view rest = text.substr(i);
        std::size_t tagLength = 0;
        if (const auto tag = OpeningTag(rest)) {
            // Added before the push, so text ahead of the tag keeps the old colour.
            Append(runs, text.substr(plainStart, i - plainStart), current());
            open.push_back(tag->first);
            tagLength = tag->second;
        } else if (rest.starts_with(kClose) && !open.empty()) {
            Append(runs, text.substr(plainStart, i - plainStart), current());
            open.pop_back();
            tagLength = kClose.size();
        } else {
            continue;
        }
        // The loop's own ++i supplies the last step. In "a<color=#ff0000>b" the tag starts at 1
        // and is 15 long, so i becomes 15 and both plainStart and the next i are 16, at "b".
        i += tagLength - 1;
        plainStart = i + 1;
    }
    Append(runs, text.substr(plainStart), current());
    return runs;
}

std::string StripColorTags(std::string_view text) {
    std::string out;
    // The base colour does not matter, as only the text is used.
    for (const auto& run : ParseColorRuns(text, Color{}))
        out += run.text;
    return out;
}

} // namespace engine
