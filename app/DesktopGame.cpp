/*
 * Builds one launch of the game and ends it with a last save. The constructor reads the settings;
 * SetUp checks the data, opens the save, and only then makes the Session, which owns the store,
 * the host and the game. The session pointer is the state the methods share: while it is null the
 * launch was refused or has not been set up, and Finish and Extras both allow for that.
 */
#include "app/DesktopGame.h"

#include "app/EssentialFiles.h"
#include "app/GameSetup.h"
#include "app/HeadlessPlayer.h"
#include "app/SaveFailureNotice.h"
#include "core/GameSceneData.h"
#include "core/GlobalData.h"
#include "core/LanguageManager.h"
#include "engine/platform/DesktopHost.h"
#include "engine/platform/Log.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/ProgramExit.h"
#include "engine/platform/Random.h"
#include "engine/store/SqlitePrefsStore.h"
#include "engine/ui/TextEntry.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

constexpr double kHeadlessReports = 10;
constexpr double kEndlessReportSeconds = 60;

// The returned function holds a reference to input and reads it afresh at each call, so input must
// outlive whatever keeps the function.
engine::PointerSource PointerOf(const engine::Input& input) {
    return [&input] {
        const engine::ScreenPoint at = input.PointerPosition();
        return engine::PointerState{
            {at.x, at.y}, input.PointerDown(), input.PointerUp(), input.PointerHeld(), input.ScrollDelta()};
    };
}

// A run of 600 seconds gives an interval of 60; one of 5 would give 0.5 and is raised to 1.
// Without --seconds there is no length to divide, so the fixed interval is used.
double ReportSeconds(const engine::LaunchOptions& options) {
    return options.seconds ? std::max(1.0, *options.seconds / kHeadlessReports) : kEndlessReportSeconds;
}

std::filesystem::path SavePathOf(const engine::LaunchOptions& options) {
    return options.savePath.empty() ? engine::DefaultPrefsPath() : std::filesystem::path(options.savePath);
}

// Read straight from the store: the profile is loaded only once the game runs.
EssentialFiles::Played PlayedBy(const engine::PrefsStore& store) {
    // The scene is read first because the floor's key depends on it. The fallbacks 0 and 1 equal
    // the defaults of Played, so a save without these values is checked like a new one.
    const int scene = store.GetInt(std::string(GlobalData::CurGameSceneIDKey()), 0);
    return {scene, store.GetInt(GameSceneData::CurFactoryIDKey(scene), 1)};
}

// Shown texts pass through the game's translation hook, the advert stand-in's as every other.
engine::AdvertCaption AdvertCaptionOf(double secondsLeft) {
    // Rounding up keeps the card from showing 0 while time is left: 0.2 shows 1 and 4.1 shows 5. A
    // negative rest shows 0.
    const int seconds = static_cast<int>(std::ceil(std::max(0.0, secondsLeft)));
    return {LanguageManager::GetLanguageString("广告"),
            fmt::format("{} {}", seconds, LanguageManager::GetLanguageString("秒"))};
}

// SetUp calls this before it makes the Session, so draws from the global source while the game is
// built replay as well.
void SeedRandom(const engine::LaunchOptions& options) {
    const std::uint64_t seed = options.seed.value_or(engine::Random::EntropySeed());
    engine::Random::Global().Seed(seed);
    if (!options.seed) engine::Log::Info("random draws seeded with {} (--seed {} plays them again)", seed, seed);
}

} // namespace

// What one launch holds once its save is known good, in the order it is made (and the reverse it goes).
struct DesktopGame::Session {
    // Members are built in the order they are declared, whatever this list says. DataFolder reads
    // store, so store must stay declared first, and host and notifications must precede game,
    // which is handed both.
    Session(const engine::Settings& settings, const std::filesystem::path& resourcesRoot,
            std::unique_ptr<engine::SqlitePrefsStore> save)
        : store(std::move(save)), host(GameSetup::DesktopHostConfigFrom(settings, DataFolder()),
                                       [] { return engine::World::Current().Clock().Now().Format(); }),
          notifications(DataFolder()), game(settings, resourcesRoot, *store, host, &notifications), saveNotice(*store) {
    }

