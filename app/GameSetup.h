#pragma once
// GameSetup: everything a world needs to run the game, owned for as long as the world runs.
// - Made with the settings, the resources root, the store, the host bridge and the reminders (all outliving it):
//   puts every process-wide holder back as a new process has it, registers the components (the engine's, then
//   the game's), the loading order of the tables and the main scene's managers, and owns the game context that
//   binds the saves to the store, the table files and the templates to the resources root, and the host.
// - Install adds to the world: the engine's systems (with the skeleton data of "skeleton/", each file read when
//   its figure is first built), the interface with its pointer, the bus (its later
//   broadcasts flushed after every update of the frame), the host's tick (unscaled time) and the three scenes,
//   each built from "Scenes/<name>". Start loads "LoadingScene".
// - Going away unbinds the context.
#include "core/GameContext.h"
#include "core/ObserverManager.h"
#include "engine/platform/DesktopHost.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Settings.h"
#include "engine/render2d/SpriteAtlas.h"
#include "engine/res/Templates.h"
#include "engine/res/TextResources.h"
#include "engine/scene/World.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/PointerEvents.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class GameSetup {
public:
    static constexpr const char* FirstScene = "LoadingScene";
    static constexpr const char* FirstSceneTemplate = "Scenes/LoadingScene";
    // The atlases, in loading order: the pictures' atlas comes last, so its sprites replace placeholders of the
    // same name.
    static const std::vector<std::string>& AtlasFiles();

    GameSetup(const engine::Settings& settings, std::filesystem::path resourcesRoot, engine::PrefsStore& store,
              engine::HostBridge& host, engine::LocalNotifications* notifications = nullptr);
    GameSetup(const GameSetup&) = delete;
    GameSetup& operator=(const GameSetup&) = delete;

    // `hostTick` gets the unscaled frame time; may be empty.
    void Install(engine::World& world, engine::PointerSource pointer, std::function<void(double)> hostTick);
    void Start(engine::World& world);

    ObserverManager& Bus() { return bus; }
    engine::Templates& GetTemplates() { return templates; }
    const engine::TextResources& Resources() const { return resources; }

    // The engine's and the game's component types, the tables' loading order and the main scene's managers.
    static void Register();
    // The desktop host as the sim.* settings say, keeping its files in `dataDirectory`.
    static engine::DesktopHostConfig DesktopHostConfigFrom(const engine::Settings& settings,
                                                           const std::filesystem::path& dataDirectory);

private:
    void RegisterScenes(engine::World& world);

    engine::TextResources resources;
    engine::SpriteAtlas atlas;
    engine::Templates templates;
    GameContext context;
    ObserverManager bus;
};
