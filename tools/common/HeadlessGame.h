#pragma once
// HeadlessGame: the whole game on a headless world, assembled as the program assembles it: the settings of a
// resources folder, the desktop host keeping its files in a folder, the game's setup over a store its owner keeps,
// headless audio, a headless backend and its run loop, on a manual clock and a fixed seed.
// - The owner adds what it needs to the world (a player, switches), then calls Start, which loads the first scene.
// - Going away ends the world.
#include "app/GameSetup.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/RunLoop.h"
#include "engine/platform/DesktopHost.h"
#include "engine/platform/Settings.h"
#include "engine/scene/World.h"
#include "engine/store/PrefsStore.h"
#include "engine/time/LocalDateTime.h"
#include "engine/time/WallClock.h"

#include <cstdint>
#include <filesystem>

namespace tooldocs {

class HeadlessGame {
public:
    HeadlessGame(const std::filesystem::path& resourcesRoot, engine::PrefsStore& store,
                 const std::filesystem::path& hostFolder, const engine::LocalDateTime& start, std::uint64_t seed);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    void Start() { setup.Start(world); }
    engine::World& World() { return world; }
    engine::RunLoop& Loop() { return loop; }
    ObserverManager& Bus() { return setup.Bus(); }

private:
    engine::Settings settings;
    engine::ManualWallClock clock;
    engine::DesktopHost host;
    GameSetup setup;
    engine::HeadlessBackend backend;
    engine::World world;
    engine::RunLoop loop;
};

} // namespace tooldocs
