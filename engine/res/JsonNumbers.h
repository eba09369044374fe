#pragma once
// JsonNumbers: a JSON number read into an int or a float only when it fits.
// - An int takes a whole number within int's range; 2147483648 or -2147483649 is refused, never wrapped.
// - A float takes a finite number within float's range; 1e39 would become infinity and is refused.
// - Refused values leave `out` untouched: the caller logs them and keeps its default.
#include <nlohmann/json.hpp>

namespace engine {

bool ReadInt(const nlohmann::json& json, int& out);
bool ReadFloat(const nlohmann::json& json, float& out);

} // namespace engine
