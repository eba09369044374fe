/*
 * Turns JSON values into the C++ types that component fields have, one overload per type, so the
 * field tables pick the reader by the type alone. Each overload checks the whole value before it
 * writes, so a refusal returns false and leaves the target as it was.
 */
#include "engine/res/ComponentFields.h"

#include "engine/math/HexColor.h"
#include "engine/res/JsonNumbers.h"

#include <algorithm>

namespace engine {

namespace {

// Reads an array of exactly `count` numbers.
bool ReadNumbers(const nlohmann::json& json, float* out, std::size_t count) {
    if (!json.is_array() || json.size() != count) return false;
    // Room for four, so count must not exceed that. Reading goes here first because a bad last
    // number, as in [1, 2, "x"], must not leave the caller's array half filled.
    float read[4];
    for (std::size_t i = 0; i < count; ++i) {
        if (!ReadFloat(json[i], read[i])) return false;
    }
    std::copy_n(read, count, out);
    return true;
}

} // namespace

bool ReadValue(const nlohmann::json& json, bool& out) {
    if (!json.is_boolean()) return false;
    out = json.get<bool>();
    return true;
}

bool ReadValue(const nlohmann::json& json, int& out) {
    return ReadInt(json, out);
}

bool ReadValue(const nlohmann::json& json, float& out) {
    return ReadFloat(json, out);
}

bool ReadValue(const nlohmann::json& json, std::string& out) {
    if (!json.is_string()) return false;
    out = json.get<std::string>();
    return true;
}

bool ReadValue(const nlohmann::json& json, std::vector<std::string>& out) {
    if (!json.is_array()) return false;
    // Every item is checked up front, since the conversion below would throw on an item that is
    // not text.
    for (const auto& item : json) {
        if (!item.is_string()) return false;
    }
    out = json.get<std::vector<std::string>>();
    return true;
}

bool ReadValue(const nlohmann::json& json, Vector2& out) {
    float v[2];
    if (!ReadNumbers(json, v, 2)) return false;
    out = {v[0], v[1]};
    return true;
}

bool ReadValue(const nlohmann::json& json, Vector3& out) {
    float v[3];
    if (!ReadNumbers(json, v, 3)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

bool ReadValue(const nlohmann::json& json, Color& out) {
    if (json.is_string()) {
        const auto parsed = ParseHexColor(json.get<std::string>());
        if (parsed) out = *parsed;
        return parsed.has_value();
    }
    // Anything but text must be exactly four numbers, so [1, 0, 0] without alpha is refused.
    float v[4];
    if (!ReadNumbers(json, v, 4)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

bool ReadValue(const nlohmann::json& json, Rect& out) {
    float v[4];
    if (!ReadNumbers(json, v, 4)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

} // namespace engine
