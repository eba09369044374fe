/*
 * Wires settings, clock, host, setup, world and run loop into a game that plays without a window.
 */
#include "tools/common/HeadlessGame.h"

#include "engine/components/AudioSystem.h"
#include "engine/platform/Random.h"

namespace tooldocs {

HeadlessGame::HeadlessGame(const std::filesystem::path& resourcesRoot, engine::PrefsStore& store,
                           const std::filesystem::path& hostFolder, const engine::LocalDateTime& start,
                           std::uint64_t seed)
    : settings(engine::Settings::Load(resourcesRoot / "settings.json")), clock(start),
      host(GameSetup::DesktopHostConfigFrom(settings, hostFolder), [this] { return clock.Now().Format(); }),
      setup(settings, resourcesRoot, store, host), world(clock), loop(world, backend, &clock) {
    // Seeded before the installation, so that random draws made during it follow the seed as well.
    engine::Random::Global().Seed(seed);
    engine::AudioSystem::Install(world, engine::MakeHeadlessAudio(resourcesRoot));
    setup.Install(world, nullptr, [this](double unscaled) { host.Tick(unscaled); });
}

HeadlessGame::~HeadlessGame() {
    // Runs while the host, setup and clock members still exist, as members are destroyed only
    // after this body.
    world.Quit();
}

} // namespace tooldocs
