#pragma once
// BattleReport: one entry of a project's report table, "format<min,max>", and the line a report makes of it.
// - Parse splits at "<" and ">" (the format, then the range) and the range at ",": min and max are decimals read
//   with "." whatever the locale. Reversed bounds are swapped. Anything else is an error text, never a throw.
// - SplitAt cuts the war's stored texts at their separators (";" between entries and parts, "|" between reports).
// - Fill puts its arguments into {0}, {1}, {2}; "{{" and "}}" stand for one brace. Any other brace, or a number
//   past the arguments, makes no line.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct BattleReport {
    std::string format;
    float min = 0;
    float max = 0;

    // The entry read, or why it cannot be.
    static std::variant<BattleReport, std::string> Parse(std::string_view entry);
    static std::vector<std::string> SplitAt(const std::string& text, char separator);
    static std::optional<std::string> Fill(std::string_view format, std::span<const std::string> args);
};
