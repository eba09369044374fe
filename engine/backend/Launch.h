#pragma once
// Launch: runs the game as the command line asks and gives the process exit code.
// - Headless: a HeadlessBackend, `seconds` of game time (or until SIGINT/SIGTERM), as fast as the machine allows,
//   except that game time stands still while a web request is out (RunLoop::RunHeadless), so a headless run plays
//   the same whatever the speed of the machine and of the server.
// - `clock` starts a manual wall clock at that time, advancing with the loop.
// - Windowed: a WindowedRun at the display's pace until the window closes, with SDL_mixer sound (silent when no
//   audio device opens). Without a display, or when the window cannot be opened, one line says so and names
//   --headless (exit 2), before the game is set up: nothing of the game is made or written.
// - The game may end the run itself (ProgramExit): a refusal exits 2, a window showing its line first.
// - `screenshot`: the window's picture after frame `screenshotFrames` is saved there, then the game quits
//   (exit 0; 1 when the file could not be written).
#include "engine/time/LocalDateTime.h"

#include <cstdint>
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
    std::filesystem::path resourcesDir; // the game's data folder
    std::string settingsFile;
    std::optional<std::uint64_t> seed;
    std::optional<LocalDateTime> clock;
    double timeScale = 1.0;
    std::string screenshot;
    int screenshotFrames = 1;
};

// Sets the game up in the world and loads its first scene; `input` is what the backend feeds (the interface reads
// it). A game that cannot start says so through ProgramExit::Refuse.
using GameSetup = std::function<void(World& world, const LaunchOptions& options, Input& input)>;

// The advert card's two lines, in the game's language: what plays, and the time left.
struct AdvertCaption {
    std::string title;
    std::string countdown;
};

// What the window shows beyond the game's own frame.
struct WindowExtras {
    std::filesystem::path fontFile; // the configured CJK font; empty: an installed one
    // The caption of the advert being shown, or nothing: the window draws the advert card meanwhile.
    std::function<std::optional<AdvertCaption>()> advertCard;
    // Shows a refusal's line to the player; empty: a card in the window.
    std::function<void(const std::string& line)> showMessage;
};

int Launch(const LaunchOptions& options, const GameSetup& setUp, const WindowExtras& extras = {});
// The manual wall clock `clock` asks for; null when none was asked for.
std::unique_ptr<ManualWallClock> ManualClockFor(const LaunchOptions& options);
bool DisplayAvailable();

} // namespace engine
