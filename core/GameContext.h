#pragma once
// GameContext: what the running game is bound to, in one object: the host bridge, the settings, the templates,
// the local reminders, the store behind the saves, the table files and the managers' terms.
// - The setup owns one for as long as the game runs (a test fixture may own its own). While it lives it is the
//   current context, and the statics the game reads it through answer from it: Host(), GetSettings(),
//   GetTemplates(), Notifications(), LocalSave's store, TableManager's files, ManagerTerms::Current().
// - Contexts nest: destroying one makes the one made before it current again. Destroy them in reverse order.
// - With none alive the statics answer from an empty one: no host (the services fall back and log), empty
//   settings (every getter's fallback), saves in memory (logged once), table files read from "resources" under
//   the working folder, no managers. Its values are put back at every process reset.
// - EnsureGlobal instantiates the global object once per process, kept across scene loads.
#include "core/ProcessReset.h"
#include "core/TableManager.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Settings.h"
#include "engine/res/Templates.h"
#include "engine/scene/World.h"
#include "engine/store/PrefsStore.h"

#include <memory>
#include <optional>
#include <vector>

class ManagerTerms;

class GameContext {
public:
    static constexpr const char* GlobalTemplate = "Prefab/Global";

    struct Bindings {
        engine::HostBridge* host = nullptr;
        const engine::Settings* settings = nullptr;
        engine::Templates* templates = nullptr;
        engine::LocalNotifications* notifications = nullptr;
        engine::PrefsStore* store = nullptr;      // null: the saves stay in memory (logged once)
        TableManager::TextLoader tableFiles = {}; // empty: read from "resources" under the working folder
    };

    GameContext();
    explicit GameContext(Bindings bindings);
    ~GameContext();
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    static GameContext& Current();

    static engine::HostBridge* Host();
    static const engine::Settings& GetSettings();
    static engine::Templates* GetTemplates();
    static engine::LocalNotifications* Notifications();

    // Creates the global object (GlobalConfig::IsLoadedGlobal false) and keeps it across loads.
    static void EnsureGlobal(engine::World& world, std::optional<engine::Placement> at = std::nullopt);

    Bindings bindings;
    // The saves' store when none is bound.
    std::unique_ptr<engine::PrefsStore> unboundStore;
    bool unboundStoreLogged = false;
    // The managers' terms in use, the latest last; shared, so that a connection to them may outlive this.
    using ManagerTermsList = std::vector<std::shared_ptr<const ManagerTerms*>>;
    std::shared_ptr<ManagerTermsList> managerTerms = std::make_shared<ManagerTermsList>();

private:
    struct UnboundTag {};
    explicit GameContext(UnboundTag) {}
    static GameContext& Unbound();
    static void ResetUnbound();
    static const ProcessReset reset;

    GameContext* previous = nullptr;
};
