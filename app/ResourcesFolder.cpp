/*
 * Picks the folder the game data is read from, by testing places for a marker file. A named folder
 * is the only one tried; otherwise the places beside the program are tried in order and the first
 * match wins. The result carries either a folder or a refusal line.
 */
#include "app/ResourcesFolder.h"

#include "engine/platform/Application.h"

#include <fmt/format.h>

#include <system_error>
#include <vector>

namespace {

constexpr const char* kMarker = "settings.json";

// With the error_code overload a path that cannot be examined counts as no game data instead of
// throwing.
bool HoldsGameData(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_regular_file(folder / kMarker, error);
}

std::vector<std::filesystem::path> BesideTheProgram() {
    const std::filesystem::path program = engine::Application::ProgramFolder();
    return {program / "resources", (program / KELMAR2_INSTALLED_RESOURCES).lexically_normal()};
}

} // namespace

ResourcesFolder ResourcesFolder::Find(const std::filesystem::path& named) {
    if (!named.empty()) {
        if (HoldsGameData(named)) return {named, {}};
        return {{},
                fmt::format("No game data in {0}: {1} is missing; --resources must name the game's resources folder",
                            named.string(), (named / kMarker).string())};
    }
    // The refusal below names both entries by index, so it must change along with this list.
    const auto candidates = BesideTheProgram();
    for (const auto& folder : candidates)
        if (HoldsGameData(folder)) return {folder, {}};
    return {{},
            fmt::format("No game data found beside the program: looked for {} and {}; name the folder with --resources",
                        (candidates[0] / kMarker).string(), (candidates[1] / kMarker).string())};
}
