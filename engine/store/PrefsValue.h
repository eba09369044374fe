#pragma once
// PrefsValue: one stored preference with its type; PrefsValues: a whole store's values by key.
#include <string>
#include <unordered_map>
#include <variant>

namespace engine {

using PrefsValue = std::variant<int, float, std::string>;
using PrefsValues = std::unordered_map<std::string, PrefsValue>;

} // namespace engine
