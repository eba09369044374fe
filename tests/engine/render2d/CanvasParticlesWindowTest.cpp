// A spend burst (the shipped SpendCoin particles) under the interface's canvas, seen in a real window over a
// panel: its stars show round the emitter, sized in world units as the main camera shows them.
#include "engine/backend/RunLoop.h"
#include "engine/backend/sdl/DrawListPainter.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/components/EngineComponents.h"
#include "engine/input/Input.h"
#include "engine/render2d/Camera.h"
#include "engine/render2d/ParticleSystem.h"
#include "engine/render2d/SpriteAtlas.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Templates.h"
#include "engine/res/TextResources.h"
#include "engine/scene/World.h"
#include "engine/time/LocalDateTime.h"
#include "engine/time/WallClock.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/backend/sdl/XvfbDisplay.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/TempFolder.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

using testing_support::Pixel;
using testing_support::PixelAt;

const std::filesystem::path kResources = std::filesystem::path(KELMAR2_SOURCE_DIR) / "resources";

// The shipped burst's particles alone (its return to the pool belongs to the game).
const char* const kBurst = R"({ "name": "SpendCoin", "components": [
    {"type": "RectTransform", "sizeDelta": [10, 10], "anchoredPosition": [0, 0]},
    {"type": "ParticleSystem", "duration": 0.25, "loop": false, "rate": 80, "maxParticles": 20, "lifetime": 0.6,
     "speed": 1.5, "size": 0.12, "color": "#ffd166", "sprite": "particle_star", "unscaledTime": true}
  ] })";

TEST(CanvasParticlesWindow, ASpendBurstUnderTheCanvasShowsItsStarsRoundTheEmitter) {
    testing_support::XvfbDisplay display;
    if (!display.Started()) GTEST_SKIP() << "no X server could start here (" << display.Failure() << ")";
    // SDL reads its display and driver choices from the environment when it starts its video and
    // audio, so these must be set before SdlBackend::Open. As scoped values they last until the
    // test returns.
    testing_support::ScopedEnv displayName("DISPLAY", display.Name().c_str()), driver("SDL_VIDEODRIVER", "x11"),
        audio("SDL_AUDIODRIVER", "dummy"), wayland("WAYLAND_DISPLAY", nullptr);
    testing_support::TempFolder folder;
    // A manual clock at a fixed date keeps the machine's own time out of the run.
    engine::ManualWallClock clock{*engine::LocalDateTime::Parse("2024/03/15 09:30:00")};
    engine::World world{clock};
    engine::Input input;
    const engine::TextResources resources(kResources);
    engine::SpriteAtlas atlas;
    // Nothing below is handed this atlas. SpriteAtlas::Current() gives the newest living atlas, so
    // this one has to stay in scope while frames are drawn.
    atlas.Load([&](const std::string& path) { return resources.Load(path); }, {"atlas/default", "atlas/pictures"});
    engine::ComponentRegistry registry;
    engine::RegisterEngineComponents(registry);
    // The loader ignores the path and answers with kBurst, so "SpendCoin" needs no file. The
    // registry is filled first because the build looks up RectTransform and ParticleSystem in it
    // by name.
    engine::Templates templates([](const std::string&) { return std::optional<std::string>(kBurst); }, registry);

    engine::SdlBackendConfig config;
    config.painter = engine::DrawListFramePainter(kResources);
    auto backend = engine::SdlBackend::Open(input, std::move(config));
    ASSERT_NE(backend, nullptr);
    engine::InstallUi(world, nullptr);
    world.CreateGameObject("Main Camera").AddComponent<engine::Camera>();
    engine::Canvas& canvas = uitest::MakeCanvas(world, "Canvas");
    // The panel is a blue of about (51, 77, 153), which fails each of the three tests in the
    // golden count below, so bare panel adds nothing to it.
    uitest::MakeImage(world, canvas.GetGameObject(), "panel", {0, 0}, {600, 400}).SetColor({0.2f, 0.3f, 0.6f, 1});
    // The burst becomes a child of the canvas after the panel does, which makes it the later
    // sibling.
    engine::GameObject* burst = templates.Instantiate(world, "SpendCoin", &canvas.GetTransform());
    ASSERT_NE(burst, nullptr);
    engine::RunLoop loop(world, *backend);
    // Twelve frames make 0.2 s, inside the burst's 0.25 s of emission. At 80 a second that is
    // about 16 stars, under the cap of 20, and with a lifetime of 0.6 s none has died yet.
    for (int frame = 0; frame < 12; ++frame)
        loop.Frame(1.0 / 60.0);
    // Checked before looking at pixels, so that a burst that emitted nothing is told apart from
    // one that was not drawn.
    ASSERT_FALSE(burst->GetComponent<engine::ParticleSystem>()->Particles().empty());

    const auto file = folder / "canvas-particles.png";
    ASSERT_TRUE(backend->SaveFrame(file.string()));
    const std::filesystem::path kept = std::filesystem::path(KELMAR2_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(kept);
    // The copy in the build tree can be looked at after the run. Without overwrite_existing the
    // copy would fail on the second run, when the picture is already there.
    std::filesystem::copy_file(file, kept / "engine-canvas-particles.png",
                               std::filesystem::copy_options::overwrite_existing);
    engine::SurfaceHandle shot{IMG_Load(file.c_str())};
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    const engine::Letterbox box = backend->CurrentLetterbox();
    // Stars fly at most 1.5 × 0.2 s ≈ 0.3 world units (about 40 pixels) from the centre in these frames.
    int golden = 0;
    // The emitter sits at the canvas centre, (360, 640). With about 40 pixels of flight and a star
    // some 16 pixels wide, 60 each way leaves room for the whole burst.
    for (float y = 640 - 60; y < 640 + 60; ++y) {
        for (float x = 360 - 60; x < 360 + 60; ++x) {
            // The loop walks canvas units and the letterbox turns each into a window pixel. In a
            // window smaller than the canvas several samples can land on one pixel, so the total
            // counts samples, not distinct pixels.
            const engine::WindowPoint at = box.ToWindow({x, y});
            const Pixel p = PixelAt(shot.get(), static_cast<int>(at.x), static_cast<int>(at.y));
            // The star colour #ffd166 is (255, 209, 102) and passes all three limits, with some
            // slack for blended edges. The bool adds 0 or 1.
            golden += p.r > 200 && p.g > 160 && p.b < 150;
        }
    }
    EXPECT_GT(golden, 100) << "the stars show over the panel";
}

} // namespace
