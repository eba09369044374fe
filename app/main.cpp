// kelmar2: the command line, then the game.
#include "app/DesktopGame.h"
#include "engine/backend/Launch.h"

#include <CLI/CLI.hpp>

#include <functional>

int main(int argc, char** argv) {
    CLI::App cli{"kelmar2: an idle business game"};
    engine::LaunchOptions options;
    auto* headless = cli.add_flag("--headless", options.headless, "Run without a window");
    cli.add_option("--seconds", options.seconds, "Headless: seconds of game time to run, then exit")
        ->check(CLI::NonNegativeNumber)
        ->needs(headless);
    cli.add_option("--save", options.savePath, "The save file to use");
    cli.add_option("--resources", options.resourcesDir, "The folder of game data");
    cli.add_option("--settings", options.settingsFile, "A settings file merged over the defaults");
    cli.add_option("--seed", options.seed, "Seed of the random source, for a run that replays");
    cli.add_option("--clock", options.clock, "Start a manual wall clock at \"yyyy/MM/dd HH:mm:ss\"");
    cli.add_option("--time-scale", options.timeScale, "Headless: game time per real second")
        ->check(CLI::PositiveNumber)
        ->needs(headless);
    auto* screenshot = cli.add_option("--screenshot", options.screenshot, "Save a picture of the window to FILE");
    cli.add_option("--frames", options.screenshotFrames, "Frames to run before the picture")
        ->check(CLI::PositiveNumber)
        ->needs(screenshot);
    CLI11_PARSE(cli, argc, argv);
    DesktopGame game(options);
    return engine::Launch(options, std::bind_front(&DesktopGame::SetUp, &game), game.Extras());
}
