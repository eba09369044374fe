#include "core/GameContext.h"

#include "core/GlobalConfig.h"
#include "engine/platform/Log.h"

namespace {

engine::HostBridge* host = nullptr;
const engine::Settings* settings = nullptr;
engine::Templates* templates = nullptr;
engine::LocalNotifications* notifications = nullptr;

} // namespace

void GameContext::Set(engine::HostBridge* newHost, const engine::Settings* newSettings, engine::Templates* newTemplates,
                      engine::LocalNotifications* newNotifications) {
    host = newHost;
    notifications = newNotifications;
    settings = newSettings;
    templates = newTemplates;
}

void GameContext::Reset() {
    Set(nullptr, nullptr, nullptr);
}

engine::HostBridge* GameContext::Host() {
    return host;
}

const engine::Settings& GameContext::GetSettings() {
    static const engine::Settings none;
    return settings ? *settings : none;
}

engine::Templates* GameContext::GetTemplates() {
    return templates;
}

engine::LocalNotifications* GameContext::Notifications() {
    return notifications;
}

void GameContext::EnsureGlobal(engine::World& world, std::optional<engine::Placement> at) {
    if (GlobalConfig::IsLoadedGlobal) return;
    if (!templates) {
        engine::Log::Error("GameContext: no templates; the global object is not created");
        return;
    }
    engine::GameObject* global = templates->Instantiate(world, GlobalTemplate, nullptr, at);
    if (!global) return;
    GlobalConfig::IsLoadedGlobal = true;
    world.DontDestroyOnLoad(*global);
}
