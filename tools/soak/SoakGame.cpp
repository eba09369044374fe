#include "tools/soak/SoakGame.h"

#include "app/HeadlessPlayer.h"
#include "core/GlobalConfig.h"
#include "economy/FactoryItem.h"
#include "economy/FactoryManager.h"
#include "engine/components/AudioSystem.h"
#include "engine/platform/Random.h"
#include "engine/time/LocalDateTime.h"

#include <fmt/format.h>

#include <stdexcept>
#include <unistd.h>

namespace soak {

namespace {

constexpr int kMaxLoadingFrames = 60 * 60;
constexpr double kNoReports = 1e9;

std::unique_ptr<engine::SqlitePrefsStore> StoreWith(const std::filesystem::path& path, const FloorLevels& levels) {
    auto store = std::make_unique<engine::SqlitePrefsStore>(path);
    levels.Store(*store);
    return store;
}

} // namespace

ScratchFolder::ScratchFolder()
    : path(std::filesystem::temp_directory_path() / fmt::format("kelmar2-soak-{}", ::getpid())) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

SoakGame::SoakGame(const std::filesystem::path& resourcesRoot, const FloorLevels& levels, std::uint64_t seed, int fps)
    : settings(engine::Settings::Load(resourcesRoot / "settings.json")),
      store(StoreWith(folder.path / "prefs.sqlite", levels)), clock(engine::LocalDateTime{2024, 3, 15, 9, 30, 0}),
      host(GameSetup::DesktopHostConfigFrom(settings, folder.path), [this] { return clock.Now().Format(); }),
      setup(settings, resourcesRoot, *store, host), world(clock), loop(world, backend, &clock),
      frameSeconds(1.0 / fps) {
    engine::Random::Global().Seed(seed);
    engine::AudioSystem::Install(world, engine::MakeHeadlessAudio(resourcesRoot));
    setup.Install(world, nullptr, [this](double unscaled) { host.Tick(unscaled); });
    engine::GameObject& player = world.CreateGameObject("HeadlessPlayer");
    world.DontDestroyOnLoad(player);
    player.AddComponent<HeadlessPlayer>(kNoReports);
    GlobalConfig::isStopNoInScreenFactory = false;
    setup.Start(world);
}

SoakGame::~SoakGame() {
    world.Quit();
}

void SoakGame::PlayToMainScene() {
    for (int frame = 0; frame < kMaxLoadingFrames; ++frame) {
        const bool inMainScene = world.Scenes().ActiveSceneName() == "MainScene";
        Frame(); // in the main scene: its Start
        if (inMainScene) return;
    }
    throw std::runtime_error("the main scene never came in");
}

std::vector<FactoryItem*> SoakGame::Floors() const {
    std::vector<FactoryItem*> floors;
    FactoryManager* factories = FactoryManager::Instance();
    for (int fid = 1; factories && fid <= FactoryTable::FactoryCount; ++fid) {
        if (auto* floor = dynamic_cast<FactoryItem*>(factories->GetFactoryItem(fid))) floors.push_back(floor);
    }
    return floors;
}

} // namespace soak
