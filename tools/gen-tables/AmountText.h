#pragma once
// Amounts as the tables write them.
// - Written with three significant digits: plain decimals below a million, "m.mmE+x" from a million up.
// - The text never depends on the machine's locale.
// - Reading accepts exactly what the game's table reader understands; anything else is no value.
#include <optional>
#include <string>
#include <string_view>

namespace gentables {

std::string AmountText(double amount);
std::optional<double> ReadAmount(std::string_view text);
std::optional<long long> ReadInteger(std::string_view text);
// A plain decimal with "." (either sign), as the business-war ranges write them.
std::optional<double> ReadDecimal(std::string_view text);

} // namespace gentables
