/*
 * Turns JSON text into a table of path to seconds and answers lookups from it. LoadFile reads a
 * file and hands its text to LoadText, which stores the valid entries through Set. Loading adds to
 * the table, so a later length for the same path replaces the earlier one.
 */
#include "engine/audio/ClipLengths.h"

#include "engine/platform/FileText.h"
#include "engine/platform/Log.h"

#include <nlohmann/json.hpp>

namespace engine {

bool ClipLengths::LoadText(std::string_view text, const std::string& origin) {
    // The last argument turns exceptions off: malformed text gives a discarded value, which the
    // check below catches.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        Log::Error("clip lengths {}: not a JSON object, skipped", origin);
        return false;
    }
    for (const auto& [path, seconds] : document.items()) {
        // The type is tested first because get would throw on a string. A length of 0 is accepted.
        if (seconds.is_number() && seconds.get<double>() >= 0.0)
            Set(path, seconds.get<double>());
        else
            Log::Warn("clip lengths {}: \"{}\" has no valid length, skipped", origin, path);
    }
    return true;
}

bool ClipLengths::LoadFile(const std::filesystem::path& file) {
    std::string text;
    if (const auto problem = ReadFileText(file, kMaxGameFileBytes, text)) {
        Log::Error("clip lengths {}: {}; read as damaged", file.string(), *problem);
        return false;
    }
    return LoadText(text, file.string());
}

void ClipLengths::Set(const std::string& path, double seconds) {
    lengths[path] = seconds;
}

std::optional<double> ClipLengths::Find(const std::string& path) const {
    auto found = lengths.find(path);
    return found != lengths.end() ? std::optional<double>(found->second) : fallback;
}

} // namespace engine
