#pragma once
// ScreenShots: pictures of the screens the layout check looks at, drawn as the window draws them (its pictures,
// its font), one PNG a screen named after it, for a person to look at what the check found.
// - While it lives the text layout measures with the window's font, so the check sees the lines the window draws.
// - Ready is false (with the reason) when the drawing libraries or the font are missing.
#include "engine/backend/sdl/SdlLibraries.h"
#include "engine/backend/sdl/TtfFontMetrics.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class World;
}

namespace layoutcheck {

class ScreenShots {
public:
    ScreenShots(std::filesystem::path folder, std::filesystem::path resourcesRoot);
    ~ScreenShots();
    ScreenShots(const ScreenShots&) = delete;
    ScreenShots& operator=(const ScreenShots&) = delete;

    bool Ready() const { return failure.empty(); }
    const std::string& Failure() const { return failure; }
    // Writes <folder>/<screen>.png; false (with the reason in Failure) when it cannot.
    bool Shoot(engine::World& world, const std::string& screen);

private:
    std::filesystem::path folder;
    std::filesystem::path resourcesRoot;
    engine::SdlLibraries libraries;
    std::optional<std::filesystem::path> font;
    std::unique_ptr<engine::ScopedFontMetrics> metrics;
    std::string failure;
};

} // namespace layoutcheck
