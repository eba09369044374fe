/*
 * Keeps the current context in one file-level pointer, which the static getters read through.
 * Constructing a context makes it current and remembers the one before it; its destructor puts
 * that one back. While the pointer is null, Current answers with a function-local empty context.
 */
#include "core/GameContext.h"

#include "core/GlobalConfig.h"
#include "engine/platform/Log.h"

namespace {

GameContext* current = nullptr;

} // namespace

GameContext& GameContext::Unbound() {
    // The tag constructor leaves the current pointer alone, so creating the fallback does not make
    // it current.
    static GameContext unbound{UnboundTag{}};
    return unbound;
}

void GameContext::ResetUnbound() {
    GameContext& unbound = Unbound();
    unbound.bindings = {};
    unbound.unboundStore.reset();
    unbound.unboundStoreLogged = false;
    // Emptied in place, not replaced, so whoever shares the list sees it cleared.
    unbound.managerTerms->clear();
}

const ProcessReset GameContext::reset(&GameContext::ResetUnbound);

GameContext::GameContext() : GameContext(Bindings{}) {}

GameContext::GameContext(Bindings bindings) : bindings(std::move(bindings)), previous(current) {
    current = this;
}

GameContext::~GameContext() {
    if (current == this) current = previous;
}

GameContext& GameContext::Current() {
    return current ? *current : Unbound();
}

engine::HostBridge* GameContext::Host() {
    return Current().bindings.host;
}

const engine::Settings& GameContext::GetSettings() {
    // Static, because the getter returns a reference that must outlive the call.
    static const engine::Settings none;
    const engine::Settings* settings = Current().bindings.settings;
    return settings ? *settings : none;
}

engine::Templates* GameContext::GetTemplates() {
    return Current().bindings.templates;
}

engine::LocalNotifications* GameContext::Notifications() {
    return Current().bindings.notifications;
}

void GameContext::EnsureGlobal(engine::World& world, std::optional<engine::Placement> at) {
    if (GlobalConfig::IsLoadedGlobal) return;
    engine::Templates* templates = GetTemplates();
    if (!templates) {
        engine::Log::Error("GameContext: no templates; the global object is not created");
        return;
    }
    engine::GameObject* global = templates->Instantiate(world, GlobalTemplate, nullptr, at);
    // The flag is still false here, so a later call tries again.
    if (!global) return;
    GlobalConfig::IsLoadedGlobal = true;
    world.DontDestroyOnLoad(*global);
}
