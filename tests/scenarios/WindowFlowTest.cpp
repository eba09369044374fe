#include "app/DesktopGame.h"
#include "app/GameSetup.h"
#include "core/MainScene.h"
#include "core/PageLoading.h"
#include "engine/backend/WindowedRun.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/render2d/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawList.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/WindowTest.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>

namespace {

using testing_support::DistinctColours;
using testing_support::Pixel;
using testing_support::PixelAt;

double ShareOfDifferentPixels(SDL_Surface* a, SDL_Surface* b) {
    int different = 0;
    for (int y = 0; y < a->h; ++y) {
        for (int x = 0; x < a->w; ++x) {
            const Pixel p = PixelAt(a, x, y);
            const Pixel q = PixelAt(b, x, y);
            different += p.r != q.r || p.g != q.g || p.b != q.b;
        }
    }
    return static_cast<double>(different) / (a->w * a->h);
}

bool Near(Pixel p, Pixel expected) {
    constexpr int tolerance = 8;
    return std::abs(p.r - expected.r) <= tolerance && std::abs(p.g - expected.g) <= tolerance &&
           std::abs(p.b - expected.b) <= tolerance;
}

// The button's picture as the interface draws it: its design rect (top left, y down) and its colour.
struct ShownButton {
    engine::DesignRect rect;
    Pixel colour;
};

std::optional<ShownButton> FindShown(engine::World& world, const engine::Button& button) {
    const engine::Graphic* graphic = button.TargetGraphic();
    for (const engine::DrawItem& item : engine::DrawList::Build(world).Items()) {
        if (item.source.Get() != graphic) continue;
        const engine::Sprite* sprite = engine::SpriteAtlas::Current().Find(item.sprite);
        if (!sprite) return std::nullopt;
        const auto channel = [](float sprite, float tint) { return static_cast<int>(sprite * tint * 255.0f + 0.5f); };
        return ShownButton{
            {item.rect.x, engine::designHeight - item.rect.y - item.rect.height, item.rect.width, item.rect.height},
            {channel(sprite->color.r, item.color.r), channel(sprite->color.g, item.color.g),
             channel(sprite->color.b, item.color.b)}};
    }
    return std::nullopt;
}

double ShareInColour(SDL_Surface* picture, const engine::Letterbox& box, const ShownButton& button) {
    const engine::WindowPoint from = box.ToWindow({button.rect.x, button.rect.y});
    const engine::WindowPoint to =
        box.ToWindow({button.rect.x + button.rect.width, button.rect.y + button.rect.height});
    int inColour = 0;
    int all = 0;
    for (int y = static_cast<int>(from.y); y < static_cast<int>(to.y); ++y) {
        for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x) {
            inColour += Near(PixelAt(picture, x, y), button.colour);
            ++all;
        }
    }
    return all ? static_cast<double>(inColour) / all : 0.0;
}

class WindowFlow : public WindowTest {};

} // namespace

TEST_F(WindowFlow, ClickingStartInTheWindowLeavesTheLoadingScreenForTheMainScene) {
    DesktopGame game(options);
    const auto run = engine::WindowedRun::Open(options, std::bind_front(&DesktopGame::SetUp, &game), game.Extras());
    ASSERT_NE(run, nullptr);
    engine::World& world = run->GetWorld();
    const auto loading = [&world] { return world.FindObjectOfType<PageLoading>(); };
    ASSERT_TRUE(RunUntil(*run, [&] { return loading() && loading()->CanBegin(); }));

    const std::optional<ShownButton> button = FindShown(world, *loading()->btn_begin);
    ASSERT_TRUE(button);
    const engine::SurfaceHandle first = Screenshot(*run, "loading.png");
    ASSERT_NE(first, nullptr) << IMG_GetError();
    const engine::Letterbox box = run->Window().CurrentLetterbox();
    EXPECT_GE(DistinctColours(first.get()), 8u);
    // The label and the placeholder's name cover a little of it.
    EXPECT_GT(ShareInColour(first.get(), box, *button), 0.6);

    ASSERT_TRUE(ClickOn(*run, *loading()->btn_begin->TargetGraphic()));
    ASSERT_TRUE(RunUntil(*run, [&world] { return world.Scenes().ActiveSceneName() == "MainScene"; }));
    // The scene fades in from black; its picture is the one after the fade.
    const double entered = world.GetTime().UnscaledTime();
    ASSERT_TRUE(RunUntil(*run, [&world, entered] {
        return world.GetTime().UnscaledTime() - entered >= MainScene::FadeSeconds && !world.FindByName("panel_fade");
    }));

    const engine::SurfaceHandle second = Screenshot(*run, "main.png");
    ASSERT_NE(second, nullptr) << IMG_GetError();
    EXPECT_GE(DistinctColours(second.get()), 8u);
    ASSERT_EQ(second->w, first->w);
    ASSERT_EQ(second->h, first->h);
    EXPECT_GT(ShareOfDifferentPixels(first.get(), second.get()), 0.3);
}
