/*
 * Looks once, when the first scene has become active, for the objects its templates should have
 * built, and ends the program when one is absent. EssentialFiles judges the files; this judges the
 * built world.
 */
#include "app/FirstSceneCheck.h"

#include "app/GameSetup.h"
#include "core/LoadingScene.h"
#include "core/PageLoading.h"
#include "engine/platform/ProgramExit.h"

#include <fmt/format.h>

#include <string>
#include <utility>

FirstSceneCheck::FirstSceneCheck(engine::World& world, std::filesystem::path resourcesRoot)
    : world(world), resourcesRoot(std::move(resourcesRoot)) {}

void FirstSceneCheck::Tick(const engine::Time&) {
    // done is set before the checks, so a refusal is made once even if further ticks follow.
    if (done || world.Scenes().ActiveSceneName() != GameSetup::FirstScene) return;
    done = true;
    if (!world.FindObjectOfType<LoadingScene>()) return Refuse(GameSetup::FirstSceneTemplate, "the loading scene");
    const PageLoading* page = world.FindObjectOfType<PageLoading>();
    // A page whose button binding stayed null counts as not built.
    if (!page || !page->btn_begin) return Refuse(LoadingScene::PageTemplate, "the loading page and its start button");
}

void FirstSceneCheck::Refuse(const char* templatePath, const char* what) const {
    const std::filesystem::path file = resourcesRoot / (std::string(templatePath) + ".json");
    engine::ProgramExit::Refuse(
        fmt::format("The game cannot start: {} does not build {} (missing or damaged)", file.string(), what));
}
