#pragma once
// GameSession: the whole game on a headless world, as the program runs it: the shipped resources and settings
// (with overrides), a store (memory, a SQLite file that a later session reopens, standing for a restart, or one of
// the test's own that outlives the session), the
// desktop host or a host bridge of the test's own, and the game's statics as a new process has them. A page without
// a template opens nothing, as in the game (see GameUi).
// - Boot loads the loading scene; PlayToMainScene also taps start once it may and runs until the main scene is in.
// - Away(seconds) is a focus loss of that many whole seconds of wall-clock time (negative: the clock was set back),
//   then the return and one frame.
#include "app/GameSetup.h"
#include "core/PageLoading.h"
#include "engine/platform/DesktopHost.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/Settings.h"
#include "engine/store/PrefsStore.h"
#include "engine/time/LocalDateTime.h"
#include "tests/support/GameUi.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class GameSession {
public:
    struct Options {
        engine::LocalDateTime start = TestWorld::Start();
        // Merged over resources/settings.json; the game's language is Chinese Simplified, whatever the locale.
        nlohmann::json settings = {{"language", "ChineseSimplified"}};
        std::filesystem::path savePath;       // empty: a memory store
        engine::PrefsStore* keptIn = nullptr; // the test's own store, in place of savePath's
        std::filesystem::path dataDirectory;  // the desktop host's files; empty: a folder of its own
        engine::HostBridge* host = nullptr;   // null: the desktop host
        // Values stored before the game starts (an existing save).
        std::vector<std::function<void(engine::PrefsStore&)>> stored;

        Options& StartingAt(const engine::LocalDateTime& at) { return start = at, *this; }
        Options& WithSettings(const nlohmann::json& overrides) { return settings.merge_patch(overrides), *this; }
        Options& SavedAt(std::filesystem::path path) { return savePath = std::move(path), *this; }
        Options& KeptIn(engine::PrefsStore& own) { return keptIn = &own, *this; }
        Options& FilesIn(std::filesystem::path folder) { return dataDirectory = std::move(folder), *this; }
        Options& WithHost(engine::HostBridge& bridge) { return host = &bridge, *this; }
        Options& Stored(std::string key, int value) {
            return stored.push_back([key, value](engine::PrefsStore& store) { store.SetInt(key, value); }), *this;
        }
        Options& Stored(std::string key, std::string value) {
            return stored.push_back([key, value](engine::PrefsStore& store) { store.SetString(key, value); }), *this;
        }
        // Factories 2 to `factory` unlocked, the last the newest.
        Options& OpenedUpTo(int factory) {
            for (int f = 2; f <= factory; ++f)
                Stored("KELMAR2_FactoryData_isUnlock_" + std::to_string(f) + "_0", 1);
            return Stored("KELMAR2_curFactoryID_0", factory);
        }
    };

    static std::filesystem::path ResourcesRoot();

    explicit GameSession(Options options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    void Boot();
    // Boots, taps start as soon as it may (within `maxFrames`), runs until the main scene is shown and started.
    void PlayToMainScene(int maxFrames = 600);
    // Runs frames until `done` or `maxFrames`; waits a little between frames while a web answer is due.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);
    // Runs frames until a page of the type is shown (within `maxFrames`), then a second for its opening, which holds
    // taps off, to run its course; the page, or null when none came up.
    template <class Page> Page* UntilShown(int maxFrames) {
        Page* page = nullptr;
        const bool shown = RunUntil(
            [&] {
                page = GetWorld().FindObjectOfType<Page>();
                return page && page->IsShown();
            },
            maxFrames);
        if (!shown) return nullptr;
        Play(1);
        return page;
    }
    void Away(std::int64_t seconds);
    // Plays on: frames of 1/fps s, the wall clock advancing with them.
    void Play(double seconds, int fps = 10) { world.Step(seconds, fps); }

    PageLoading* Loading() const;
    engine::World& GetWorld() { return world.GetWorld(); }
    engine::ManualWallClock& Clock() { return world.Clock(); }
    engine::DesktopHost* Desktop() const { return desktop.get(); }
    // The event names in the desktop host's analytics file, in the order they were sent, from the `from`th on;
    // none without the file.
    std::vector<std::string> AnalyticsEvents(std::size_t from = 0) const;
    // The names the analytics service gets for `ids` on a player's first day.
    static std::vector<std::string> FirstDayNames(std::vector<std::string> ids);
    std::string ActiveScene() { return GetWorld().Scenes().ActiveSceneName(); }

private:
    testing_support::TempFolder files;
    std::unique_ptr<engine::PrefsStore> ownStore;
    engine::PrefsStore* store;
    engine::Settings settings;
    std::unique_ptr<engine::DesktopHost> desktop;
    engine::HostBridge* host;
    std::unique_ptr<GameSetup> setup;
    TestWorld world;
    UiTemplates ui;
};
