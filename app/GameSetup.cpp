/*
 * Wires a run together: it resets the process, fills the global component registry, the table list
 * and the manager list, then hangs the game's work on a world. The constructor does the
 * process-wide part; Install must follow it, and Start comes last, because it loads a scene that
 * only RegisterScenes makes known. Template and atlas text is read through the one `resources`
 * member. The callbacks given to the world and to the templates hold `this`, so the object has to
 * stay in place while they can still run.
 */
#include "app/GameSetup.h"

#include "app/GameComponents.h"
#include "app/GameTables.h"
#include "app/MainSceneManagers.h"
#include "core/MainScene.h"
#include "core/ProcessReset.h"
#include "core/TableManager.h"
#include "engine/components/ArmatureSystem.h"
#include "engine/components/EngineComponents.h"
#include "engine/components/EngineSystems.h"
#include "engine/platform/Log.h"
#include "engine/platform/ProgramExit.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/scene/System.h"
#include "engine/time/Time.h"
#include "engine/ui/UiSystem.h"

#include <array>
#include <string>
#include <utility>

namespace {

// Each name serves twice: as the scene's registered name and as the end of its template path, so
// "MainScene" is built from "Scenes/MainScene". FirstScene has to be among them.
constexpr std::array<const char*, 3> kScenes{"LoadingScene", "MainScene", "SubScene"};

// The engine knows nothing of this registry, so the game registers the engine's holder of a run's end.
const ProcessReset programExitReset(&engine::ProgramExit::Clear);

// A per-frame call in a system phase.
class FrameCall final : public engine::System {
public:
    explicit FrameCall(std::function<void(const engine::Time&)> call) : call(std::move(call)) {}
    // Calls without a check, and an empty std::function would throw here, so only a filled one may
    // be wrapped.
    void Tick(const engine::Time& time) override { call(time); }

private:
    std::function<void(const engine::Time&)> call;
};

} // namespace

// Members are built in the order the header declares them, whatever the order written here.
// `resources` must stay ahead of `templates` and `context`, since the context takes its root and
// the template loader reads through it.
GameSetup::GameSetup(const engine::Settings& settings, std::filesystem::path resourcesRoot, engine::PrefsStore& store,
                     engine::HostBridge& host, engine::LocalNotifications* notifications)
    : resources(std::move(resourcesRoot)), templates([this](const std::string& path) { return resources.Load(path); }),
      context({.host = &host,
               .settings = &settings,
               .templates = &templates,
               .notifications = notifications,
               .store = &store,
               .tableFiles = TableManager::DiskLoader(resources.Root())}) {
    // The reset comes before Register, so what is registered next is set on holders already put
    // back.
    ProcessReset::ResetAll();
    Register();
    atlas.Load([this](const std::string& path) { return resources.Load(path); }, AtlasFiles());
}

const std::vector<std::string>& GameSetup::AtlasFiles() {
    static const std::vector<std::string> files{"atlas/default", "atlas/floors", "atlas/pictures"};
    return files;
}

void GameSetup::Register() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    engine::RegisterEngineComponents(registry);
    RegisterGameComponents(registry);
    TableManager::Instance().UseTables(GameTables());
    MainScene::UseManagers(MainSceneManagers());
}

engine::DesktopHostConfig GameSetup::DesktopHostConfigFrom(const engine::Settings& settings,
                                                           const std::filesystem::path& dataDirectory) {
    engine::DesktopHostConfig config;
    const std::string ads = settings.GetString("sim.ads", "success");
    // A word that does not parse leaves the config's own default in place: "maybe" gives no
    // outcome, so only the warning is logged.
    if (const auto outcome = engine::ParseSimAdOutcome(ads))
        config.ads = *outcome;
    else
        engine::Log::Warn("Settings: sim.ads \"{}\" is not success, fail or unavailable; success is used", ads);
    // The config's current value is passed as the fallback, so a missing setting changes nothing.
    config.adDelaySeconds = settings.GetDouble("sim.adDelaySeconds", config.adDelaySeconds);
    config.fcmResultCode = settings.GetInt("sim.fcmResultCode", config.fcmResultCode);
    const std::string share = settings.GetString("sim.share", "success");
    if (const auto outcome = engine::ParseSimShareOutcome(share))
        config.share = *outcome;
    else
        engine::Log::Warn("Settings: sim.share \"{}\" is not success or fail; success is used", share);
    config.dataDirectory = dataDirectory;
    return config;
}

void GameSetup::Install(engine::World& world, engine::PointerSource pointer, std::function<void(double)> hostTick) {
    engine::AddEngineSystems(world);
    engine::ArmatureSystem::Of(world).Registry().AddFolder(resources.Root() / "skeleton");
    engine::InstallUi(world, std::move(pointer));
    // An empty tick adds no system at all, which keeps FrameCall from ever holding an empty
    // function.
    if (hostTick) {
        world.AddSystem<FrameCall>(engine::SystemPhase::Input, [tick = std::move(hostTick)](const engine::Time& time) {
            tick(time.UnscaledDeltaTime());
        });
    }
    world.AddSystem<FrameCall>(engine::SystemPhase::AfterLateUpdate, [this](const engine::Time&) { bus.FlushLater(); });
    RegisterScenes(world);
}

void GameSetup::RegisterScenes(engine::World& world) {
    for (const char* scene : kScenes) {
        // The path is built once and kept by value in the callback; the world is held by reference
        // and the template is instantiated only when the callback runs.
        world.Scenes().Register(scene, [this, &world, path = std::string("Scenes/") + scene](engine::Scene&) {
            templates.Instantiate(world, path);
        });
    }
}

void GameSetup::Start(engine::World& world) {
    world.Scenes().LoadScene(FirstScene);
}
