#pragma once
// NumberText: the one text form of numbers in tables and stored values.
// - Always "." as the decimal point and no digit grouping, whatever the machine's locale.
// - Readers accept surrounding spaces and one leading sign, and the whole text must be the number.
// - Readers give no value for anything else, including texts of infinities and not-a-number.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace NumberText {

std::optional<double> ParseDouble(std::string_view text);
std::optional<int32_t> ParseInt32(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);

// Exactly `decimals` (0 to 99) digits after the point, none and no point for 0; rounded to nearest.
std::string Fixed(double value, int decimals);
// Fixed, written at `out`, which must have kFixedRoom chars; gives the end.
constexpr size_t kFixedRoom = 512;
char* WriteFixed(char* out, double value, int decimals);
// At most `digits` significant digits, plain notation (no exponent), no trailing zeros.
std::string Significant(double value, int digits);
// The shortest text that reads back as the same double.
std::string Shortest(double value);
std::string Integer(int64_t value);

} // namespace NumberText
