/*
 * Reads an SVG's root start tag by plain text search, without an XML parser. ReadSvgHeader cuts
 * the tag out, Attribute finds a quoted value in it, and Numbers and Length turn that value into
 * floats. A usable size is required; the other attributes are optional and never make the read
 * fail.
 */
#include "engine/res/SvgHeader.h"

#include <charconv>
#include <vector>

namespace engine {

namespace {

// The value of `name="..."` in the tag, or nothing.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // The name must follow white space, so the search for width steps over the one inside
        // data-width and goes on to the next hit.
        const bool startsWord =
            at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' || tag[at - 1] == '\r');
        std::size_t after = at + name.size();
        if (!startsWord || after + 1 >= tag.size() || tag[after] != '=') continue;
        const char quote = tag[after + 1];
        if (quote != '"' && quote != '\'') continue;
        const std::size_t end = tag.find(quote, after + 2);
        if (end == std::string_view::npos) return std::nullopt;
        // In width="24", after stands at the equals sign and the value starts two further on, past
        // the quote; end - after - 2 leaves its 2 characters.
        return tag.substr(after + 2, end - after - 2);
    }
    return std::nullopt;
}

// Numbers separated by spaces or commas; a trailing "px" is allowed on each.
std::vector<float> Numbers(std::string_view text) {
    std::vector<float> numbers;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && (text[at] == ' ' || text[at] == ','))
            ++at;
        if (at >= text.size()) break;
        float value = 0.0f;
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
        // One unreadable piece empties the whole list rather than returning the numbers before it.
        // For "100%", 100 is read, then the percent sign fails, and the caller sees no numbers.
        if (error != std::errc()) return {};
        numbers.push_back(value);
        at = static_cast<std::size_t>(end - text.data());
        if (text.substr(at, 2) == "px") at += 2;
    }
    return numbers;
}

std::optional<float> Length(std::string_view tag, std::string_view name) {
    const auto value = Attribute(tag, name);
    const std::vector<float> numbers = value ? Numbers(*value) : std::vector<float>{};
    if (numbers.size() != 1 || numbers[0] <= 0.0f) return std::nullopt;
    return numbers[0];
}

} // namespace

std::optional<SvgHeader> ReadSvgHeader(std::string_view text) {
    const std::size_t open = text.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    const std::size_t close = text.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view tag = text.substr(open, close - open);
    SvgHeader header;
    // Both lengths must be usable, or both are dropped: width="100%" with height="50" falls
    // through to the viewBox. There the third and fourth numbers are the size, so "0 0 64 32"
    // gives 64 by 32.
    const auto width = Length(tag, "width"), height = Length(tag, "height");
    if (width && height) {
        header.width = *width;
        header.height = *height;
    } else {
        const auto box = Attribute(tag, "viewBox");
        const std::vector<float> numbers = box ? Numbers(*box) : std::vector<float>{};
        if (numbers.size() != 4 || numbers[2] <= 0.0f || numbers[3] <= 0.0f) return std::nullopt;
        header.width = numbers[2];
        header.height = numbers[3];
    }
    if (const auto border = Attribute(tag, "data-border")) {
        const std::vector<float> numbers = Numbers(*border);
        if (numbers.size() == 4)
            header.border = std::array<float, 4>{numbers[0], numbers[1], numbers[2], numbers[3]};
        else
            header.borderUnreadable = true;
    }
    if (const auto color = Attribute(tag, "data-color")) header.color = std::string(*color);
    if (const auto raster = Length(tag, "data-raster")) header.raster = *raster;
    return header;
}

} // namespace engine
