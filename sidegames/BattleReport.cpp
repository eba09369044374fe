/*
 * Turns stored report text into values and finished lines. Parse takes the next bracket of either
 * kind as the end of the range, so whatever follows it is ignored. Fill walks the format once and
 * copies arguments in without scanning them, so braces inside an argument stay as they are.
 */
#include "sidegames/BattleReport.h"

#include "core/NumberText.h"

#include <cmath>
#include <utility>

namespace {

// Finiteness is tested after narrowing to float, so 1e39, which a double can hold, is refused.
std::optional<float> ReadBound(std::string_view text) {
    const auto value = NumberText::ParseDouble(text);
    if (!value || !std::isfinite(static_cast<float>(*value))) return std::nullopt;
    return static_cast<float>(*value);
}

} // namespace

std::variant<BattleReport, std::string> BattleReport::Parse(std::string_view entry) {
    const auto open = entry.find_first_of("<>");
    if (open == std::string_view::npos) return "entry \"" + std::string(entry) + "\" has no range";
    const std::string_view rest = entry.substr(open + 1);
    const std::string_view range = rest.substr(0, rest.find_first_of("<>"));
    const auto comma = range.find(',');
    if (comma == std::string_view::npos) return "range \"" + std::string(range) + "\" has no \",\"";
    const std::string_view maxText = range.substr(comma + 1);
    const auto min = ReadBound(range.substr(0, comma));
    // A second comma ends the maximum: "coins<5,-2,9>" reads 5 and -2, which the swap below turns
    // into -2 to 5.
    const auto max = ReadBound(maxText.substr(0, maxText.find(',')));
    if (!min || !max) return "range \"" + std::string(range) + "\" is not two numbers";
    BattleReport report{std::string(entry.substr(0, open)), *min, *max};
    if (report.min > report.max) std::swap(report.min, report.max);
    return report;
}

std::vector<std::string> BattleReport::SplitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    // Separators are not merged: "a;;b" gives three parts, the middle one empty, and an empty text
    // gives one empty part, so the result has at least one element.
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    parts.push_back(text.substr(from));
    return parts;
}

std::optional<std::string> BattleReport::Fill(std::string_view format, std::span<const std::string> args) {
    std::string line;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        const bool doubled = i + 1 < format.size() && format[i + 1] == c;
        if (c == '}') {
            if (!doubled) return std::nullopt;
            line += c;
            ++i;
        } else if (c == '{') {
            if (doubled) {
                line += c;
                ++i;
                continue;
            }
            const auto close = format.find('}', i);
            const auto number = close == std::string_view::npos
                                    ? std::nullopt
                                    : NumberText::ParseInt32(format.substr(i + 1, close - i - 1));
            // With two arguments, {1} is the last usable index; {2}, {-1} and {} all refuse the
            // whole line.
            if (!number || *number < 0 || static_cast<std::size_t>(*number) >= args.size()) return std::nullopt;
            line += args[static_cast<std::size_t>(*number)];
            // Moves to the closing brace, which the loop's own step then passes; read on its own
            // it would refuse the line.
            i = close;
        } else {
            line += c;
        }
    }
    return line;
}
