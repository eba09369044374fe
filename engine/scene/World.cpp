/*
 * Creates, clones, finds and destroys game objects, and drives the frame that runs them. Destroy
 * only queues a Ref; FlushDestroys later passes what is still alive to DestroyComponent or
 * DestroyTree, which the immediate calls reach directly. Frame steps the clock, lifecycle,
 * coroutines and systems in a fixed order, and EndOfFrame empties the queues around pending scene
 * loads. Worlds nest: each remembers the one that was current before it and hands that back when
 * it goes.
 */
#include "engine/scene/World.h"

#include "engine/platform/Log.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
World* current = nullptr;
} // namespace

World::World(const WallClock& clock)
    : clock(clock), coroutines(time), lifecycle(coroutines), scenes(*this), activeScene(std::make_unique<Scene>("")),
      keptScene(std::make_unique<Scene>("DontDestroyOnLoad")), previous(current) {
    current = this;
}

// The trees go while the members are still whole, and the current world is handed back only
// afterwards, so OnDestroy code can still use this one.
World::~World() {
    while (!activeScene->roots.empty())
        DestroyTree(*activeScene->roots.back());
    while (!keptScene->roots.empty())
        DestroyTree(*keptScene->roots.back());
    current = previous;
}

World& World::Current() {
    return *current;
}

bool World::HasCurrent() {
    return current != nullptr;
}

Time& World::GetTime() {
    return time;
}

const Time& World::GetTime() const {
    return time;
}

const WallClock& World::Clock() const {
    return clock;
}

SceneManager& World::Scenes() {
    return scenes;
}

Scene& World::ActiveScene() const {
    return *activeScene;
}

Scene& World::KeptScene() const {
    return *keptScene;
}

CoroutineScheduler& World::Coroutines() {
    return coroutines;
}

GameObject& World::CreateGameObject(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> object(new GameObject(*this, std::move(name)));
    // The reference is taken first because moving the pointer into AttachTo leaves `object` empty.
    GameObject& created = *object;
    GameObject* parentObject = parent ? &parent->GetGameObject() : nullptr;
    created.AttachTo(parentObject, *activeScene, std::move(object), static_cast<std::size_t>(-1));
    return created;
}

// Copies depth first, parent before children, and notes each original with its copy in `map`.
// References between the copies are not settled here: Instantiate does that once the map is
// complete.
GameObject& World::CloneTree(const GameObject& original, Transform* parent, CloneMap& map) {
    GameObject& clone = CreateGameObject(original.name, parent);
    clone.tag = original.tag;
    clone.activeSelf = original.activeSelf;
    clone.ActivityStale();
    const Transform& from = original.GetTransform();
    Transform& to = clone.GetTransform();
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotationZ(from.LocalRotationZ());
    to.SetLocalScale(from.LocalScale());
    map.Add(original, clone);
    map.Add(from, to);
    // Starts at 1 because the Transform, the first component, came with the new object and had its
    // values copied above.
    for (std::size_t i = 1; i < original.components.size(); ++i) {
        const Component& component = *original.components[i];
        if (!component.cloner) {
            Log::Warn("a component of '{}' cannot be copied; its clone goes without it", original.name);
            continue;
        }
        auto copy = component.cloner(component);
        map.Add(component, *copy);
        clone.AttachComponent(std::move(copy));
    }
    for (const auto& child : original.children)
        CloneTree(*child, &to, map);
    return clone;
}

void World::Place(GameObject& object, const std::optional<Placement>& at) {
    if (!at) return;
    object.GetTransform().SetPosition(at->position);
    object.GetTransform().SetRotationZ(at->rotationZ);
}

// The batch lives until the return, so it spans the cloning, the OnCloned pass and the placement.
GameObject& World::Instantiate(const GameObject& original, Transform* parent, std::optional<Placement> at) {
    Lifecycle::Batch batch(lifecycle);
    CloneMap map;
    GameObject& clone = CloneTree(original, parent, map);
    // A second pass, since a component may refer to something cloned after it; only now does the
    // map hold the whole tree. Returning false keeps the walk going, and true takes in inactive
    // objects.
    clone.FindInTree(true, [&](GameObject& object) {
        for (auto& component : object.components)
            component->OnCloned(map);
        return false;
    });
    Place(clone, at);
    return clone;
}

GameObject& World::Instantiate(const Template& build, Transform* parent, std::optional<Placement> at) {
    Lifecycle::Batch batch(lifecycle);
    GameObject& root = CreateGameObject("", parent);
    build(root);
    Place(root, at);
    return root;
}

// The flag keeps a second call in the same frame from queueing the object again.
void World::Destroy(GameObject& object) {
    if (object.destroyQueued) return;
    object.destroyQueued = true;
    objectsToDestroy.emplace_back(object);
}

void World::Destroy(Component& component) {
    if (dynamic_cast<Transform*>(&component)) {
        Log::Error("the Transform of '{}' cannot be destroyed; destroy the object", component.GetGameObject().Name());
        return;
    }
    componentsToDestroy.emplace_back(component);
}

void World::DestroyImmediate(GameObject& object) {
    DestroyTree(object);
}

void World::DestroyImmediate(Component& component) {
    if (dynamic_cast<Transform*>(&component)) {
        Log::Error("the Transform of '{}' cannot be destroyed; destroy the object", component.GetGameObject().Name());
        return;
    }
    DestroyComponent(component);
}

