/*
 * Queues scene loads by name and carries them out at the end of a frame. Both kinds of load share
 * one queue; EndOfFrame advances the front one and, once it is ready, switches scenes and
 * completes its operation. A load still waiting at the front holds up those behind it.
 */
#include "engine/scene/SceneManager.h"

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {

namespace {
constexpr float heldProgress = 0.9f;
} // namespace

SceneManager::SceneManager(World& world) : world(world) {}

void SceneManager::Register(std::string name, SceneBuilder builder) {
    builders[std::move(name)] = std::move(builder);
}

bool SceneManager::Has(const std::string& name) const {
    return builders.contains(name);
}

void SceneManager::LoadScene(const std::string& name) {
    if (!Has(name)) {
        Log::Error("no scene named '{}'", name);
        return;
    }
    loads.push_back(Load{name, nullptr});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto operation = std::make_shared<AsyncOperation>();
    if (!Has(name)) {
        Log::Error("no scene named '{}'", name);
        // Completed at once, so code waiting on an unknown scene is not left waiting.
        operation->Complete();
        return operation;
    }
    loads.push_back(Load{name, operation});
    return operation;
}

const std::string& SceneManager::ActiveSceneName() const {
    return world.ActiveScene().Name();
}

float SceneManager::LoadProgressPerFrame() const {
    return progressPerFrame;
}

void SceneManager::SetLoadProgressPerFrame(float step) {
    // Written as a negation so that NaN is refused along with zero and negative steps.
    if (!(step > 0.0f)) {
        Log::Warn("scene load step {} is not allowed; keeping {}", step, progressPerFrame);
        return;
    }
    progressPerFrame = step;
}

bool SceneManager::Advance(Load& load) const {
    if (!load.operation) return true;
    AsyncOperation& operation = *load.operation;
    // From 0 with the default step: 0.3, 0.6, 0.9, so the switch can come at the third end of
    // frame.
    operation.SetProgress(std::min(heldProgress, operation.Progress() + progressPerFrame));
    return operation.Progress() >= heldProgress && operation.AllowSceneActivation();
}

void SceneManager::EndOfFrame() {
    while (!loads.empty() && Advance(loads.front())) {
        // Taken off the queue first, since the builder or a callback may ask for further loads.
        Load load = std::move(loads.front());
        loads.pop_front();
        Switch(load.name);
        if (load.operation) load.operation->Complete();
    }
}

void SceneManager::Switch(const std::string& name) {
    world.ReplaceActiveScene(name);
    // Held until the builder returns; Awake and OnEnable then run before the operation completes.
    Lifecycle::Batch batch(world.lifecycle);
    builders.at(name)(world.ActiveScene());
}

} // namespace engine
