#pragma once
// GameContext: what the start-up hands to the game's objects that templates make without arguments.
// - Host() is the host bridge of the running game, or null (then the services fall back and log).
// - GetSettings() is the program's settings; empty settings (every getter's fallback) until Set.
// - GetTemplates() is the template library of the resources, or null; Notifications() the local reminders, or null.
// - EnsureGlobal instantiates the global object once per process, kept across scene loads.
// - Reset() puts back what a new process starts with.
#include "engine/platform/HostBridge.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Settings.h"
#include "engine/res/Templates.h"
#include "engine/scene/World.h"

#include <optional>

class GameContext {
public:
    static constexpr const char* GlobalTemplate = "Prefab/Global";

    static void Set(engine::HostBridge* host, const engine::Settings* settings, engine::Templates* templates,
                    engine::LocalNotifications* notifications = nullptr);
    static void Reset();

    static engine::HostBridge* Host();
    static const engine::Settings& GetSettings();
    static engine::Templates* GetTemplates();
    static engine::LocalNotifications* Notifications();

    // Creates the global object (GlobalConfig::IsLoadedGlobal false) and keeps it across loads.
    static void EnsureGlobal(engine::World& world, std::optional<engine::Placement> at = std::nullopt);
};
