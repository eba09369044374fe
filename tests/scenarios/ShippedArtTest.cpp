// The shipped game names no picture, figure or sound it does not ship: in its data (check-art's list) and while
// it plays, through the loading screen, the main scene and every page template there is.
#include "engine/platform/Log.h"
#include "engine/render2d/SpriteAtlas.h"
#include "engine/ui/DrawList.h"
#include "tests/support/GameProgram.h"
#include "tests/support/GameSession.h"
#include "tests/support/ProgramRun.h"
#include "ui/pages/PageManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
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
