#pragma once
// DesktopGame: the game as the program assembles it for one launch, owned for as long as the world runs.
// - Made from the launch options: the settings (resources/settings.json under the user's file), the random seed,
//   the SQLite save (the default place unless --save), the desktop host and the reminders in the save's folder,
//   and the game setup over them.
// - SetUp is what Launch calls once the world exists: installs the game with the backend's pointer and the host's
//   tick, adds the headless player when there is no window or the run takes a screenshot, and loads the first
//   scene.
// - Extras: what the window draws of the desktop host (the advert card).
#include "app/GameSetup.h"
#include "engine/backend/Launch.h"
#include "engine/input/Input.h"
#include "engine/platform/DesktopHost.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Settings.h"
#include "engine/scene/World.h"
#include "engine/store/SqlitePrefsStore.h"

#include <filesystem>

class DesktopGame {
public:
    explicit DesktopGame(const engine::LaunchOptions& options);
    DesktopGame(const DesktopGame&) = delete;
    DesktopGame& operator=(const DesktopGame&) = delete;

    void SetUp(engine::World& world, const engine::LaunchOptions& options, engine::Input& input);
    engine::WindowExtras Extras() const;

private:
    std::filesystem::path resourcesRoot;
    engine::Settings settings;
    std::filesystem::path savePath;
    engine::SqlitePrefsStore store;
    engine::DesktopHost host;
    engine::FileNotifications notifications;
    GameSetup game;
};
