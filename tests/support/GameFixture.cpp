/*
 * Sets up a game in a simulated world for tests, with small tables, a store in memory and scenes
 * that build nothing by themselves. The constructor prepares the process-wide state, and the other
 * methods add the managers, interface or sound that a test asks for. StartGame follows the order
 * of a real start: loading scene, lasting managers, then the main scene. Process-wide state is
 * reset at both ends, so one test does not pass its state to the next.
 */
#include "tests/support/GameFixture.h"

#include "app/GameSetup.h"
#include "core/LocalSave.h"
#include "core/ProcessReset.h"
#include "core/SoundController.h"
#include "engine/audio/ClipLengths.h"
#include "engine/components/AudioSystem.h"
#include "engine/store/MemoryPrefsStore.h"
#include "floor/ReputationTable.h"
#include "progression/GuideManager.h"
#include "progression/NicknameTable.h"
#include "services/AdVideoManager.h"
#include "services/AnalyticsManager.h"
#include "services/FcmManager.h"
#include "ui/effects/EffectManager.h"

namespace {

// The four ranges follow on without gaps: 49 is the last value of stage 1 and 50 the first of
// stage 2.
constexpr const char* kReputation = R"({"itemList": [
    {"stage": 1, "minValue": 0, "maxValue": 49, "profitPercent": -30, "maxShowRandomDanMuNum": 1},
    {"stage": 2, "minValue": 50, "maxValue": 99, "profitPercent": -15, "maxShowRandomDanMuNum": 2},
    {"stage": 3, "minValue": 100, "maxValue": 299, "profitPercent": 0, "maxShowRandomDanMuNum": 3},
    {"stage": 4, "minValue": 300, "maxValue": 9999, "profitPercent": 10, "maxShowRandomDanMuNum": 4}]})";
constexpr const char* kNames =
    R"({"itemList": [{"name": "小明", "lastName": "王"}, {"name": "大壮", "lastName": "李"}]})";

} // namespace

GameFixture::GameFixture(const engine::LocalDateTime& start, std::unique_ptr<engine::PrefsStore> store) : world(start) {
    tables.files["json/reputation"] = kReputation;
    tables.files["json/randomName"] = kNames;
    // The reset comes before registration and the table set-up, because coming later it could wipe
    // what they put in place.
    ProcessReset::ResetAll();
    GameSetup::Register();
    context.bindings.settings = &settings;
    ReputationTable::Instance().Initialize(kReputation);
    NicknameTable::Instance().Initialize(kNames);
    // A test may bring a store with saved values; with null it gets an empty one. LocalSave is
    // pointed at the world's store afterwards, since the pointer passed in has been moved from.
    world.UseStore(store ? std::move(store) : std::make_unique<engine::MemoryPrefsStore>());
    LocalSave::SetStore(world.Store());
    for (const char* scene : {"LoadingScene", "MainScene", "SubScene"})
        world.GetWorld().Scenes().Register(scene, [](engine::Scene&) {});
}

GameFixture::~GameFixture() {
    // The body runs before the members are destroyed, so the world and the tables still exist
    // during the reset.
    ProcessReset::ResetAll();
}

void GameFixture::LoadScene(const std::string& name) {
    world.GetWorld().Scenes().LoadScene(name);
    // One frame is run so that the load has taken effect before the caller adds objects.
    world.RunFrames(1);
}

GameManager& GameFixture::StartGame(bool enterMainScene) {
    engine::World& w = world.GetWorld();
    LoadScene("LoadingScene");
    engine::GameObject& global = w.CreateGameObject("Global");
    // Without this the managers would go away with the loading scene when the main scene is
    // loaded.
    w.DontDestroyOnLoad(global);
    global.AddComponent<FcmManager>();
    global.AddComponent<AdVideoManager>(&host, AdUnitId);
    global.AddComponent<AnalyticsManager>(&host, AnalyticsKey);
    auto& gameManager = global.AddComponent<GameManager>();
    // Returning here leaves the game in the loading scene, with no main interface and with the
    // icon pointers not set by this call.
    if (!enterMainScene) return gameManager;
    LoadScene("MainScene");
    // The registered scene is empty, so the interface is built by hand, and a frame then lets its
    // components start before the effect manager is asked for its targets.
    BuildMainUi(w);
    world.RunFrames(1);
    if (const EffectManager* effects = EffectManager::Instance()) {
        coinIcon = effects->coinFlyTarget.Get();
        diamondIcon = effects->diamondFlyTarget.Get();
    }
    return gameManager;
}

GuideManager& GameFixture::AddGuideManager() {
    return world.GetWorld().CreateGameObject("Guide").AddComponent<GuideManager>();
}

engine::RecordingAudioBackend& GameFixture::AddSoundController(const std::vector<std::string>& clips) {
    // Every clip named gets a length of half a second, so playback can end in simulated time
    // without audio files.
    engine::ClipLengths lengths;
    for (const std::string& clip : clips)
        lengths.Set(clip, 0.5);
    auto backend = std::make_unique<engine::RecordingAudioBackend>(lengths);
    // The reference is taken before ownership moves to the audio system. It stays valid because
    // the move passes on the pointer and leaves the object in place.
    engine::RecordingAudioBackend& recording = *backend;
    engine::AudioSystem::Install(world.GetWorld(), std::move(backend));
    world.GetWorld().CreateGameObject("Sound").AddComponent<SoundController>();
    return recording;
}
