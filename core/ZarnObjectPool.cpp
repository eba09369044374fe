/*
 * Keeps two lists per pool: ObjectList for the copies it made, and AvailableObjects for those now
 * waiting. Taking an object pops the waiting list or makes a copy, and each copy carries a
 * PooledObject that points back to its pool. SharedPools and Marker are static and serve all pools
 * together. SetProperties must come before InstantiatePool, which refuses to go on without a
 * template.
 */
#include "core/ZarnObjectPool.h"

#include "core/PooledObject.h"
#include "core/ProcessReset.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace {
constexpr const char* kContainerName = "Zarn Object Pools Container";
} // namespace

// The registry and the container are static, so the end of a single pool does not clear them; this
// callback drops both.
const ProcessReset ZarnObjectPool::reset([] {
    SharedPools.clear();
    Marker = {};
});

PoolTemplate::PoolTemplate(const engine::GameObject& original) : name(original.Name()), original(&original) {}

PoolTemplate::PoolTemplate(std::string name, engine::Template build) : name(std::move(name)), build(std::move(build)) {}

bool PoolTemplate::IsSet() const {
    return original || build;
}

engine::GameObject& PoolTemplate::Instantiate(engine::World& world, engine::Transform& parent,
                                              engine::Placement at) const {
    if (original) return world.Instantiate(*original, &parent, at);
    engine::GameObject& made = world.Instantiate(build, &parent, at);
    // A name given by the builder is kept; only a nameless copy takes the template's.
    if (made.Name().empty()) made.SetName(name);
    return made;
}

void ZarnObjectPool::EnsureMarker(engine::World& world) {
    // A Ref to a destroyed object tests false, so this is also where a lost container is noticed.
    // The registry is emptied with it, because the pools it names belonged under the old
    // container.
    if (Marker) return;
    Marker = &world.CreateGameObject(kContainerName);
    SharedPools.clear();
}

ZarnObjectPool& ZarnObjectPool::CreateObjectPool(const PoolTemplate& poolTemplate, const std::string& name, int size,
                                                 bool autoResize, bool instantiateImmediate, bool shared) {
    engine::World& world = engine::World::Current();
    EnsureMarker(world);
    if (shared) {
        auto found = SharedPools.find(name);
        // A live shared pool is returned as it stands: the template, size and resize flag passed
        // in are ignored. An entry whose pool is gone falls through and is overwritten below.
        if (found != SharedPools.end() && found->second) return *found->second;
    }
    engine::GameObject& holder = world.CreateGameObject(name);
    auto& pool = holder.AddComponent<ZarnObjectPool>();
    pool.SetProperties(poolTemplate, size, name, autoResize);
    if (shared) {
        pool.Shared = true;
        SharedPools[name] = &pool;
    }
    if (instantiateImmediate) pool.InstantiatePool();
    holder.GetTransform().SetParent(&Marker->GetTransform());
    return pool;
}

void ZarnObjectPool::Awake() {
    EnsureMarker(GetWorld());
    if (InstantiateOnAwake) {
        // Passing the pool its own fields changes no setting; the call empties both lists and
        // reserves their room.
        SetProperties(Template, PoolSize, PoolName, AutoResize);
        InstantiatePool();
    }
    if (Shared) Register();
}

void ZarnObjectPool::Register() {
    auto [entry, added] = SharedPools.try_emplace(PoolName, this);
    if (added) return;
    // try_emplace leaves a present entry alone. One whose pool has been destroyed is taken over
    // instead of refused.
    if (!entry->second) {
        entry->second = this;
        return;
    }
    engine::Log::Error("object pool '{}': a shared pool of that name exists already", PoolName);
}

void ZarnObjectPool::SetProperties(const PoolTemplate& poolTemplate, int size, const std::string& name,
                                   bool autoResize) {
    Template = poolTemplate;
    PoolSize = size;
    ObjectList.clear();
    AvailableObjects.clear();
    // A negative size would turn into a huge number as size_t, so it reserves nothing. The size is
    // a starting capacity and does not limit how many objects the pool may hold.
    ObjectList.reserve(static_cast<std::size_t>(std::max(size, 0)));
    AvailableObjects.reserve(static_cast<std::size_t>(std::max(size, 0)));
    PoolName = name;
    AutoResize = autoResize;
}

void ZarnObjectPool::InstantiatePool() {
    if (!Template.IsSet()) {
        engine::Log::Error("object pool '{}': no template is assigned", GetGameObject().Name());
        return;
    }
    // No copies are made here: live objects from earlier use are destroyed, and the pool starts
    // empty.
    ClearPool();
}

engine::GameObject& ZarnObjectPool::NewActiveObject(const engine::Vector3& pos, float rotationZ) {
    engine::GameObject& made = Template.Instantiate(GetWorld(), GetTransform(), engine::Placement{pos, rotationZ});
    auto* pooled = made.GetComponent<PooledObject>();
    // A template may already carry a PooledObject; a second one is not added, and its owner is set
    // to this pool either way.
    if (!pooled) pooled = &made.AddComponent<PooledObject>();
    pooled->ParentPool = this;
    ObjectList.emplace_back(made);
    return made;
}

bool ZarnObjectPool::TryGetNextObject(const engine::Vector3& pos, float rotationZ, engine::GameObject*& obj) {
    obj = nullptr;
    const bool canMake = Template.IsSet();
    if (!AvailableObjects.empty()) {
        engine::Ref<engine::GameObject> next = AvailableObjects.back();
        AvailableObjects.pop_back();
        // The waiting object was destroyed elsewhere. Replacing it needs a template but, unlike
        // growing an exhausted pool, not AutoResize.
        if (!next) {
            if (canMake) obj = &NewActiveObject(pos, rotationZ);
        } else {
            // The object is placed before it is activated, so code that runs on activation finds
            // it at the new position.
            next->GetTransform().SetPosition(pos);
            next->GetTransform().SetRotationZ(rotationZ);
            next->SetActive(true);
            obj = next.Get();
        }
    } else if (AutoResize && canMake) {
        obj = &NewActiveObject(pos, rotationZ);
    }
    return obj != nullptr;
}

void ZarnObjectPool::AddToAvailableObjects(engine::GameObject& obj) {
    const engine::Ref<engine::GameObject> entry(obj);
    // An object returned twice must be listed once, or two callers would be handed the same one.
    // The search is linear in the number waiting.
    if (std::find(AvailableObjects.begin(), AvailableObjects.end(), entry) == AvailableObjects.end())
        AvailableObjects.push_back(entry);
}

void ZarnObjectPool::HandleDestoryObject(engine::GameObject& obj) {
    const engine::Ref<engine::GameObject> entry(obj);
    // Both lists must lose the object, since ActiveObjectCount subtracts their sizes.
    std::erase(AvailableObjects, entry);
    std::erase(ObjectList, entry);
}

void ZarnObjectPool::ClearPool() {
    for (const auto& object : ObjectList)
        if (object) GetWorld().Destroy(*object);
    ObjectList.clear();
    AvailableObjects.clear();
}

void ZarnObjectPool::DeletePool(bool deleteActiveObjects) {
    for (const auto& object : ObjectList)
        if (object && (deleteActiveObjects || !object->ActiveSelf())) GetWorld().Destroy(*object);
}

int ZarnObjectPool::ActiveObjectCount() const {
    // This is a difference of sizes, not a scan: with 5 objects listed and 2 waiting, 3 count as
    // active, whatever their own active state.
    return static_cast<int>(ObjectList.size()) - AvailableObjectCount();
}

int ZarnObjectPool::AvailableObjectCount() const {
    return static_cast<int>(AvailableObjects.size());
}
