#pragma once
// SceneManager: scenes by name, each a builder function, and loading them.
// - A load replaces the active scene at the end of the frame: every object of the old scene is destroyed,
//   the objects kept by DontDestroyOnLoad stay, then the builder runs (Awake and OnEnable follow it,
//   Start comes at the next frame).
// - LoadSceneAsync returns at once; its progress rises by LoadProgressPerFrame() at each end of frame up to
//   0.9, holds there while activation is not allowed, and the switch completes it (progress 1, done,
//   callbacks after the new scene is built).
// - Loads take effect in the order asked; an unknown name is logged and changes nothing.
#include "engine/coro/AsyncOperation.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Scene;
class World;

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
public:
    explicit SceneManager(World& world);

    void Register(std::string name, SceneBuilder builder);
    bool Has(const std::string& name) const;

    void LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    const std::string& ActiveSceneName() const;

    float LoadProgressPerFrame() const;
    void SetLoadProgressPerFrame(float step);

    // Driven by the frame loop.
    void EndOfFrame();

private:
    struct Load {
        std::string name;
        std::shared_ptr<AsyncOperation> operation; // null for LoadScene
    };

    bool Advance(Load& load) const;
    void Switch(const std::string& name);

    World& world;
    std::map<std::string, SceneBuilder, std::less<>> builders;
    std::deque<Load> loads;
    float progressPerFrame = 0.3f;
};

} // namespace engine
