#pragma once
// HexColor: colours written as "#rrggbb" or "#rrggbbaa", hex digits in either case.
// - Anything else (another length, a missing '#', a non-hex digit) is no colour.
#include "engine/math/Color.h"

#include <optional>
#include <string_view>

namespace engine {

std::optional<Color> ParseHexColor(std::string_view text);

} // namespace engine
