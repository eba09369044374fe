/*
 * Wires the game's setup to a test world and drives it frame by frame. The constructor picks the
 * store and the host, writes the stored values, then builds and installs the setup; Boot starts
 * it, and the other calls step the same world and its manual clock. Boot must come before anything
 * that looks for a scene or page, and PlayToMainScene does it itself. The destructor quits the
 * world and then runs the process resets, so that the next session starts afresh.
 */
#include "tests/support/GameSession.h"

#include "core/ProcessReset.h"
#include "engine/store/MemoryPrefsStore.h"
#include "engine/store/SqlitePrefsStore.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <thread>

namespace {

std::unique_ptr<engine::PrefsStore> OpenStore(const std::filesystem::path& path) {
    if (path.empty()) return std::make_unique<engine::MemoryPrefsStore>();
    return std::make_unique<engine::SqlitePrefsStore>(path);
}

nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

} // namespace

std::filesystem::path GameSession::ResourcesRoot() {
    return std::filesystem::path(KELMAR2_SOURCE_DIR) / "resources";
}

// With keptIn given, ownStore stays null and the session merely points at the test's store, which
// must outlive it. Otherwise ownStore is initialised first, as it is declared before store.
GameSession::GameSession(Options options)
    : ownStore(options.keptIn ? nullptr : OpenStore(options.savePath)),
      store(options.keptIn ? options.keptIn : ownStore.get()),
      settings(engine::Settings::FromJson(ReadJson(ResourcesRoot() / "settings.json"), options.settings)),
      host(options.host), world(options.start) {
    // Written before the setup is built, so that the game finds them as an existing save. They run
    // in the order given: a later value for the same key replaces the earlier one.
    for (const auto& put : options.stored)
        put(*store);
    store->Save();
    if (!host) {
        engine::DesktopHostConfig config = GameSetup::DesktopHostConfigFrom(
            settings, options.dataDirectory.empty() ? files.Path() : options.dataDirectory);
        config.openUrl = [](const std::string&) { return false; }; // a test never starts a browser
        desktop = std::make_unique<engine::DesktopHost>(config, [this] { return world.Clock().Now().Format(); });
        host = desktop.get();
    }
    setup = std::make_unique<GameSetup>(settings, ResourcesRoot(), *store, *host);
    // The templates were bound when ui was constructed, before this setup existed; binding them
    // again puts them over whatever library the setup has set.
    ui.Install();
    engine::DesktopHost* ticked = desktop.get();
    // The tick callback is empty when the test brings its own host bridge, so such a bridge isn't
    // ticked from here.
    setup->Install(world.GetWorld(), nullptr,
                   ticked ? std::function<void(double)>([ticked](double unscaled) { ticked->Tick(unscaled); })
                          : std::function<void(double)>());
}

GameSession::~GameSession() {
    // Quitting comes first, while the store, the host and the setup are still alive for whatever
    // the world calls on its way out.
    world.GetWorld().Quit();
    ProcessReset::ResetAll();
}

std::vector<std::string> GameSession::AnalyticsEvents(std::size_t from) const {
    std::vector<std::string> events;
    if (!desktop) return events;
    std::ifstream in(desktop->AnalyticsFile());
    for (std::string line; std::getline(in, line);)
        events.push_back(nlohmann::json::parse(line).at("event").get<std::string>());
    // The min keeps the erase within the list: with 3 events and from = 5 it erases 3 and leaves
    // none.
    events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(std::min(from, events.size())));
    return events;
}

std::vector<std::string> GameSession::FirstDayNames(std::vector<std::string> ids) {
    for (std::string& id : ids)
        id += "_new";
    return ids;
}

void GameSession::Boot() {
    setup->Start(world.GetWorld());
    world.RunFrames(1);
}

PageLoading* GameSession::Loading() const {
    return const_cast<TestWorld&>(world).GetWorld().FindObjectOfType<PageLoading>();
}

bool GameSession::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        world.RunFrames(1);
        // Web answers come from another thread; give it a moment rather than racing through the frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asked once more, because the last frame may have met the condition; with maxFrames 0 this is
    // the one check.
    return done();
}

void GameSession::PlayToMainScene(int maxFrames) {
    Boot();
    // Neither wait's result is passed on, so a caller that depends on the main scene has to check
    // ActiveScene itself. The limit counts for each wait separately.
    RunUntil([this] { return Loading() && Loading()->CanBegin(); }, maxFrames);
    if (PageLoading* page = Loading()) page->btn_begin->Click();
    RunUntil([this] { return ActiveScene() == "MainScene"; }, maxFrames);
    world.RunFrames(1); // the scene's Start
}

void GameSession::Away(std::int64_t seconds) {
    world.SetFocus(false);
    // The clock jumps between losing and regaining focus, so the game meets the whole gap on its
    // return and not during a frame.
    world.Clock().Set(world.Clock().Now().AddSeconds(seconds));
    world.SetFocus(true);
    world.RunFrames(1);
}
