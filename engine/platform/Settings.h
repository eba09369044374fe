#pragma once
// Settings: the program's settings, read once at start-up.
// - Defaults come from resources/settings.json; a user file (--settings FILE or $KELMAR2_SETTINGS) is merged
//   over them key by key, nested objects recursively.
// - A user value whose type differs from its default is ignored with a log line; a key without a default is
//   kept and logged as unknown.
// - A file is read only when it is a regular file of at most 64 KiB holding a JSON object nested at most 32 deep;
//   anything else (missing, a folder, a device, too large, too deep, broken) gets one log line, and the defaults
//   (or, for the defaults file, every getter's fallback) apply. Reading never throws.
// - Getters take a dotted path ("sim.ads") and return the fallback for an absent path or another type; a value of
//   another type (the shipped file's own included) is logged once per path.
// - Secret values (SecretPaths) are never logged: Describe() masks them, and no log line carries a value.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Settings {
public:
    Settings(); // no keys: every getter returns its fallback
    static Settings FromJson(nlohmann::json defaults, const nlohmann::json& overrides = nlohmann::json::object());
    // An empty userFile means there is none.
    static Settings Load(const std::filesystem::path& defaultsFile, const std::filesystem::path& userFile = {});
    // The --settings value when given, else $KELMAR2_SETTINGS, else empty.
    static std::filesystem::path UserFile(const std::string& flagValue);

    bool Has(std::string_view path) const;
    std::string GetString(std::string_view path, const std::string& fallback = "") const;
    int GetInt(std::string_view path, int fallback = 0) const;
    double GetDouble(std::string_view path, double fallback = 0.0) const;
    bool GetBool(std::string_view path, bool fallback = false) const;

    static const std::vector<std::string>& SecretPaths();
    static bool IsSecret(std::string_view path);
    // All settings as one line of JSON, every non-empty secret shown as "***".
    std::string Describe() const;

private:
    explicit Settings(nlohmann::json values);
    const nlohmann::json* Find(std::string_view path) const;
    // The value at `path` when `isKind` holds for it; another kind is logged (once per path) as not `kind`.
    const nlohmann::json* FindKind(std::string_view path, bool (nlohmann::json::*isKind)() const noexcept,
                                   const char* kind) const;

    nlohmann::json values;
    mutable std::set<std::string, std::less<>> wrongKinds;
};

} // namespace engine
