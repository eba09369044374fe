#pragma once
// Scene: a named set of root objects; the roots own everything under them.
// - World keeps two: the active scene, replaced by each load, and the kept scene ("DontDestroyOnLoad").
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const;
    const std::vector<std::unique_ptr<GameObject>>& Roots() const;

private:
    friend class GameObject;
    friend class World;
    std::string name;
    std::vector<std::unique_ptr<GameObject>> roots;
};

} // namespace engine
