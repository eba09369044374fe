#include "engine/platform/Settings.h"

#include "engine/platform/Log.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <optional>

namespace engine {

namespace {

using nlohmann::json;

// Numbers are one kind whether written with a point or not.
bool SameKind(const json& a, const json& b) {
    return a.type() == b.type() || (a.is_number() && b.is_number());
}

void MergeOver(json& target, const json& overrides, const std::string& prefix) {
    for (const auto& [key, value] : overrides.items()) {
        const std::string path = prefix.empty() ? key : prefix + "." + key;
        auto found = target.find(key);
        if (found == target.end()) {
            Log::Warn("settings: {} is not a known setting", path);
            target[key] = value;
        } else if (found->is_object() && value.is_object()) {
            MergeOver(*found, value, path);
        } else if (SameKind(*found, value)) {
            *found = value;
        } else {
            Log::Warn("settings: {} ignored: it should be {}", path, found->type_name());
        }
    }
}

// The file's JSON object; a parse error is logged by its position only, since the text may hold a secret.
std::optional<json> ReadObject(const std::filesystem::path& file, const char* what) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Warn("settings: cannot read the {} {}", what, file.string());
        return std::nullopt;
    }
    try {
        json parsed = json::parse(in, nullptr, true, true);
        if (parsed.is_object()) return parsed;
        Log::Warn("settings: the {} {} is not a JSON object", what, file.string());
    } catch (const json::parse_error& error) {
        Log::Warn("settings: the {} {} is not valid JSON (near byte {})", what, file.string(), error.byte);
    }
    return std::nullopt;
}

// The node at a dotted path, or null.
template <typename Json> Json* Walk(Json& root, std::string_view path) {
    Json* node = &root;
    for (size_t start = 0;;) {
        if (!node->is_object()) return nullptr;
        const size_t dot = path.find('.', start);
        auto found = node->find(std::string(path.substr(start, dot - start)));
        if (found == node->end()) return nullptr;
        node = &*found;
        if (dot == std::string_view::npos) return node;
        start = dot + 1;
    }
}

} // namespace

Settings::Settings() : values(json::object()) {}

Settings::Settings(json values) : values(std::move(values)) {}

Settings Settings::FromJson(json defaults, const json& overrides) {
    if (!defaults.is_object()) defaults = json::object();
    if (overrides.is_object()) MergeOver(defaults, overrides, "");
    return Settings(std::move(defaults));
}

Settings Settings::Load(const std::filesystem::path& defaultsFile, const std::filesystem::path& userFile) {
    json defaults = ReadObject(defaultsFile, "defaults file").value_or(json::object());
    if (userFile.empty()) return FromJson(std::move(defaults));
    std::optional<json> overrides = ReadObject(userFile, "settings file");
    if (!overrides) Log::Warn("settings: using the defaults");
    return FromJson(std::move(defaults), overrides.value_or(json::object()));
}

std::filesystem::path Settings::UserFile(const std::string& flagValue) {
    if (!flagValue.empty()) return flagValue;
    const char* fromEnvironment = std::getenv("KELMAR2_SETTINGS");
    return fromEnvironment ? fromEnvironment : "";
}

const json* Settings::Find(std::string_view path) const {
    return Walk(values, path);
}

bool Settings::Has(std::string_view path) const {
    return Find(path) != nullptr;
}

std::string Settings::GetString(std::string_view path, const std::string& fallback) const {
    const json* value = Find(path);
    return value && value->is_string() ? value->get<std::string>() : fallback;
}

int Settings::GetInt(std::string_view path, int fallback) const {
    const json* value = Find(path);
    if (!value || !value->is_number_integer()) return fallback;
    if (value->is_number_unsigned()) {
        const auto number = value->get<std::uint64_t>();
        return number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(number)
                                                                                     : fallback;
    }
    const auto number = value->get<std::int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()
               ? static_cast<int>(number)
               : fallback;
}

double Settings::GetDouble(std::string_view path, double fallback) const {
    const json* value = Find(path);
    return value && value->is_number() ? value->get<double>() : fallback;
}

bool Settings::GetBool(std::string_view path, bool fallback) const {
    const json* value = Find(path);
    return value && value->is_boolean() ? value->get<bool>() : fallback;
}

const std::vector<std::string>& Settings::SecretPaths() {
    static const std::vector<std::string> paths = {"ads.unitId",      "analytics.key", "share.appKey",
                                                   "share.appSecret", "fcm.userName",  "fcm.password"};
    return paths;
}

bool Settings::IsSecret(std::string_view path) {
    const auto& paths = SecretPaths();
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

std::string Settings::Describe() const {
    json shown = values;
    for (const std::string& path : SecretPaths()) {
        json* secret = Walk(shown, path);
        // An empty secret stays visible: the log then tells "not set" from "set".
        if (secret && *secret != "") *secret = "***";
    }
    return shown.dump();
}

} // namespace engine
