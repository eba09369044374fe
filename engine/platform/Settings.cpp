/*
 * Merges a defaults file and an optional user file into one JSON tree and answers typed lookups by
 * dotted path. Load reads each file under a size and a depth bound, and a file that fails counts
 * as an empty object after one warning. MergeOver then lays the user's values over the defaults,
 * with the defaults deciding which kind each setting has. The getters go through FindKind to Walk
 * and return the caller's fallback when a value is absent or unfit, so no lookup fails outright.
 */
#include "engine/platform/Settings.h"

#include "engine/platform/FileText.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

namespace engine {

namespace {

using nlohmann::json;

// Numbers are one kind whether written with a point or not.
bool SameKind(const json& a, const json& b) {
    // A default of 1 thus accepts 1.5 from the user; GetInt would then refuse it and use its
    // fallback.
    return a.type() == b.type() || (a.is_number() && b.is_number());
}

// Changes target in place. The prefix is carried along only to give warnings the full dotted path.
void MergeOver(json& target, const json& overrides, const std::string& prefix) {
    for (const auto& [key, value] : overrides.items()) {
        const std::string path = prefix.empty() ? key : prefix + "." + key;
        auto found = target.find(key);
        if (found == target.end()) {
            // Warned about but kept, so a getter can still read a setting that the defaults file
            // lacks.
            Log::Warn("settings: {} is not a known setting", path);
            target[key] = value;
        } else if (found->is_object() && value.is_object()) {
            // Objects merge key by key, so a user file that sets one key of a group leaves the
            // default values of the others.
            MergeOver(*found, value, path);
        } else if (SameKind(*found, value)) {
            *found = value;
        } else {
            Log::Warn("settings: {} ignored: it should be {}", path, found->type_name());
        }
    }
}

// Settings are a few hundred bytes; these bounds keep a wrong file (a log, a disk image, a bracket bomb) from
// costing more than a glance.
constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;
constexpr int kMaxDepth = 32;

// Not derived from std::exception, so it cannot be mistaken for an error of the parser or the
// library.
struct TooDeep {};

// Why `text` is not a settings object; nothing once `parsed` holds it. A parse error is told by its position
// only, since the text may hold a secret.
std::optional<std::string> ParseObject(const std::string& text, json& parsed) {
    // Called by the parser as it goes, so a text nested too deep is given up early instead of
    // being built whole. Returning true keeps each value; false would drop it.
    const json::parser_callback_t limitDepth = [](int depth, json::parse_event_t, json&) {
        if (depth > kMaxDepth) throw TooDeep{};
        return true;
    };
    try {
        // The two flags let the parser throw on errors and skip comments in the file.
        parsed = json::parse(text, limitDepth, true, true);
    } catch (const json::parse_error& error) {
        return fmt::format("is not valid JSON (near byte {})", error.byte);
    } catch (const TooDeep&) {
        return fmt::format("nests deeper than {} levels", kMaxDepth);
    }
    if (!parsed.is_object()) return "is not a JSON object";
    return std::nullopt;
}

// The file's JSON object; otherwise one line saying why and what applies instead.
std::optional<json> ReadObject(const std::filesystem::path& file, const char* what, const char* instead) {
    std::optional<std::string> problem;
    json parsed;
    // ParseObject reports its expected failures as text; this catches whatever else derives from
    // std::exception, so a file that cannot be read does not end the load.
    try {
        std::string text;
        problem = ReadFileText(file, kMaxFileBytes, text);
        if (!problem) problem = ParseObject(text, parsed);
    } catch (const std::exception& error) {
        problem = fmt::format("cannot be read ({})", error.what());
    }
    if (!problem) return parsed;
    Log::Warn("settings: the {} {} {}; {}", what, file.string(), *problem, instead);
    return std::nullopt;
}

// The node at a dotted path, or null.
template <typename Json> Json* Walk(Json& root, std::string_view path) {
    Json* node = &root;
    for (size_t start = 0;;) {
        if (!node->is_object()) return nullptr;
        const size_t dot = path.find('.', start);
        // Without a further dot the length is close to npos, and substr stops at the end of the
        // path.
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
    // MergeOver needs an object to write into, so any other defaults are replaced with an empty
    // one.
    if (!defaults.is_object()) defaults = json::object();
    if (overrides.is_object()) MergeOver(defaults, overrides, "");
    return Settings(std::move(defaults));
}

Settings Settings::Load(const std::filesystem::path& defaultsFile, const std::filesystem::path& userFile) {
    json defaults =
        ReadObject(defaultsFile, "defaults file", "every setting takes its built-in value").value_or(json::object());
    // An empty path means no user file was asked for, so none is read and no warning is logged.
    if (userFile.empty()) return FromJson(std::move(defaults));
    return FromJson(std::move(defaults),
                    ReadObject(userFile, "settings file", "using the defaults").value_or(json::object()));
}

// The flag wins over the environment variable. With neither, the path is empty, which Load takes
// as no user file.
std::filesystem::path Settings::UserFile(const std::string& flagValue) {
    if (!flagValue.empty()) return flagValue;
    const char* fromEnvironment = std::getenv("KELMAR2_SETTINGS");
    return fromEnvironment ? fromEnvironment : "";
}

// Points into this object's own tree, so the result must not outlive it.
const json* Settings::Find(std::string_view path) const {
    return Walk(values, path);
}

bool Settings::Has(std::string_view path) const {
    return Find(path) != nullptr;
}

// Null covers two cases: an absent setting is silent, while one of the wrong kind is warned about.
const json* Settings::FindKind(std::string_view path, bool (json::*isKind)() const noexcept, const char* kind) const {
    const json* value = Find(path);
    if (!value || (value->*isKind)()) return value;
    // insert tells whether the path is new to the set, so each path is warned about once, however
    // often it is read.
    if (wrongKinds.insert(std::string(path)).second)
        Log::Warn("settings: {} should be {}; its built-in value is used", path, kind);
    return nullptr;
}

std::string Settings::GetString(std::string_view path, const std::string& fallback) const {
    const json* value = FindKind(path, &json::is_string, "a text");
    return value ? value->get<std::string>() : fallback;
}

int Settings::GetInt(std::string_view path, int fallback) const {
    const json* value = FindKind(path, &json::is_number_integer, "a whole number");
    if (!value) return fallback;
    // The parser stores whole numbers without a minus sign as unsigned. They are compared as
    // unsigned, since one above the int64 range would turn negative if read as signed. 3000000000
    // is above the int maximum of 2147483647 and gives the fallback, with no warning.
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
    // Accepts whole numbers too, so 3 is read as 3.0.
    const json* value = FindKind(path, &json::is_number, "a number");
    return value ? value->get<double>() : fallback;
}

bool Settings::GetBool(std::string_view path, bool fallback) const {
    const json* value = FindKind(path, &json::is_boolean, "true or false");
    return value ? value->get<bool>() : fallback;
}

// Describe masks these paths and no others, so a new secret setting must be added here or its
// value appears in the description.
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
    // A copy, because the masking below writes through the pointers that Walk returns.
    json shown = values;
    for (const std::string& path : SecretPaths()) {
        json* secret = Walk(shown, path);
        // An empty secret stays visible: the log then tells "not set" from "set".
        if (secret && *secret != "") *secret = "***";
    }
    return shown.dump();
}

} // namespace engine
