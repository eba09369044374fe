/*
 * Keeps a scene's name and its root objects.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/GameObject.h"

namespace engine {

Scene::Scene(std::string name) : name(std::move(name)) {}

// Defaulted here, where GameObject is complete, so unique_ptr can delete the roots.
Scene::~Scene() = default;

const std::string& Scene::Name() const {
    return name;
}

const std::vector<std::unique_ptr<GameObject>>& Scene::Roots() const {
    return roots;
}

} // namespace engine
