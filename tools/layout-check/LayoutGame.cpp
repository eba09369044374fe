/*
 * Builds the game over a memory store filled from the given values and drives its loop in fixed
 * steps, first through loading and then for as long as a caller asks.
 */
#include "tools/layout-check/LayoutGame.h"

#include "core/PageLoading.h"
#include "engine/ui/Button.h"

namespace layoutcheck {

namespace {

constexpr std::uint64_t kSeed = 7;
// At 1/30 s a frame, these 3600 frames give loading 120 seconds of game time.
constexpr int kMaxLoadingFrames = 60 * 60;
constexpr double kFrameSeconds = 1.0 / 30;

engine::MemoryPrefsStore Filled(const std::vector<StoredValue>& save) {
    engine::MemoryPrefsStore store;
    for (const auto& [key, value] : save) {
        if (const int* number = std::get_if<int>(&value))
            store.SetInt(key, *number);
        else
            store.SetString(key, std::get<std::string>(value));
    }
    store.Save();
    return store;
}

} // namespace

// The store is filled before the game reads it, in the game's constructor.
LayoutGame::LayoutGame(const std::filesystem::path& resourcesRoot, const std::vector<StoredValue>& save)
    : store(Filled(save)), game(resourcesRoot, store, folder.path, engine::LocalDateTime{2025, 6, 1, 10, 0, 0}, kSeed) {
    game.Start();
}

bool LayoutGame::PlayToMainScene() {
    bool pressed = false;
    for (int frame = 0; frame < kMaxLoadingFrames; ++frame) {
        if (game.World().Scenes().ActiveSceneName() == "MainScene") {
            game.Loop().Frame(kFrameSeconds); // its Start
            return true;
        }
        auto* loading = game.World().FindObjectOfType<PageLoading>();
        // The button is clicked once only, even if the loading page stays up for many frames
        // afterwards.
        if (!pressed && loading && loading->CanBegin() && loading->btn_begin) {
            loading->btn_begin->Click();
            pressed = true;
        }
        game.Loop().Frame(kFrameSeconds);
    }
    return false;
}

void LayoutGame::Play(double seconds) {
    // Time is rounded up to whole frames: 0.05 s runs two, and zero or less runs none.
    for (double played = 0; played < seconds; played += kFrameSeconds)
        game.Loop().Frame(kFrameSeconds);
}

} // namespace layoutcheck
