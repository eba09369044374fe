// The shipped game names no picture, figure or sound it does not ship: in its data (check-art's list) and while
// it plays, through the loading screen, the main scene and every page template there is.
#include "app/DesktopGame.h"
#include "core/MainScene.h"
#include "core/PageLoading.h"
#include "engine/platform/Log.h"
#include "engine/render2d/SpriteAtlas.h"
#include "engine/store/SqlitePrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawList.h"
#include "tests/support/GameProgram.h"
#include "tests/support/GameSession.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/WindowTest.h"
#include "ui/pages/PageBase.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"

#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testing_support::Quoted;

bool NamesMissingArt(const std::string& line) {
    return line.find("is not in the atlas") != std::string::npos ||
           line.find("is missing: it plays as silence") != std::string::npos;
}

std::string MissingArt(const std::vector<std::string>& lines) {
    std::string missing;
    for (const std::string& line : lines)
        if (NamesMissingArt(line)) missing += line + "\n";
    return missing;
}

std::vector<std::string> PageTemplates() {
    std::vector<std::string> pages;
    for (const auto& entry : std::filesystem::directory_iterator(GameSession::ResourcesRoot() / "Prefab/UI/Page"))
        if (entry.path().extension() == ".json") pages.push_back(entry.path().stem().string());
    std::sort(pages.begin(), pages.end());
    return pages;
}

// What the window would draw now that has no picture of its own: its name, and a placeholder box in its stead.
void CollectUndrawn(engine::World& world, std::set<std::string>& undrawn) {
    for (const engine::DrawItem& item : engine::DrawList::Build(world).Items()) {
        if (item.sprite.empty()) continue;
        const engine::Sprite* sprite = engine::SpriteAtlas::Current().Find(item.sprite);
        if (!sprite || sprite->picture.empty()) undrawn.insert(item.sprite);
    }
}

std::string Listed(const std::set<std::string>& names) {
    std::string list;
    for (const std::string& name : names)
        list += name + "\n";
    return list;
}

} // namespace

TEST(ShippedArt, EveryNameTheDataUsesHasItsPictureFigureOrSound) {
    const auto run = testing_support::RunProgram(Quoted(std::filesystem::path(KELMAR2_BINARY_DIR) / "tools/check-art") +
                                                 " --resources " + Quoted(GameSession::ResourcesRoot()));
    EXPECT_EQ(run.exitCode, 0) << "names without their picture, figure or sound:\n" << run.output;
}

TEST(ShippedArt, TheProgramPlaysHeadlessWithoutAMissingPictureOrClip) {
    const testing_support::GameProgram program;
    const auto run = program.Run("--headless --seconds 120 --seed 3");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::string> lines;
    std::istringstream output(run.output);
    for (std::string line; std::getline(output, line);)
        lines.push_back(line);
    EXPECT_EQ(MissingArt(lines), "");
}

TEST(ShippedArt, TheMainSceneAndEveryPageDrawOnlyPicturesAndPlayOnlyShippedClips) {
    engine::LogCapture log;
    GameSession game(GameSession::Options{});
    game.PlayToMainScene();
    ASSERT_EQ(game.ActiveScene(), "MainScene");
    std::set<std::string> undrawn;
    game.Play(30);
    CollectUndrawn(game.GetWorld(), undrawn);
    for (const std::string& page : PageTemplates()) {
        if (page == "PageLoading") continue; // shown on the way in
        SCOPED_TRACE(page);
        ASSERT_NE(PageManager::Instance()->ShowPage(page), nullptr);
        game.Play(1.5);
        CollectUndrawn(game.GetWorld(), undrawn);
        PageManager::Instance()->CloseAllPopPage();
        game.Play(0.5);
    }
    EXPECT_EQ(MissingArt(log.Lines()), "");
    EXPECT_EQ(Listed(undrawn), "") << "drawn as placeholder boxes";
}