// Marks the whole tree first, so a nested destroy of any object in it returns at once. The
// lifecycle is told next, then the listeners, and the objects are freed last, so both still see
// live objects.
void World::DestroyTree(GameObject& object) {
    if (object.destroying) return;
    object.FindInTree(true, [](GameObject& o) {
        o.destroying = true;
        return false;
    });
    lifecycle.Destroying(object);
    object.FindInTree(true, [this](GameObject& o) {
        for (auto& component : o.components)
            destroyed.Emit(*component);
        destroyed.Emit(o);
        return false;
    });
    // Detaching hands over ownership, and the reset frees the tree; `object` dangles from here on.
    object.DetachFromOwner().reset();
}

// The owner is fetched up front because the erase frees the component, leaving the reference
// dangling.
void World::DestroyComponent(Component& component) {
    GameObject& owner = component.GetGameObject();
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) lifecycle.Destroying(*behaviour);
    destroyed.Emit(component);
    std::erase_if(owner.components, [&](const auto& c) { return c.get() == &component; });
}

void World::FlushDestroys() {
    // OnDestroy may destroy more; those go in this same flush.
    while (!objectsToDestroy.empty() || !componentsToDestroy.empty()) {
        // The exchange leaves the member list empty, so an OnDestroy can queue more without
        // disturbing this loop; the outer loop picks those up. A Ref is empty if its target went
        // earlier, say with its owner.
        for (const Ref<Component>& component : std::exchange(componentsToDestroy, {})) {
            if (component) DestroyComponent(*component.Get());
        }
        for (const Ref<GameObject>& object : std::exchange(objectsToDestroy, {})) {
            if (object) DestroyTree(*object.Get());
        }
    }
}

// Only roots belong to a scene's list, so the whole tree above the object moves along. Between the
// two calls `owned` alone keeps it alive.
void World::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->parent)
        root = root->parent;
    if (root->scene == keptScene.get()) return;
    auto owned = root->DetachFromOwner();
    root->AttachTo(nullptr, *keptScene, std::move(owned), static_cast<std::size_t>(-1));
}

void World::ReplaceActiveScene(std::string name) {
    // An OnDestroy may create objects in the scene being left; they go too.
    while (!activeScene->roots.empty())
        DestroyTree(*activeScene->roots.front());
    // Clears requests still queued before the old scene is replaced, including those for objects
    // in the kept scene.
    FlushDestroys();
    activeScene = std::make_unique<Scene>(std::move(name));
}

GameObject* World::FindObject(const std::function<bool(const GameObject&)>& match) const {
    for (const Scene* scene : {activeScene.get(), keptScene.get()}) {
        for (const auto& root : scene->roots) {
            const GameObject& top = *root;
            if (const GameObject* found = top.FindInTree(false, match)) return const_cast<GameObject*>(found);
        }
    }
    return nullptr;
}

// A miss noted at shape 7 holds while the shape is 7; the next Reshaped makes it 8 and the kind is
// searched for again.
bool World::KnownMissing(std::type_index kind) const {
    const auto noted = missingAtShape.find(kind);
    return noted != missingAtShape.end() && noted->second == shape;
}

void World::NoteMissing(std::type_index kind) const {
    missingAtShape[kind] = shape;
}

GameObject* World::FindByName(std::string_view name) const {
    return FindObject([name](const GameObject& object) { return object.Name() == name; });
}

Connection World::OnObjectDestroyed(std::function<void(Object&)> listener) {
    return destroyed.Connect(std::move(listener));
}

bool World::HasFocus() const {
    return hasFocus;
}

// The new value is stored before delivery, so a callback asking HasFocus gets it. Setting the same
// value again delivers nothing.
void World::SetFocus(bool focus) {
    if (focus == hasFocus) return;
    hasFocus = focus;
    lifecycle.DeliverFocus(focus);
}

void World::Quit() {
    lifecycle.DeliverQuit();
}

void World::Tick(SystemPhase phase) {
    // Index loop: a tick may add systems; they tick from the next frame.
    const std::size_t count = systems.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (systems[i].phase == phase) systems[i].system->Tick(time);
    }
}

void World::Frame(double realSeconds) {
    // Without focus only real time moves on: posted work, queued destroys and scene loads wait
    // too.
    if (!hasFocus) {
        time.PassRealTime(realSeconds);
        return;
    }
    time.BeginFrame(realSeconds);
    Tick(SystemPhase::Input);
    MainThreadQueue::Instance().Drain();
    lifecycle.RunStarts();
    while (time.BeginFixedStep()) {
        lifecycle.RunFixedUpdate();
        Tick(SystemPhase::FixedStep);
    }
    // Again, for behaviours that became due during the fixed steps, so that they start before
    // their first Update.
    lifecycle.RunStarts();
    lifecycle.RunUpdate();
    Tick(SystemPhase::AfterUpdate);
    coroutines.ResumeFrame();
    Tick(SystemPhase::AfterCoroutines);
    lifecycle.RunLateUpdate();
    Tick(SystemPhase::AfterLateUpdate);
    EndOfFrame();
}

void World::EndOfFrame() {
    coroutines.ResumeEndOfFrame();
    FlushDestroys();
    scenes.EndOfFrame();
    // Loading a scene may queue destroys of its own; they go now instead of lasting into the next
    // frame.
    FlushDestroys();
    lifecycle.Compact();
    coroutines.Compact();
}

} // namespace engine
