#include "engine/res/ComponentFields.h"

#include "engine/math/HexColor.h"

namespace engine {

namespace {

// Reads an array of exactly `count` numbers.
bool ReadNumbers(const nlohmann::json& json, float* out, std::size_t count) {
    if (!json.is_array() || json.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!json[i].is_number()) return false;
    }
    for (std::size_t i = 0; i < count; ++i)
        out[i] = json[i].get<float>();
    return true;
}

} // namespace

bool ReadValue(const nlohmann::json& json, bool& out) {
    if (!json.is_boolean()) return false;
    out = json.get<bool>();
    return true;
}

bool ReadValue(const nlohmann::json& json, int& out) {
    if (!json.is_number_integer()) return false;
    out = json.get<int>();
    return true;
}

bool ReadValue(const nlohmann::json& json, float& out) {
    if (!json.is_number()) return false;
    out = json.get<float>();
    return true;
}

bool ReadValue(const nlohmann::json& json, std::string& out) {
    if (!json.is_string()) return false;
    out = json.get<std::string>();
    return true;
}

bool ReadValue(const nlohmann::json& json, std::vector<std::string>& out) {
    if (!json.is_array()) return false;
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