namespace {

// The screens a player sees first, in a real window, kept in <build>/screenshots/ for review: the loading screen,
// the first factory, a later one and the map page; none may draw a placeholder box or log a missing name.
class ShippedArtWindow : public WindowTest {
protected:
    void Store(const std::function<void(engine::PrefsStore&)>& values) {
        engine::SqlitePrefsStore save(options.savePath);
        save.SetInt("KELMAR2_guideStep", 11);
        // Today's sign-in is claimed: its page would wait in front of the pages shot here.
        save.SetInt("KELMAR2_isReceiveDailyLoginReward", 1);
        values(save);
        save.Save();
    }

    // Shoots every screen on the way into the main scene; false when one cannot be reached.
    bool PlayIn(engine::WindowedRun& run, const std::string& prefix) {
        engine::World& world = run.GetWorld();
        const auto loading = [&world] { return world.FindObjectOfType<PageLoading>(); };
        if (!RunUntil(run, [&] { return loading() && loading()->CanBegin(); })) return false;
        Shoot(run, prefix + "loading.png");
        if (!ClickOn(run, *loading()->btn_begin->TargetGraphic())) return false;
        if (!RunUntil(run, [&world] { return world.Scenes().ActiveSceneName() == "MainScene"; })) return false;
        const double entered = world.GetTime().UnscaledTime();
        return RunUntil(run, [&world, entered] {
            return world.GetTime().UnscaledTime() - entered >= 2 * MainScene::FadeSeconds &&
                   !world.FindByName("panel_fade");
        });
    }

    // Lets the floor fill with guests and staff.
    bool PlayOn(engine::WindowedRun& run, double seconds) {
        engine::World& world = run.GetWorld();
        const double from = world.GetTime().UnscaledTime();
        return RunUntil(run, [&world, from, seconds] { return world.GetTime().UnscaledTime() - from >= seconds; });
    }

    void Shoot(engine::WindowedRun& run, const std::string& name) {
        CollectUndrawn(run.GetWorld(), undrawn);
        EXPECT_NE(Screenshot(run, name), nullptr) << name << ": " << IMG_GetError();
    }

    void ExpectAllDrawn() const {
        EXPECT_EQ(Listed(undrawn), "") << "drawn as placeholder boxes";
        EXPECT_EQ(MissingArt(log.Lines()), "");
    }

    engine::LogCapture log;
    std::set<std::string> undrawn;
};

TEST_F(ShippedArtWindow, TheLoadingScreenTheFirstFactoryAndTheMapDrawOnlyPictures) {
    Store([](engine::PrefsStore&) {});
    ASSERT_TRUE(OpenDesktopGame());
    ASSERT_TRUE(PlayIn(*run, ""));
    ASSERT_TRUE(PlayOn(*run, 8));
    Shoot(*run, "factory_1.png");
    PageBase* map = PageManager::Instance()->ShowPage(PageConfig::PageMap);
    ASSERT_NE(map, nullptr);
    const double opened = run->GetWorld().GetTime().UnscaledTime();
    ASSERT_TRUE(RunUntil(*run, [&] {
        return PageManager::Instance()->GetPageIsActive(PageConfig::PageMap) && !map->isPlayAni &&
               run->GetWorld().GetTime().UnscaledTime() - opened > 1;
    }));
    Shoot(*run, "page_map.png");
    ExpectAllDrawn();
}

TEST_F(ShippedArtWindow, ALaterFactoryDrawsOnlyPictures) {
    constexpr int factory = 4;
    Store([](engine::PrefsStore& save) {
        for (int unlocked = 2; unlocked <= factory; ++unlocked)
            save.SetInt("KELMAR2_FactoryData_isUnlock_" + std::to_string(unlocked) + "_0", 1);
    });
    ASSERT_TRUE(OpenDesktopGame());
    ASSERT_TRUE(PlayIn(*run, "factory_4_"));
    ASSERT_TRUE(PlayOn(*run, 8));
    Shoot(*run, "factory_4.png");
    ExpectAllDrawn();
}

} // namespace
