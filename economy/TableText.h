#pragma once
// Splitting and reading the list cells of the economy tables.
// - Split keeps empty entries and trims nothing: "1,,2" is three entries; the empty text has none.
// - ParseInt takes the whole entry as a decimal integer (an optional leading "-"), nothing else.
// - ParseStageCode reads the first three characters as the digits of stage, step and steps; further
//   characters are ignored. Fewer than three characters, or a non-digit among them, give nothing.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tabletext {

struct StageCode {
    int stage = 0;
    int subStage_cur = 0;
    int subStage_limit = 0;
};

std::vector<std::string> Split(std::string_view text, char separator);
std::optional<int> ParseInt(std::string_view entry);
std::optional<std::vector<int>> ParseInts(std::string_view text, char separator);
std::optional<StageCode> ParseStageCode(std::string_view entry);

} // namespace tabletext
