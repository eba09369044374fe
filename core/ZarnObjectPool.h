#pragma once
// ZarnObjectPool: copies of one template, handed out and taken back instead of made and destroyed.
// - The object returned last is handed out first. A destroyed object found waiting is replaced by a new copy.
// - Pools fill on demand; an exhausted pool makes a new copy only with AutoResize.
// - Pools hang under one container object of the active scene, "Zarn Object Pools Container". A scene change
//   takes the container away; the next CreateObjectPool makes a new one and forgets every shared pool.
// - Shared pools are found by name: a second shared pool of a registered name is refused (logged).
// - Objects are tracked by Ref: one destroyed elsewhere is never touched again.
#include "core/ProcessReset.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Vector.h"
#include "engine/scene/World.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// What a pool copies: a live object (cloned), or a builder with the name of what it builds (a prefab).
class PoolTemplate {
public:
    PoolTemplate() = default;
    PoolTemplate(const engine::GameObject& original);
    PoolTemplate(std::string name, engine::Template build);

    const std::string& Name() const { return name; }
    // False when unset, or when the original object is gone.
    bool IsSet() const;
    // A new copy under `parent`, placed at `at` before it wakes; active as the template is.
    engine::GameObject& Instantiate(engine::World& world, engine::Transform& parent, engine::Placement at) const;

private:
    std::string name;
    engine::Ref<const engine::GameObject> original;
    engine::Template build;
};

class ZarnObjectPool : public engine::Behaviour {
public:
    // --- settings and contents
    PoolTemplate Template;
    std::string PoolName;
    std::vector<engine::Ref<engine::GameObject>> ObjectList; // every object made here and still existing
    bool AutoResize = false;
    int PoolSize = 100; // capacity the lists start with
    bool InstantiateOnAwake = false;
    bool Shared = false;
    std::vector<engine::Ref<engine::GameObject>> AvailableObjects; // waiting, in the order returned

    static inline std::map<std::string, engine::Ref<ZarnObjectPool>> SharedPools;
    static inline engine::Ref<engine::GameObject> Marker;
    static const ProcessReset reset;

    // A new pool object under the container, or the shared pool of that name when one is registered.
    static ZarnObjectPool& CreateObjectPool(const PoolTemplate& poolTemplate, const std::string& name, int size,
                                            bool autoResize, bool instantiateImmediate, bool shared);

    void SetProperties(const PoolTemplate& poolTemplate, int size, const std::string& name, bool autoResize);
    void InstantiatePool();
    // True and an object placed at pos, rotated rotationZ degrees, or false and null.
    bool TryGetNextObject(const engine::Vector3& pos, float rotationZ, engine::GameObject*& obj);
    void AddToAvailableObjects(engine::GameObject& obj);
    void HandleDestoryObject(engine::GameObject& obj);

    void ClearPool();
    // Destroys the inactive objects, and the active ones too when asked; the lists stay as they are.
    void DeletePool(bool deleteActiveObjects);
    int ActiveObjectCount() const;
    int AvailableObjectCount() const;

protected:
    void Awake() override;

private:
    static void EnsureMarker(engine::World& world);
    engine::GameObject& NewActiveObject(const engine::Vector3& pos, float rotationZ);
    void Register();
};