    std::filesystem::path DataFolder() const { return store->Path().parent_path(); }

    // Opened in SetUp before there is a Session, then handed over, so that an unusable save can be
    // refused without building anything else.
    std::unique_ptr<engine::SqlitePrefsStore> store;
    engine::DesktopHost host;
    engine::FileNotifications notifications;
    GameSetup game;
    SaveFailureNotice saveNotice;
};

DesktopGame::DesktopGame(const engine::LaunchOptions& options)
    : settings(engine::Settings::Load(options.resourcesDir / "settings.json",
                                      engine::Settings::UserFile(options.settingsFile))) {}

// Defaulted here, where Session is a complete type: the unique_ptr needs that to destroy it.
DesktopGame::~DesktopGame() = default;

// Each refusal returns before session is set, so Finish afterwards passes the exit code through
// and saves nothing. The order of the steps matters: checks that need no save come before the
// store is opened, and the save's own scene is checked before the game is built.
void DesktopGame::SetUp(engine::World& world, const engine::LaunchOptions& options, engine::Input& input) {
    const EssentialFiles essentials(options.resourcesDir);
    if (auto problem = essentials.Problem()) return engine::ProgramExit::Refuse(*problem);
    const std::filesystem::path savePath = SavePathOf(options);
    // A save not made yet plays the first floor: checked before the save is made, so a refusal leaves none.
    std::error_code noFile;
    // symlink_status looks at the link itself, so a link whose target is gone counts as existing
    // and not as a save still to be made. The error_code form reports a failure without throwing.
    if (!std::filesystem::exists(std::filesystem::symlink_status(savePath, noFile))) {
        if (auto problem = essentials.Problem(EssentialFiles::Played{})) return engine::ProgramExit::Refuse(*problem);
    }
    auto store = std::make_unique<engine::SqlitePrefsStore>(savePath);
    if (const auto& why = store->Unusable()) {
        return engine::ProgramExit::Refuse(fmt::format("The save {} cannot be used: {}", store->Path().string(), *why));
    }
    // Returning here also closes the store, which is still owned by this function.
    if (auto problem = essentials.Problem(PlayedBy(*store))) return engine::ProgramExit::Refuse(*problem);
    SeedRandom(options);
    session = std::make_unique<Session>(settings, options.resourcesDir, std::move(store));
    // The callback looks session up through this at each tick, so session must be assigned before
    // Install and this object must outlive the world's ticking.
    session->game.Install(world, PointerOf(input), [this](double unscaled) {
        session->host.Tick(unscaled);
        session->saveNotice.Tick(unscaled);
    });
    engine::TextEntry::Install(world, input.Text());
    // A screenshot run has nobody to press start either.
    if (options.headless || !options.screenshot.empty()) {
        engine::GameObject& player = world.CreateGameObject("HeadlessPlayer");
        // The player is made before Start loads the first scene, so it has to be kept across scene
        // loads.
        world.DontDestroyOnLoad(player);
        player.AddComponent<HeadlessPlayer>(ReportSeconds(options));
    }
    session->game.Start(world);
}

// Save is tried once more and InStep tells whether the file now holds what the store holds. A
// failed save replaces even a non-zero exit code.
int DesktopGame::Finish(int exitCode) {
    if (!session) return exitCode;
    engine::SqlitePrefsStore& store = *session->store;
    store.Save();
    if (store.InStep()) return exitCode;
    engine::Log::Error("The game could not save to {} ({}); what was played since its last good save is lost",
                       store.Path().string(), store.LastError());
    return engine::ProgramExit::NotSaved;
}

// The advert function asks for session at each call, so Extras may be called before SetUp: it
// reports no advert until a session exists. It captures this, so the extras must not outlive the
// game object.
engine::WindowExtras DesktopGame::Extras() const {
    return {.fontFile = settings.GetString("fonts.cjk"),
            .advertCard = [this]() -> std::optional<engine::AdvertCaption> {
                const auto left = session ? session->host.AdvertSecondsLeft() : std::nullopt;
                if (!left) return std::nullopt;
                return AdvertCaptionOf(*left);
            },
            .showMessage = {}};
}
