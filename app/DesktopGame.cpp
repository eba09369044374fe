#include "app/DesktopGame.h"

#include "app/HeadlessPlayer.h"
#include "engine/platform/Random.h"
#include "engine/res/TextResources.h"

#include <algorithm>

namespace {

constexpr double kHeadlessReports = 10;
constexpr double kEndlessReportSeconds = 60;

engine::PointerSource PointerOf(const engine::Input& input) {
    return [&input] {
        const engine::ScreenPoint at = input.PointerPosition();
        return engine::PointerState{
            {at.x, at.y}, input.PointerDown(), input.PointerUp(), input.PointerHeld(), input.ScrollDelta()};
    };
}

double ReportSeconds(const engine::LaunchOptions& options) {
    return options.seconds ? std::max(1.0, *options.seconds / kHeadlessReports) : kEndlessReportSeconds;
}

std::filesystem::path ResourcesRootOf(const engine::LaunchOptions& options) {
    return options.resourcesDir.empty() ? engine::TextResources::FindDefaultRoot()
                                        : std::filesystem::path(options.resourcesDir);
}

std::filesystem::path SavePathOf(const engine::LaunchOptions& options) {
    return options.savePath.empty() ? engine::DefaultPrefsPath() : std::filesystem::path(options.savePath);
}

engine::Settings LoadSettings(const std::filesystem::path& resourcesRoot, const engine::LaunchOptions& options) {
    engine::Settings settings =
        engine::Settings::Load(resourcesRoot / "settings.json", engine::Settings::UserFile(options.settingsFile));
    if (options.seed) engine::Random::Global().Seed(*options.seed);
    return settings;
}

} // namespace

DesktopGame::DesktopGame(const engine::LaunchOptions& options)
    : resourcesRoot(ResourcesRootOf(options)), settings(LoadSettings(resourcesRoot, options)),
      savePath(SavePathOf(options)), store(savePath),
      host(GameSetup::DesktopHostConfigFrom(settings, savePath.parent_path()),
           [] { return engine::World::Current().Clock().Now().Format(); }),
      notifications(savePath.parent_path()), game(settings, resourcesRoot, store, host, &notifications) {}

void DesktopGame::SetUp(engine::World& world, const engine::LaunchOptions& options, engine::Input& input) {
    game.Install(world, PointerOf(input), [this](double unscaled) { host.Tick(unscaled); });
    // A screenshot run has nobody to press start either.
    if (options.headless || !options.screenshot.empty()) {
        engine::GameObject& player = world.CreateGameObject("HeadlessPlayer");
        world.DontDestroyOnLoad(player);
        player.AddComponent<HeadlessPlayer>(ReportSeconds(options));
    }
    game.Start(world);
}

engine::WindowExtras DesktopGame::Extras() const {
    return {[this] { return host.AdvertSecondsLeft(); }};
}
