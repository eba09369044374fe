// kelmar2: the command line, then the game.
#include "core/GameSetup.h"
#include "core/HeadlessPlayer.h"
#include "engine/backend/Launch.h"
#include "engine/input/Input.h"
#include "engine/platform/DesktopHost.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "engine/res/TextResources.h"
#include "engine/scene/World.h"
#include "engine/store/SqlitePrefsStore.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>

namespace {

constexpr double kHeadlessReports = 10;
constexpr double kEndlessReportSeconds = 60;

engine::PointerSource PointerOf(const engine::Input& input) {
    return [&input] {
        const engine::ScreenPoint at = input.PointerPosition();
        return engine::PointerState{{at.x, at.y}, input.PointerDown(), input.PointerUp(), input.PointerHeld()};
    };
}

double ReportSeconds(const engine::LaunchOptions& options) {
    return options.seconds ? std::max(1.0, *options.seconds / kHeadlessReports) : kEndlessReportSeconds;
}

int RunGame(const engine::LaunchOptions& options) {
    const std::filesystem::path resourcesRoot = options.resourcesDir.empty()
                                                    ? engine::TextResources::FindDefaultRoot()
                                                    : std::filesystem::path(options.resourcesDir);
    const engine::Settings settings =
        engine::Settings::Load(resourcesRoot / "settings.json", engine::Settings::UserFile(options.settingsFile));
    if (options.seed) engine::Random::Global().Seed(*options.seed);

    const std::filesystem::path savePath =
        options.savePath.empty() ? engine::DefaultPrefsPath() : std::filesystem::path(options.savePath);
    engine::SqlitePrefsStore store(savePath);
    engine::DesktopHost host(GameSetup::DesktopHostConfigFrom(settings, savePath.parent_path()),
                             [] { return engine::World::Current().Clock().Now().Format(); });
    engine::FileNotifications notifications(savePath.parent_path());
    GameSetup game(settings, resourcesRoot, store, host, &notifications);

    return engine::Launch(options,
                          [&](engine::World& world, const engine::LaunchOptions& launched, engine::Input& input) {
                              game.Install(world, PointerOf(input), [&host](double unscaled) { host.Tick(unscaled); });
                              if (launched.headless) {
                                  engine::GameObject& player = world.CreateGameObject("HeadlessPlayer");
                                  world.DontDestroyOnLoad(player);
                                  player.AddComponent<HeadlessPlayer>(ReportSeconds(launched));
                              }
                              game.Start(world);
                          },
                          {[&host] { return host.AdvertSecondsLeft(); }});
}

} // namespace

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
    return RunGame(options);
}
