/*
 * Assembles a game on a prepared save and steps it into its main scene. The levels are in the
 * store before the game is built on it, and the player object and the awake setting are in place
 * before Start. Floors asks FactoryManager afresh at each call, so it belongs after
 * PlayToMainScene.
 */
#include "tools/soak/SoakGame.h"

#include "app/HeadlessPlayer.h"
#include "core/GlobalConfig.h"
#include "economy/FactoryItem.h"
#include "economy/FactoryManager.h"
#include "engine/time/LocalDateTime.h"

#include <stdexcept>

namespace soak {

namespace {

// A limit in frames, not seconds: 3600 frames are one game minute at 60 fps and two at 30.
constexpr int kMaxLoadingFrames = 60 * 60;
constexpr double kNoReports = 1e9;

std::unique_ptr<engine::SqlitePrefsStore> StoreWith(const std::filesystem::path& path, const FloorLevels& levels) {
    auto store = std::make_unique<engine::SqlitePrefsStore>(path);
    levels.Store(*store);
    return store;
}

} // namespace

// Members are built in the order the class declares them: the folder, the store whose file lies in
// it, then the game that uses both. Reordering them there would break this; destruction runs in
// reverse.
SoakGame::SoakGame(const std::filesystem::path& resourcesRoot, const FloorLevels& levels, std::uint64_t seed, int fps,
                   bool allAwake)
    : store(StoreWith(folder.path / "prefs.sqlite", levels)),
      game(resourcesRoot, *store, folder.path, engine::LocalDateTime{2024, 3, 15, 9, 30, 0}, seed),
      frameSeconds(1.0 / fps) {
    engine::World& world = game.World();
    engine::GameObject& player = world.CreateGameObject("HeadlessPlayer");
    world.DontDestroyOnLoad(player);
    player.AddComponent<HeadlessPlayer>(kNoReports);
    GlobalConfig::isStopNoInScreenFactory = !allAwake;
    game.Start();
}

SoakGame::~SoakGame() = default;

void SoakGame::PlayToMainScene() {
    for (int frame = 0; frame < kMaxLoadingFrames; ++frame) {
        const bool inMainScene = game.World().Scenes().ActiveSceneName() == "MainScene";
        Frame(); // in the main scene: its Start
        if (inMainScene) return;
    }
    throw std::runtime_error("the main scene never came in");
}

std::vector<FactoryItem*> SoakGame::Floors() const {
    std::vector<FactoryItem*> floors;
    FactoryManager* factories = FactoryManager::Instance();
    for (int fid = 1; factories && fid <= FactoryTable::FactoryCount; ++fid) {
        // The cast gives null for a missing item or one of another type, and both are left out.
        if (auto* floor = dynamic_cast<FactoryItem*>(factories->GetFactoryItem(fid))) floors.push_back(floor);
    }
    return floors;
}

} // namespace soak
