// Any bytes as the player's settings file are read over the shipped defaults without a crash, an escaping
// exception or undefined behaviour: every default keeps its kind, every getter answers, and the settings as the log
// shows them carry no secret.
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using nlohmann::json;

const std::filesystem::path kDefaults = std::filesystem::path(KELMAR2_FUZZ_RESOURCES) / "settings.json";

const json& Defaults() {
    static const json defaults = json::parse(std::ifstream(kDefaults));
    return defaults;
}

std::filesystem::path UserFile() {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("kelmar2-fuzz-settings-" + std::to_string(getpid()) + ".json");
    return file;
}

// Every leaf of the defaults still reads as its own kind.
void CheckKinds(const engine::Settings& settings, const json& node, const std::string& prefix) {
    for (const auto& [key, value] : node.items()) {
        const std::string path = prefix.empty() ? key : prefix + "." + key;
        if (value.is_object()) {
            CheckKinds(settings, value, path);
            continue;
        }
        // A getter that gives back both fallbacks found no value of the default's kind there.
        bool lost = !settings.Has(path);
        if (value.is_string()) lost |= settings.GetString(path, "a") == "a" && settings.GetString(path, "b") == "b";
        if (value.is_boolean()) lost |= settings.GetBool(path, false) != settings.GetBool(path, true);
        if (value.is_number()) lost |= settings.GetDouble(path, 0.5) == 0.5 && settings.GetDouble(path, 1.5) == 1.5;
        if (value.is_number_integer()) settings.GetInt(path);
        if (lost) std::abort();
    }
}

void CheckSecretsHidden(const engine::Settings& settings) {
    const json shown = json::parse(settings.Describe());
    for (const std::string& path : engine::Settings::SecretPaths()) {
        const std::string value = settings.GetString(path);
        if (value.empty()) continue;
        const json* node = &shown;
        for (size_t start = 0; node && start <= path.size();) {
            const size_t dot = std::min(path.find('.', start), path.size());
            const auto found = node->find(path.substr(start, dot - start));
            node = found == node->end() ? nullptr : &*found;
            start = dot + 1;
        }
        if (!node || *node != "***") std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::Get().set_level(spdlog::level::off);
    Defaults();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::ofstream(UserFile(), std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    const engine::Settings settings = engine::Settings::Load(kDefaults, UserFile());
    CheckKinds(settings, Defaults(), "");
    CheckSecretsHidden(settings);
    return 0;
}
