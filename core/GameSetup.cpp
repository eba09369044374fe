/*
 * Wires the game to the engine. The constructor registers the components and hands the store, the
 * table loader and the host to process-wide holders; Install adds the per-frame systems and the
 * scene loaders to a world; Start then loads the first scene, so it must come after Install. The
 * callbacks given to the world keep a pointer to this object, which therefore has to outlive their
 * use.
 */
#include "core/GameSetup.h"

#include "core/Debug_panel.h"
#include "core/GameContext.h"
#include "core/GameManager.h"
#include "core/GlobalConfig.h"
#include "core/GlobalData.h"
#include "core/LanguageComponents.h"
#include "core/LoadingScene.h"
#include "core/LocalSave.h"
#include "core/MainScene.h"
#include "core/PageLoading.h"
#include "core/SceneSwitchManager.h"
#include "core/SoundController.h"
#include "core/SubScene.h"
#include "core/TableManager.h"
#include "economy/CarModelManager.h"
#include "economy/FactoryManager.h"
#include "economy/FactoryUnitManager.h"
#include "engine/components/EngineSystems.h"
#include "engine/platform/Log.h"
#include "engine/scene/System.h"
#include "engine/time/Time.h"
#include "engine/ui/UiSystem.h"
#include "progression/RankManager.h"
#include "progression/TitleManager.h"
#include "services/AdVideoManager.h"
#include "services/AnnouncementManager.h"
#include "services/FcmManager.h"
#include "services/NotificationManager.h"
#include "ui/UiComponents.h"

#include <array>
#include <string>
#include <utility>

namespace {

// Each entry is both the scene's registered name and the last part of its template path, as in
// Scenes/MainScene, so the two must change together.
constexpr std::array<const char*, 3> kScenes{"LoadingScene", "MainScene", "SubScene"};

// A per-frame call in a system phase.
class FrameCall final : public engine::System {
public:
    explicit FrameCall(std::function<void(const engine::Time&)> call) : call(std::move(call)) {}
    void Tick(const engine::Time& time) override { call(time); }

private:
    std::function<void(const engine::Time&)> call;
};

} // namespace

// The store, host, settings and notifications are handed on as plain pointers, so they must
// outlive this object. The template loader captures this, so a copied or moved object would still
// load through the old one.
GameSetup::GameSetup(const engine::Settings& settings, std::filesystem::path resourcesRoot, engine::PrefsStore& store,
                     engine::HostBridge& host, engine::LocalNotifications* notifications)
    : resources(std::move(resourcesRoot)), templates([this](const std::string& path) { return resources.Load(path); }) {
    RegisterComponents();
    atlas.Load([this](const std::string& path) { return resources.Load(path); }, {"atlas/default"});
    LocalSave::SetStore(&store);
    TableManager::Instance().SetLoader(TableManager::DiskLoader(resources.Root()));
    GameContext::Set(&host, &settings, &templates, notifications);
}

// Clears the process-wide pointers whoever set them, so two of these objects must not overlap: the
// end of one would cut the other off from its store.
GameSetup::~GameSetup() {
    GameContext::Reset();
    LocalSave::SetStore(nullptr);
}

void GameSetup::RegisterComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    registry.Register<GameManager>("GameManager");
    registry.Register<SoundController>("SoundController");
    registry.Register<FcmManager>("FcmManager");
    registry.Register<AdVideoManager>("AdVideoManager");
    registry.Register<AnnouncementManager>("AnnouncementManager");
    registry.Register<NotificationManager>("NotificationManager");
    registry.Register<SceneSwitchManager>("SceneSwitchManager");
    registry.Register<LoadingScene>("LoadingScene");
    registry.Register<PageLoading>("PageLoading");
    registry.Register<Debug_panel>("Debug_panel");
    registry.Register<MainScene>("MainScene");
    registry.Register<SubScene>("SubScene");
    registry.Register<CarModelManager>("CarModelManager");
    registry.Register<FactoryUnitManager>("FactoryUnitManager");
    registry.Register<FactoryManager>("FactoryManager");
    registry.Register<RankManager>("RankManager");
    registry.Register<TitleManager>("TitleManager");
    RegisterLanguageComponents(registry);
    RegisterUiComponents(registry);
}

// Leaves the store in LocalSave and the pointers in GameContext set, so what follows starts like a
// new process on the same save.
void GameSetup::ResetProcessState() {
    GlobalData::Reset();
    GameManager::Reset();
    AnnouncementManager::Reset();
    SceneSwitchManager::Reset();
    GlobalConfig::IsLoadedGlobal = false;
    PageLoading::isTrack_GameBegin = false;
    ResetUiState();
}

engine::DesktopHostConfig GameSetup::DesktopHostConfigFrom(const engine::Settings& settings,
                                                           const std::filesystem::path& dataDirectory) {
    engine::DesktopHostConfig config;
    const std::string ads = settings.GetString("sim.ads", "success");
    // An unknown word leaves the config's own default in place and logs a warning, so a typo in
    // the settings does not stop the start.
    if (const auto outcome = engine::ParseSimAdOutcome(ads))
        config.ads = *outcome;
    else
        engine::Log::Warn("Settings: sim.ads \"{}\" is not success, fail or unavailable; success is used", ads);
    // The config's default doubles as the fallback, so a missing setting leaves it unchanged.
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
    engine::InstallUi(world, std::move(pointer));
    // Calling an empty std::function throws, so without a hostTick no system is added. The tick
    // gets unscaled time, so the host keeps its pace while game time is slowed or stopped.
    if (hostTick) {
        world.AddSystem<FrameCall>(engine::SystemPhase::Input, [tick = std::move(hostTick)](const engine::Time& time) {
            tick(time.UnscaledDeltaTime());
        });
    }
    // Events held back for later go out here, once the frame's updates are done.
    world.AddSystem<FrameCall>(engine::SystemPhase::AfterLateUpdate, [this](const engine::Time&) { bus.FlushLater(); });
    RegisterScenes(world);
}

void GameSetup::RegisterScenes(engine::World& world) {
    for (const char* scene : kScenes) {
        // The path is built now and stored in the lambda, while the template is instantiated at
        // each load of the scene.
        world.Scenes().Register(scene, [this, &world, path = std::string("Scenes/") + scene](engine::Scene&) {
            templates.Instantiate(world, path);
        });
    }
}

void GameSetup::Start(engine::World& world) {
    world.Scenes().LoadScene(FirstScene);
}
