/*
 * Checks a JSON number's range in a wider type before narrowing it, so no converted value can wrap
 * or become infinite.
 */
#include "engine/res/JsonNumbers.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

bool ReadInt(const nlohmann::json& json, int& out) {
    constexpr std::int64_t low = std::numeric_limits<int>::min();
    constexpr std::int64_t high = std::numeric_limits<int>::max();
    // Unsigned comes first because is_number_integer is true for it too: 18446744073709551615 read
    // as signed would be -1 and pass. A number stored as floating point, even 3.0, is refused.
    const bool fits = json.is_number_unsigned()  ? json.get<std::uint64_t>() <= static_cast<std::uint64_t>(high)
                      : json.is_number_integer() ? json.get<std::int64_t>() >= low && json.get<std::int64_t>() <= high
                                                 : false;
    if (fits) out = json.get<int>();
    return fits;
}

bool ReadFloat(const nlohmann::json& json, float& out) {
    if (!json.is_number()) return false;
    const double value = json.get<double>();
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(value);
    return true;
}

} // namespace engine
