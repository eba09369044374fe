#pragma once
// GameSetup: everything a world needs to run the game, owned for as long as the world runs.
// - Made with the settings, the resources root, the store, the host bridge and the reminders (all outliving it):
//   binds the
//   saves to the store, the table loader, the sprite atlas and the templates to the resources root, and the game
//   context.
// - Install adds to the world: the engine's systems, the interface with its pointer, the bus (its later
//   broadcasts flushed after every update of the frame), the host's tick (unscaled time) and the three scenes,
//   each built from "Scenes/<name>". Start loads "LoadingScene".
// - ResetProcessState puts every static of the game back as a new process has it (tests stand for restarts).
// - Going away unbinds the store and the context.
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

class GameSetup {
public:
    static constexpr const char* FirstScene = "LoadingScene";

    GameSetup(const engine::Settings& settings, std::filesystem::path resourcesRoot, engine::PrefsStore& store,
              engine::HostBridge& host, engine::LocalNotifications* notifications = nullptr);
    ~GameSetup();
    GameSetup(const GameSetup&) = delete;
    GameSetup& operator=(const GameSetup&) = delete;

    // `hostTick` gets the unscaled frame time; may be empty.
    void Install(engine::World& world, engine::PointerSource pointer, std::function<void(double)> hostTick);
    void Start(engine::World& world);

    ObserverManager& Bus() { return bus; }
    engine::Templates& GetTemplates() { return templates; }
    const engine::TextResources& Resources() const { return resources; }

    static void RegisterComponents();
    static void ResetProcessState();
    // The desktop host as the sim.* settings say, keeping its files in `dataDirectory`.
    static engine::DesktopHostConfig DesktopHostConfigFrom(const engine::Settings& settings,
                                                           const std::filesystem::path& dataDirectory);

private:
    void RegisterScenes(engine::World& world);

    engine::TextResources resources;
    engine::SpriteAtlas atlas;
    engine::Templates templates;
    ObserverManager bus;
};
