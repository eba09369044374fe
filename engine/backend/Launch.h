#pragma once
// Launch: runs the game as the command line asks and gives the process exit code.
// - Headless: a HeadlessBackend, `seconds` of game time (or until SIGINT/SIGTERM), as fast as possible.
// - `clock` starts a manual wall clock at that "yyyy/MM/dd HH:mm:ss" time, advancing with the loop;
//   a bad text is reported and nothing runs (exit 2).
// - Windowed: a WindowedRun at the display's pace until the window closes, with SDL_mixer sound (silent when no
//   audio device opens). Without a display, or when the window cannot be opened, one line says so and names
//   --headless (exit 2).
// - `screenshot`: the window's picture after frame `screenshotFrames` is saved there, then the game quits
//   (exit 0; 1 when the file could not be written).
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Input;
class ManualWallClock;
class World;

struct LaunchOptions {
    bool headless = false;
    std::optional<double> seconds;
    std::string savePath;
    std::string resourcesDir;
    std::string settingsFile;
    std::optional<unsigned long long> seed;
    std::string clock;
    double timeScale = 1.0;
    std::string screenshot;
    int screenshotFrames = 1;
};

// Registers the game's scenes and loads the first one; `input` is what the backend feeds (the interface reads it).
using GameSetup = std::function<void(World& world, const LaunchOptions& options, Input& input)>;

// What the window shows beyond the game's own frame.
struct WindowExtras {
    // Seconds left of the advert being shown, or nothing: the window draws the advert card meanwhile.
    std::function<std::optional<double>()> advertSecondsLeft;
};

int Launch(const LaunchOptions& options, const GameSetup& setUp, const WindowExtras& extras = {});
// The folder of game data: --resources, else the one found beside the program.
std::filesystem::path ResourcesRoot(const LaunchOptions& options);
// The manual wall clock `clock` asks for: null when none was asked for; nothing (logged) when its text is bad.
std::optional<std::unique_ptr<ManualWallClock>> ManualClockFor(const LaunchOptions& options);
bool DisplayAvailable();

} // namespace engine
