#pragma once
// SoakGame: the whole game on a headless world, as the program assembles it (the shipped data and settings, a
// SQLite save in a scratch folder of its own, the desktop host, the headless player), started from a save of the
// given levels on a fixed seed.
// - Every floor is kept awake, as the shown one is: no floor pauses off screen, so all ten live at once and none
//   earns through the off-screen credit.
// - PlayToMainScene runs frames until the main scene is in and started (throws std::runtime_error if it never
//   comes); Frame runs one frame of 1/fps s.
// - The scratch folder goes with the game.
#include "app/GameSetup.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/RunLoop.h"
#include "engine/platform/DesktopHost.h"
#include "engine/platform/Settings.h"
#include "engine/scene/World.h"
#include "engine/store/SqlitePrefsStore.h"
#include "engine/time/WallClock.h"
#include "tools/soak/FloorLevels.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

class FactoryItem;

namespace soak {

class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path path;
};

class SoakGame {
public:
    SoakGame(const std::filesystem::path& resourcesRoot, const FloorLevels& levels, std::uint64_t seed, int fps);
    ~SoakGame();
    SoakGame(const SoakGame&) = delete;
    SoakGame& operator=(const SoakGame&) = delete;

    void PlayToMainScene();
    void Frame() { loop.Frame(frameSeconds); }
    double FrameSeconds() const { return frameSeconds; }
    ObserverManager& Bus() { return setup.Bus(); }
    // Every floor of the main scene, in factory order (fewer if some are missing).
    std::vector<FactoryItem*> Floors() const;

private:
    ScratchFolder folder;
    engine::Settings settings;
    std::unique_ptr<engine::SqlitePrefsStore> store;
    engine::ManualWallClock clock;
    engine::DesktopHost host;
    GameSetup setup;
    engine::HeadlessBackend backend;
    engine::World world;
    engine::RunLoop loop;
    double frameSeconds;
};

} // namespace soak
