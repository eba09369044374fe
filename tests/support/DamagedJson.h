#pragma once
// DamagedJson: damage done to a game file's JSON in tests, as a hostile edit would.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>

namespace testing_support {

// Every number anywhere in `json` (not true or false) becomes `to`.
inline void SetEveryNumber(nlohmann::json& json, const nlohmann::json& to) {
    if (json.is_number()) json = to;
    if (json.is_structured())
        for (auto& item : json)
            SetEveryNumber(item, to);
}

// Reads the file, applies the damage and writes it back (replacing a link to the shipped file by a file).
inline void RewriteJson(const std::filesystem::path& file, const std::function<void(nlohmann::json&)>& damage) {
    nlohmann::json json = nlohmann::json::parse(std::ifstream(file));
    damage(json);
    std::filesystem::remove(file);
    std::ofstream(file) << json.dump();
}

} // namespace testing_support
