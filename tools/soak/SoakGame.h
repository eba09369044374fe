#pragma once
// SoakGame: the whole game on a headless world, as the program assembles it (the shipped data and settings, a
// SQLite save in a scratch folder of its own, the desktop host, the headless player), started from a save of the
// given levels on a fixed seed.
// - Every floor is kept awake, as the shown one is: no floor pauses off screen, so all ten live at once and none
//   earns through the off-screen credit. Asked not to, the floors pause off screen as in play.
// - PlayToMainScene runs frames until the main scene is in and started (throws std::runtime_error if it never
//   comes); Frame runs one frame of 1/fps s.
// - The scratch folder goes with the game.
#include "engine/store/SqlitePrefsStore.h"
#include "tools/common/HeadlessGame.h"
#include "tools/common/ScratchFolder.h"
#include "tools/soak/FloorLevels.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

class FactoryItem;

namespace soak {

class SoakGame {
public:
    SoakGame(const std::filesystem::path& resourcesRoot, const FloorLevels& levels, std::uint64_t seed, int fps,
             bool allAwake = true);
    ~SoakGame();
    SoakGame(const SoakGame&) = delete;
    SoakGame& operator=(const SoakGame&) = delete;

    void PlayToMainScene();
    void Frame() { game.Loop().Frame(frameSeconds); }
    double FrameSeconds() const { return frameSeconds; }
    ObserverManager& Bus() { return game.Bus(); }
    // Every floor of the main scene, in factory order (fewer if some are missing).
    std::vector<FactoryItem*> Floors() const;

private:
    tooldocs::ScratchFolder folder{"soak"};
    std::unique_ptr<engine::SqlitePrefsStore> store;
    tooldocs::HeadlessGame game;
    double frameSeconds;
};

} // namespace soak
