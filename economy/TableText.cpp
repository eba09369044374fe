/*
 * Cuts list cells into entries and reads them as numbers or stage codes. Unreadable text comes
 * back as nullopt, so callers can tell it from a real 0 or an empty list.
 */
#include "economy/TableText.h"

#include <charconv>

namespace tabletext {

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> entries;
    if (text.empty()) return entries;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        entries.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return entries;
        // After a trailing separator the next search starts at the end of the text and adds one
        // empty entry.
        start = end + 1;
    }
}

std::optional<int> ParseInt(std::string_view entry) {
    int value = 0;
    const char* end = entry.data() + entry.size();
    const auto [last, error] = std::from_chars(entry.data(), end, value);
    // Reading stops at the first non-digit, so "12x" is caught by last; a number too large for int
    // sets error.
    if (entry.empty() || error != std::errc() || last != end) return std::nullopt;
    return value;
}

std::optional<std::vector<int>> ParseInts(std::string_view text, char separator) {
    std::vector<int> values;
    for (const std::string& entry : Split(text, separator)) {
        const auto value = ParseInt(entry);
        // One bad entry, even an empty one, drops the whole list.
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

std::optional<StageCode> ParseStageCode(std::string_view entry) {
    if (entry.size() < 3) return std::nullopt;
    for (std::size_t i = 0; i < 3; ++i) {
        if (entry[i] < '0' || entry[i] > '9') return std::nullopt;
    }
    return StageCode{entry[0] - '0', entry[1] - '0', entry[2] - '0'};
}

} // namespace tabletext
