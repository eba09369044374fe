#pragma once
// FirstSceneCheck: the program refuses to run when its first scene does not come up whole.
// - On the first frame after the loading scene was built, its driver (LoadingScene) and its page (PageLoading with
//   the start button) must be there. When one is missing the run ends (exit 2) with one line naming the template
//   file that should have built it: a missing or damaged file never leaves a black window or a run that waits for
//   ever.
// - Then it does nothing.
#include "engine/scene/System.h"
#include "engine/scene/World.h"

#include <filesystem>

class FirstSceneCheck final : public engine::System {
public:
    FirstSceneCheck(engine::World& world, std::filesystem::path resourcesRoot);
    void Tick(const engine::Time& time) override;

private:
    void Refuse(const char* templatePath, const char* what) const;

    engine::World& world;
    std::filesystem::path resourcesRoot;
    bool done = false;
};
